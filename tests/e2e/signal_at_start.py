#!/usr/bin/env python3
"""Starts the game and sends SIGTERM the moment its main thread holds the
end signals back (the first thing the program does), before the desktop's
event loop watches for them. Prints the exit status; 124 when the program
was never seen holding SIGTERM.

usage: signal_at_start.py PROGRAM [ARGUMENT...]   (environment as given)
"""
import os
import signal
import subprocess
import sys
import time

SIGTERM_BIT = 1 << (signal.SIGTERM - 1)


def holds_sigterm(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("SigBlk:"):
                    return int(line.split()[1], 16) & SIGTERM_BIT != 0
    except (OSError, ValueError):
        pass
    return False


def main():
    game = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    seen = False
    while game.poll() is None and time.monotonic() < deadline:
        if holds_sigterm(game.pid):
            seen = True
            break
    game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(timeout=60)
    except subprocess.TimeoutExpired:
        game.kill()
        status = game.wait()
    if status < 0:
        status = 128 - status
    print(status if seen else 124)


if __name__ == "__main__":
    main()
