#!/usr/bin/env python3
"""Reads a dealt board from a screenshot and plans clicks that collect it.

    tour_board.py SHOT.png OFFSETY COLUMNS ROWS TRIPLES

The board's cells are told apart by their pictures: each cell is scaled down
to 8 x 8 pixels and cells whose small pictures are nearly equal show the same
tile. Prints the board (one letter a kind) to standard error and, to standard
output, tour script lines (see tour_recording.py) that collect TRIPLES
triples while the board rises, starting with a screenshot "selection" of two
selected tiles, then the third tile of that triple and, at once, a tile of
another kind: the screenshot "fall" shows that tile selected while the tiles
above the collected ones fall; and last a wait until the time is up.
"""
import subprocess
import sys

# Each cell is scaled to SAMPLE x SAMPLE pixels; only its middle INNER x
# INNER are compared, away from the rounded corners where the backdrop shows.
SAMPLE = 8
INNER = 4


def read_board(shot, offset_y, columns, rows):
    info = subprocess.run(["/usr/bin/identify", "-format", "%w %h", shot],
                          check=True, capture_output=True, text=True).stdout.split()
    width = int(info[0])
    tile = (width // 15) // 8 * 8
    left = width // 2 - (tile * columns) // 2
    ppm = subprocess.run(
        ["/usr/bin/convert", shot, "-crop", f"{tile * columns}x{tile * rows}+{left}+{offset_y}",
         "+repage", "-scale", f"{columns * SAMPLE}x{rows * SAMPLE}!", "-depth", "8", "ppm:-"],
        check=True, capture_output=True).stdout
    # P6 header: magic, width, height, maximum, then the pixels.
    fields = ppm.split(maxsplit=4)
    pixels = fields[4]
    line = columns * SAMPLE * 3
    cells = {}
    for r in range(rows):
        for c in range(columns):
            values = []
            margin = (SAMPLE - INNER) // 2
            for y in range(margin, margin + INNER):
                start = (r * SAMPLE + y) * line + (c * SAMPLE + margin) * 3
                values += pixels[start:start + INNER * 3]
            cells[(c, r)] = values
    return cells


def kinds_of(cells):
    """Groups the cells by picture: a letter for each group."""
    groups = []
    kind = {}
    for cell, values in sorted(cells.items(), key=lambda item: (item[0][1], item[0][0])):
        for number, sample in enumerate(groups):
            if max(abs(a - b) for a, b in zip(values, sample)) < 40:
                kind[cell] = number
                break
        else:
            groups.append(values)
            kind[cell] = len(groups) - 1
    return kind


class Board:
    def __init__(self, kind, columns, rows):
        self.columns, self.rows = columns, rows
        self.grid = [[kind[(c, r)] for c in range(columns)] for r in range(rows)]

    def cells_of(self, k):
        return [(c, r) for r in range(self.rows) for c in range(self.columns) if self.grid[r][c] == k]

    def collect(self, cells):
        """Removes the cells and lets the columns settle; frames the fall takes."""
        for c, r in cells:
            self.grid[r][c] = None
        longest = 0
        for c in {c for c, _ in cells}:
            column = [self.grid[r][c] for r in range(self.rows)]
            for r in range(self.rows):
                if column[r] is not None:
                    longest = max(longest, sum(1 for below in column[r + 1:] if below is None))
            packed = [k for k in column if k is not None]
            packed = [None] * (self.rows - len(packed)) + packed
            for r in range(self.rows):
                self.grid[r][c] = packed[r]
        return 8 * longest

    def falls(self, cells):
        """The cells whose tiles move when these are collected."""
        moving = set()
        for c, r in cells:
            moving |= {(c, above) for above in range(r) if self.grid[above][c] is not None}
        return moving - set(cells)


def plan(board, triples):
    lines = []
    kinds = sorted({k for row in board.grid for k in row if k is not None},
                   key=lambda k: -max(r for _, r in board.cells_of(k)))
    # First triple: the kind with the lowest tiles, so that tiles fall.
    first = kinds[0]
    triple = sorted(board.cells_of(first), key=lambda cell: -cell[1])[:3]
    if not board.falls(triple):
        raise SystemExit("no triple of the first kind makes tiles fall")
    for c, r in triple[:2]:
        lines.append(f"click tile {c} {r} {board.columns}")
    lines += ["wait 3", "shot selection", "wait 100"]
    moving = board.falls(triple)
    lines.append(f"click tile {triple[2][0]} {triple[2][1]} {board.columns}")
    second = next(k for k in kinds[1:]
                  if any(cell not in moving for cell in board.cells_of(k)))
    still_cell = next(cell for cell in board.cells_of(second) if cell not in moving)
    lines.append(f"click tile {still_cell[0]} {still_cell[1]} {board.columns}")
    lines += ["wait 1", "shot fall"]
    fall = board.collect(triple)
    lines += [f"wait {fall + 20}", f"still {fall}"]
    # That tile did not fall: it is the first of the next triple.
    chosen = [still_cell]
    remaining = triples - 1
    for k in [second] + [k for k in kinds if k not in (first, second)]:
        if remaining == 0:
            break
        rest = [cell for cell in board.cells_of(k) if cell not in chosen][:3 - len(chosen)]
        for c, r in rest:
            lines.append(f"click tile {c} {r} {board.columns}")
        fall = board.collect(chosen + rest)
        lines += [f"wait {fall + 20}", f"still {fall}"]
        chosen = []
        remaining -= 1
    empty = next(r for r in range(board.rows) if any(k is not None for k in board.grid[r]))
    lines.append(f"until-timeup {empty}")
    return lines


def main():
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    shot, offset_y, columns, rows, triples = sys.argv[1], *map(int, sys.argv[2:])
    kind = kinds_of(read_board(shot, offset_y, columns, rows))
    board = Board(kind, columns, rows)
    for row in board.grid:
        print("".join(chr(ord("a") + k) for k in row), file=sys.stderr)
    counts = sorted(len(board.cells_of(k)) for k in set(kind.values()))
    if any(n % 3 for n in counts):
        raise SystemExit(f"the pictures do not come in threes: {counts}")
    print("\n".join(plan(board, triples)))


if __name__ == "__main__":
    main()
