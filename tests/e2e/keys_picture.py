#!/usr/bin/env python3
"""Reads the game's screenshots for the keys-only tour (test_keys_only.sh).

    keys_picture.py where W H NAME          the box "X1 Y1 X2 Y2" of a thing on a
                                            W x H screen: start (the START pill),
                                            resume (the RESUME pill), level1 (the
                                            level select's first cell), board (the
                                            columns of a board 6 tiles wide)
    keys_picture.py lit SHOT X1 Y1 X2 Y2    exit 0 when a lit label (the colour of
                                            a button under the pointer) is in the box
    keys_picture.py focus SHOT X1 Y1 X2 Y2  prints the box of the focus marker's
                                            corners within the box; exit 1 if none
                                            (on panels: tiles may show its colours)
    keys_picture.py board-top SHOT X        prints the y of the board's top edge,
                                            the first tile face down the column at
                                            X; exit 1 when no tile is there
    keys_picture.py selected SHOT X1 Y1 X2 Y2
                                            exit 0 when the tile in the box shows
                                            the selection rim along its edges
    keys_picture.py alike A B X1 Y1 X2 Y2   exit 0 when the pictures differ only
                                            inside the box (and somewhere there)
    keys_picture.py same-tile SHOT X1 Y1 X2 Y2 DX
                                            exit 0 when the tile DX pixels to the
                                            right of the one in the box shows the
                                            same picture (their middles compared)
Boxes are inclusive screen pixels.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tour_recording import Layout  # noqa: E402

LIT = (219, 63, 81)         # the label colour of a lit button
MARKER = (222, 80, 115)     # the raspberry of the focus marker's corners
PLUM = (52, 24, 62)         # their outline


def pixels(shot):
    ppm = subprocess.run(["/usr/bin/convert", shot, "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    magic, width, height, _, data = ppm.split(maxsplit=4)
    return int(width), int(height), data


def at(picture, x, y):
    width, _, data = picture
    i = (y * width + x) * 3
    return data[i], data[i + 1], data[i + 2]


def near(colour, target, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def count(picture, box, test):
    x1, y1, x2, y2 = box
    return sum(1 for y in range(y1, y2 + 1) for x in range(x1, x2 + 1) if test(at(picture, x, y)))


def where(w, h, name):
    layout = Layout(w, h)
    pill_w = layout.mw * (934 - 96) // 1030
    pill_h = layout.button_h * (123 - 8) // 132
    if name in ("start", "resume"):
        cx, cy = layout.main(1) if name == "start" else layout.ingame(1)
        return cx - pill_w // 2, cy - pill_h // 2, cx + pill_w // 2, cy + pill_h // 2
    if name == "level1":
        x, ww, base, hh = layout.tall()
        return (x + ww * 97 // 1272, base + hh * 320 // 1601,
                x + ww * 289 // 1272, base + hh * 512 // 1601)
    if name == "board":
        tile = (w // 15) // 8 * 8
        left = w // 2 - 3 * tile
        return left, 0, left + 6 * tile - 1, h - 1
    raise SystemExit(f"unknown thing {name}")


def focus_box(picture, box):
    """The corners: raspberry strokes with their plum outline right beside."""
    x1, y1, x2, y2 = box
    found = []
    for y in range(y1 + 2, y2 - 1):
        for x in range(x1 + 2, x2 - 1):
            if not near(at(picture, x, y), MARKER, 40):
                continue
            around = [at(picture, x + dx, y + dy) for dx in (-2, 2) for dy in (-2, 2)]
            if any(near(c, PLUM, 45) for c in around):
                found.append((x, y))
    if len(found) < 12:
        return None
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return min(xs), min(ys), max(xs), max(ys)


def selected(picture, box):
    """The rim runs inside the tile's edges: gold in most of each side."""
    x1, y1, x2, y2 = box
    size = min(x2 - x1, y2 - y1)
    band = max(2, size // 8)

    def gold(c):
        r, g, b = c
        return r >= 225 and 120 <= g <= 240 and b <= 170

    sides = [
        (x1 + size // 4, y1, x2 - size // 4, y1 + band),
        (x1 + size // 4, y2 - band, x2 - size // 4, y2),
        (x1, y1 + size // 4, x1 + band, y2 - size // 4),
        (x2 - band, y1 + size // 4, x2, y2 - size // 4),
    ]
    return all(count(picture, side, gold) >= (size // 2) // 2 for side in sides)


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "where":
        print(*where(int(args[0]), int(args[1]), args[2]))
        return 0
    if command == "alike":
        a, b = pixels(args[0]), pixels(args[1])
        x1, y1, x2, y2 = map(int, args[2:6])
        inside = outside = 0
        for y in range(a[1]):
            for x in range(a[0]):
                if max(abs(p - q) for p, q in zip(at(a, x, y), at(b, x, y))) > 24:
                    if x1 <= x <= x2 and y1 <= y <= y2:
                        inside += 1
                    else:
                        outside += 1
        print(f"{inside} pixels differ inside the box, {outside} outside")
        return 0 if inside > 0 and outside == 0 else 1
    picture = pixels(args[0])
    if command == "board-top":
        x = int(args[1])
        for y in range(picture[1] - 6):
            if all(min(at(picture, x, y + i)) >= 200 for i in range(6)):
                print(y)
                return 0
        return 1
    box = tuple(map(int, args[1:5]))
    if command == "lit":
        n = count(picture, box, lambda c: near(c, LIT, 28))
        print(f"{n} lit pixels")
        return 0 if n >= 30 else 1
    if command == "focus":
        found = focus_box(picture, box)
        if found is None:
            return 1
        print(*found)
        return 0
    if command == "selected":
        return 0 if selected(picture, box) else 1
    if command == "same-tile":
        dx = int(args[5])
        cx, cy = (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
        half = (box[2] - box[0]) // 5
        differing = sum(1 for y in range(cy - half, cy + half) for x in range(cx - half, cx + half)
                        if max(abs(p - q) for p, q in zip(at(picture, x, y),
                                                           at(picture, x + dx, y))) > 40)
        return 0 if differing < (2 * half) ** 2 // 10 else 1
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
