#!/usr/bin/env python3
"""Writes an input recording for ORLIMEN_REPLAY from a readable tour script.

    tour_recording.py SCRIPT RECORDING SHOTS

SCRIPT has one command a line ("#" starts a comment):
    screen W H            the screen size the named targets below are for
    wait N                N idle frames (the pointer stays where it is)
    move TARGET           put the pointer on TARGET (one frame)
    click [TARGET]        press the left button for one frame, release it the next
    key NAME              release NAME in one frame: F2 M N Escape KeypadPlus KeypadMinus
    shot NAME             F2 in one frame; NAME is written to SHOTS, one a line,
                          in the order the screenshots are taken
TARGET is "X Y" in screen pixels or one of the named places of the panels:
    main SLOT             main menu button 1..6 (START .. QUIT)
    quick SLOT            quick game button 1..4, 5 the close mark
    level C R             level select cell, column and row from 0
    levelclose            the level select close mark
    help-close | credits-close
    quit-yes | quit-no    the main menu's quit confirmation
    ingame SLOT           in-game menu button 1..3 (RESUME RESTART QUIT)
    ingamequit-yes | ingamequit-no
    finished SLOT         level finished button 1..3 (NEXT RETRY MENU)
    quickfinished SLOT    quick game finished button 1..2 (RETRY MENU)
    gamecomplete-close
    settings SLOT         settings row 1..5, 6 apply, 7 cancel
    menubutton            the in-game menu button of the playing screen
    cell C R COLUMNS OFFSETY   the centre of a board cell for a board of
                          COLUMNS columns whose top edge is at OFFSETY
    tile C R COLUMNS      the centre of a board cell where the rising board
                          has it in this frame (after "playing")
Board timing:
    playing               right after the click that starts a board: play
                          begins when the panels have slid (135 frames on)
    until-board Y         idle frames until the board's top edge is at Y
    until-timeup N        idle frames until the time is up for a board whose
                          top N rows are empty
    still N               the board did not rise for N of the frames since
                          (in-game menu, falling tiles)
SHOTS gets "NAME OFFSETY" lines, OFFSETY the board's top edge then ("-"
before "playing").
Every target is the middle of its hit rectangle at rest.
"""
import sys

# Frames between two screenshots: at most 60 frames a second, so 100 frames
# put them in different seconds.
MIN_SHOT_GAP = 100

KEYS = ["F2", "M", "N", "Escape", "KeypadPlus", "KeypadMinus"]


class Layout:
    """Where the panels' hit rectangles lie at rest on a W x H screen."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.frames = None      # the recording so far, for the board's rise
        self.play_start = None
        self.still = 0
        # Main menu: height from whole percent, width from the exact float.
        self.mh = (h // 100) * 65
        f = (h / 100.0) * 65.0 * 1030 / 1404
        self.mf = f
        self.mw = round(f)
        self.mx = w // 2 - self.mw // 2
        step = self.mh // 25 + 1
        self.mrest = h + 1 - 25 * step
        # The button picture (1030 x 132) is zoomed to the panel's width;
        # its pill runs from row 8 to row 123.
        self.button_h = round(f * 132 / 1030)

    def labelled(self, x, width, base, height, row, design_h):
        top = base + (height * row) // design_h
        return (x + width // 2, top + self.button_h * 131 // 264)

    def area(self, x, width, base, height, x1, y1, x2, y2, dw, dh):
        left = x + (width * x1) // dw
        right = x + (width * x2) // dw
        top = base + (height * y1) // dh
        bottom = base + (height * y2) // dh
        return ((left + right) // 2, (top + bottom) // 2)

    def main(self, slot):
        rows = [260, 420, 580, 740, 900, 1060]
        return self.labelled(self.mx, self.mw, self.mrest, self.mh, rows[slot - 1], 1404)

    def square(self, step):
        m = self.mw
        return self.w // 2 - m // 2, m, self.h - 25 * step

    def quick(self, slot):
        x, m, base = self.square(self.mw // 25 + 1)
        if slot == 5:
            return self.area(x, m, base, m, 900, 76, 996, 180, 1030, 1118)
        rows = [280, 440, 600, 760]
        return self.labelled(x, m, base, m, rows[slot - 1], 1118)

    def tall(self, design_w=1272):
        hh = (self.h // 100) * 75
        ww = (hh * design_w) // 1601
        return self.w // 2 - ww // 2, ww, self.h - 25 * (hh // 25 + 1), hh

    def level(self, c, r):
        x, ww, base, hh = self.tall()
        px, py = 97 + 219 * c, 320 + 214 * r
        return self.area(x, ww, base, hh, px, py, px + 192, py + 192, 1272, 1601)

    def levelclose(self):
        x, ww, base, hh = self.tall()
        return self.area(x, ww, base, hh, 1122, 104, 1236, 218, 1272, 1601)

    def credits_close(self):
        x, ww, base, hh = self.tall()
        return self.area(x, ww, base, hh, 1120, 102, 1236, 218, 1272, 1601)

    def help_close(self):
        # Help has a wider card of its own, 1800 x 1601.
        x, ww, base, hh = self.tall(1800)
        return self.area(x, ww, base, hh, 1648, 102, 1764, 218, 1800, 1601)

    def quitarea(self, yes, in_game):
        m = self.mw
        step = (self.h - (self.h // 2 - m // 2)) // 25 if in_game else m // 25 + 1
        x, m, base = self.square(step)
        rect = (130, 820, 235, 934) if yes else (795, 820, 900, 934)
        return self.area(x, m, base, m, *rect, 1030, 1118)

    def ingame(self, slot):
        m = self.mw
        x, m, base = self.square((self.h - (self.h // 2 - m // 2)) // 25 + 1)
        return self.labelled(x, m, base, m, [360, 520, 680][slot - 1], 1118)

    def result(self, slot, rows):
        step = (self.h + self.mh // 2 - self.h // 2) // 25 + 1
        return self.labelled(self.mx, self.mw, self.h - 25 * step, self.mh, rows[slot - 1], 1404)

    def gamecomplete_close(self):
        ph = (self.h // 100) * 65
        pw = ph * 1263 // 1120
        step = (self.h + ph // 2 - self.h // 2) // 25 + 1
        return self.area(self.w // 2 - pw // 2, pw, self.h - 25 * step, ph,
                         1111, 98, 1227, 214, 1263, 1120)

    def settings(self, slot):
        ph = (self.h // 100) * 65
        pw = ph * 1262 // 1120
        x = self.w // 2 - pw // 2
        base = self.h - 25 * (ph // 25 + 1)
        if slot <= 5:
            t = 280 + 100 * (slot - 1)
            row_h = pw * 96 // 1262  # the row picture's slot runs from row 4 to 92
            return (x + pw // 2, base + ph * t // 1120 + row_h // 2)
        rect = (86, 822, 200, 936) if slot == 6 else (1062, 822, 1176, 936)
        return self.area(x, pw, base, ph, *rect, 1262, 1120)

    def menubutton(self):
        tile = (self.w // 15) // 8 * 8
        x, y = self.w - tile // 2 - tile // 4, tile // 4
        return (x + tile // 4, y + tile // 4)

    def cell(self, c, r, columns, offset_y):
        tile = (self.w // 15) // 8 * 8
        ox = self.w // 2 - (tile * columns) // 2
        return (ox + c * tile + tile // 2, offset_y + r * tile + tile // 2)

    def offset_y(self):
        """The board's top edge now: it rises a pixel every second frame."""
        if self.play_start is None:
            raise ValueError("no board is being played")
        risen = max(0, len(self.frames) - self.play_start - self.still) // 2
        return self.h + 1 - risen

    def target(self, words):
        name, args = words[0], [int(a) for a in words[1:]]
        if name.lstrip("-").isdigit():
            return (int(words[0]), int(words[1]))
        simple = {
            "main": lambda: self.main(*args),
            "quick": lambda: self.quick(*args),
            "level": lambda: self.level(*args),
            "levelclose": self.levelclose,
            "help-close": self.help_close,
            "credits-close": self.credits_close,
            "quit-yes": lambda: self.quitarea(True, False),
            "quit-no": lambda: self.quitarea(False, False),
            "ingamequit-yes": lambda: self.quitarea(True, True),
            "ingamequit-no": lambda: self.quitarea(False, True),
            "ingame": lambda: self.ingame(*args),
            "finished": lambda: self.result(args[0], [740, 900, 1060]),
            "quickfinished": lambda: self.result(args[0], [900, 1060]),
            "gamecomplete-close": self.gamecomplete_close,
            "settings": lambda: self.settings(*args),
            "menubutton": self.menubutton,
            "cell": lambda: self.cell(*args),
        }
        if name == "tile":
            return self.cell(args[0], args[1], args[2], self.offset_y())
        if name not in simple:
            raise SystemExit(f"unknown target: {' '.join(words)}")
        return simple[name]()


def frame(x, y, left=0, released=None):
    keys = "".join("1" if k == released else "0" for k in KEYS)
    return f"1 {x} {y} {left} 0 {keys} 000000 -"


def compile_script(lines):
    frames, shots = [], []
    layout = Layout(1920, 1080)
    layout.frames = frames
    x, y = layout.w // 2, layout.h // 2
    last_shot = 0
    for number, raw in enumerate(lines, 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        command, rest = words[0], words[1:]
        try:
            if command == "screen":
                layout = Layout(int(rest[0]), int(rest[1]))
                layout.frames = frames
            elif command == "playing":
                # 25 frames of slide-out, 110 of the get-ready panel.
                layout.play_start = len(frames) - 2 + 135
                layout.still = 0
            elif command == "until-board":
                while layout.offset_y() > int(rest[0]):
                    frames.append(frame(x, y))
            elif command == "until-timeup":
                # Time is up when the top row that still has tiles reaches the
                # top edge; a few frames more for the slack of the count.
                tile = (layout.w // 15) // 8 * 8
                while layout.offset_y() > -int(rest[0]) * tile - 4:
                    frames.append(frame(x, y))
            elif command == "still":
                layout.still += int(rest[0])
            elif command == "wait":
                frames += [frame(x, y)] * int(rest[0])
            elif command == "move":
                x, y = layout.target(rest)
                frames.append(frame(x, y))
            elif command == "click":
                if rest:
                    x, y = layout.target(rest)
                frames += [frame(x, y, left=1), frame(x, y)]
            elif command == "key":
                if rest[0] not in KEYS:
                    raise ValueError(f"unknown key {rest[0]}")
                frames.append(frame(x, y, released=rest[0]))
            elif command == "shot":
                # Screenshot names carry the second: keep them well apart.
                if shots and len(frames) - last_shot < MIN_SHOT_GAP:
                    raise ValueError(f"only {len(frames) - last_shot} frames after the last shot")
                last_shot = len(frames)
                frames.append(frame(x, y, released="F2"))
                board = layout.offset_y() if layout.play_start is not None else "-"
                shots.append(f"{rest[0]} {board}")
            else:
                raise ValueError(f"unknown command {command}")
        except (ValueError, IndexError, TypeError) as error:
            raise SystemExit(f"line {number}: {raw.strip()}: {error}")
    return frames, shots


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as script:
        frames, shots = compile_script(script.readlines())
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("".join(f + "\n" for f in frames))
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        out.write("".join(s + "\n" for s in shots))
    print(len(frames))


if __name__ == "__main__":
    main()
