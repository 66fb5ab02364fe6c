#!/usr/bin/env python3
"""Clicks on the edges of what is drawn, and 3 pixels outside them.

    click_edges.py WIN_X WIN_Y WIDTH HEIGHT

The game's window (focused, the main menu coming up or at rest) is read
straight from the X server. On the main menu the six button pills are found
from the pixels; on each, a click on its left end, its right end, its top
row and its bottom row must act (the menu slides away; Escape brings it
back) and a click 3 pixels beyond each must not. Then QUIT opens the quit
confirmation and its round NO mark is probed the same way (QUIT opens it
again after each NO). Prints what it did; exits with a message when a click
does not do what the drawing promises.

Pills: in a column beside the labels each pill shows as a dark top outline
and, some rows lower, its dark lip; the awning and the panel's rim are
taller dark stretches and are passed over. Its ends are the first dark
columns met from inside, on its middle row. The NO mark: its red cap gives
the centre; from well outside, walking towards the centre, the first pixel
that differs from the panel behind it is the mark's edge (its soft shadow
differs less than its outline does).
"""
import ctypes
import ctypes.util
import subprocess
import sys
import time

DARK = 190       # luma below this: a pill's outline or lip
EDGE = 50        # colour difference from the panel: a mark's outline
THIN = 6         # rows: a pill's outline or lip, not an awning or a rim
OUTSIDE = 3      # pixels beyond the drawn edge that must not react


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as they are needed.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The window's pixels as the X server has them (32-bit BGRX)."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.w, self.h = left, top, width, height
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")
        self.root = x11.XDefaultRootWindow(self.display)

    def grab(self, x, y, width, height):
        image = self.x11.XGetImage(self.display, self.root, self.left + x, self.top + y,
                                   width, height, 0xFFFFFFFF, 2)
        if not image:
            sys.exit("the screen could not be read")
        stride = image.contents.bytes_per_line
        data = ctypes.string_at(image.contents.data, stride * height)
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return Picture(width, height, stride, data)

    def whole(self):
        return self.grab(0, 0, self.w, self.h)


class Picture:
    def __init__(self, width, height, stride, data):
        self.w, self.h, self.stride, self.data = width, height, stride, data

    def rgb(self, x, y):
        i = y * self.stride + 4 * x
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def luma(self, x, y):
        r, g, b = self.rgb(x, y)
        return 0.299 * r + 0.587 * g + 0.114 * b

    def differs(self, x, y, reference):
        return max(abs(a - b) for a, b in zip(self.rgb(x, y), reference)) > EDGE


def runs(values):
    """Consecutive runs of the given sorted numbers (gaps up to 2), as (first, last)."""
    out = []
    for v in values:
        if out and v <= out[-1][1] + 2:
            out[-1] = (out[-1][0], v)
        else:
            out.append((v, v))
    return out


def find_pills(shot):
    # Beside the labels (the longest is about a third of the screen height
    # wide at the panel's size) and well inside the pills.
    column = shot.w // 2 - shot.h // 6
    dark = [y for y in range(shot.h) if shot.luma(column, y) < DARK]
    thin = [r for r in runs(dark) if r[1] - r[0] < THIN]
    found = []
    for top, bottom in zip(thin[0::2], thin[1::2]):
        middle = (top[0] + bottom[1]) // 2
        left = column
        while shot.luma(left, middle) >= DARK:
            left -= 1
        while shot.luma(left - 1, middle) < DARK:
            left -= 1
        right = shot.w - 1 - column
        while shot.luma(right, middle) >= DARK:
            right += 1
        while shot.luma(right + 1, middle) < DARK:
            right += 1
        found.append((left, top[0], right, bottom[1]))
    return found


def find_no_mark(shot):
    # The red cap: the lowest red on the right half of the panel (centred,
    # about a third of the screen's height wide); the awning above is red too.
    def is_red(c):
        return c[0] > 180 and c[1] < 100 and c[2] < 110

    red = [(x, y) for y in range(shot.h // 2, shot.h)
           for x in range(shot.w // 2, shot.w // 2 + shot.h // 4) if is_red(shot.rgb(x, y))]
    if not red:
        return None
    lowest = runs(sorted({y for _, y in red}))[-1]
    red = [(x, y) for x, y in red if y >= lowest[0]]
    widest = max(runs(sorted({x for x, _ in red})), key=lambda r: r[1] - r[0])
    red = [(x, y) for x, y in red if widest[0] <= x <= widest[1]]
    xs, ys = [p[0] for p in red], [p[1] for p in red]
    cx, cy = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
    reach = max(xs) - min(xs) + 1  # well outside the mark, which is a little larger

    def edge(x, y, dx, dy):
        reference = shot.rgb(x, y)
        while not shot.differs(x, y, reference):
            x, y = x + dx, y + dy
        return x if dx else y

    return (edge(cx - reach, cy, 1, 0), edge(cx, cy - reach, 0, 1),
            edge(cx + reach, cy, -1, 0), edge(cx, cy + reach, 0, -1))


class Player:
    """Drives the game through XTEST and watches a stretch of it."""

    def __init__(self, screen):
        self.screen = screen
        self.region = None      # (x, y, width, height) that only the panel covers
        self.reference = None   # its pixels while the panel is at rest

    def xdotool(self, *args):
        subprocess.run(["timeout", "10", "xdotool", *map(str, args)], check=True)

    def move(self, x, y):
        self.xdotool("mousemove", self.screen.left + x, self.screen.top + y)
        time.sleep(0.05)

    def click(self, x, y):
        self.move(x, y)
        # Held over several frames: the game looks at the button once a frame.
        self.xdotool("mousedown", 1)
        time.sleep(0.12)
        self.xdotool("mouseup", 1)

    def park(self):
        self.move(2, 2)

    def watch(self, region):
        self.region = region
        self.reference = self.look()

    def look(self):
        return self.screen.grab(*self.region).data

    def wait(self, done, seconds, what):
        deadline = time.time() + seconds
        while not done():
            if time.time() > deadline:
                sys.exit(f"FAILED: {what}")
            time.sleep(0.03)

    def at_rest_again(self, what):
        self.wait(lambda: self.look() == self.reference, 20, f"{what}: the panel did not come back")

    def until_still(self, what):
        """Until nothing on the screen moves any more."""
        last = [self.screen.whole().data]

        def still():
            time.sleep(0.3)
            now = self.screen.whole().data
            same = now == last[0]
            last[0] = now
            return same

        self.wait(still, 20, f"{what}: the screen did not come to rest")

    def acted(self, x, y):
        """Whether a click at (x, y) set the panel sliding within a few frames."""
        self.click(x, y)
        deadline = time.time() + 1.0
        while time.time() < deadline:
            if self.look() != self.reference:
                return True
            time.sleep(0.03)
        return False


def probe_box(player, name, box, column, back):
    left, top, right, bottom = box
    middle = (top + bottom) // 2
    probes = [("3 px left of it", left - OUTSIDE, middle, False),
              ("3 px right of it", right + OUTSIDE, middle, False),
              ("3 px above it", column, top - OUTSIDE, False),
              ("3 px below it", column, bottom + OUTSIDE, False),
              ("its left end", left, middle, True),
              ("its right end", right, middle, True),
              ("its top row", column, top, True),
              ("its bottom row", column, bottom, True)]
    for where, x, y, should in probes:
        what = f"{name}, {where} ({x}, {y})"
        did = player.acted(x, y)
        if did != should:
            sys.exit(f"FAILED: {what}: " + ("a click outside what is drawn acted" if did
                                            else "a click on what is drawn did nothing"))
        print(f"{what}: {'acted' if did else 'did nothing'}", flush=True)
        if did:
            player.park()
            player.until_still(what)
            back()
            player.at_rest_again(what)


def main():
    screen = Screen(*(int(a) for a in sys.argv[1:5]))
    player = Player(screen)
    player.park()

    # The main menu at rest: six pills, still.
    pills, before, now = [], None, screen.whole()
    deadline = time.time() + 60
    while len(pills) != 6 or now.data != before.data:
        if time.time() > deadline:
            sys.exit(f"FAILED: no six button pills on the main menu (found {pills})")
        time.sleep(0.5)
        before, now = now, screen.whole()
        pills = find_pills(now)
    print("pills:", pills, flush=True)
    # Above the first pill, in the middle: only the panel, which leaves when
    # a button acts.
    first_top = pills[0][1]
    menu = (screen.w // 2 - 20, first_top - 14, 40, 8)
    player.watch(menu)
    menu_reference = player.reference

    def escape():  # every screen the main menu opens goes back on Escape
        player.xdotool("key", "Escape")

    names = ["START", "QUICKGAME", "SETTINGS", "HELP", "CREDITS", "QUIT"]
    for name, box in zip(names, pills):
        left, _, right, _ = box
        # Beside the label, where the pill's outline runs straight.
        probe_box(player, f"{name} pill", box, left + (right - left) // 10, escape)

    # The quit confirmation's NO mark.
    quit_box = pills[5]
    quit_centre = ((quit_box[0] + quit_box[2]) // 2, (quit_box[1] + quit_box[3]) // 2)

    def open_quit():
        # The main menu takes no click while it slides back in.
        player.region, player.reference = menu, menu_reference
        player.at_rest_again("the main menu")
        player.click(*quit_centre)
        player.park()

    open_quit()
    player.until_still("the quit confirmation")
    mark = find_no_mark(screen.whole())
    if not mark:
        sys.exit("FAILED: no NO mark on the quit confirmation")
    print("NO mark:", mark, flush=True)
    left, top, right, bottom = mark
    # Between YES and NO, on the panel only.
    quit_region = (screen.w // 2 - 10, (top + bottom) // 2 - 5, 20, 10)
    player.watch(quit_region)
    quit_reference = player.reference

    def reopen():
        open_quit()
        player.region, player.reference = quit_region, quit_reference

    probe_box(player, "NO mark", mark, (left + right) // 2, reopen)
    player.park()


if __name__ == "__main__":
    main()
