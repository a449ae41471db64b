#!/usr/bin/env python3
"""Draws the program's icons and cursor as small PNG files (no dependencies).

500.png  main window icon: a vault door on a steel-blue square
210.png  dialog icon: a volume (disk) with a label
310.png  checked cell: a box with a tick
311.png  unchecked cell: an empty box
999.png  the program's pointer: an arrow with a small disk
"""
import struct
import zlib
from pathlib import Path


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


CLEAR = (0, 0, 0, 0)


def main_icon(x, y):
    cx, cy = 15.5, 15.5
    d2 = (x - cx) ** 2 + (y - cy) ** 2
    if x in (0, 31) or y in (0, 31):
        return (20, 40, 80, 255)
    if d2 <= 4:
        return (240, 200, 40, 255)
    if 60 <= d2 <= 100:
        return (200, 210, 220, 255)
    if (abs(x - cx) < 1 or abs(y - cy) < 1) and d2 < 60:
        return (200, 210, 220, 255)
    if x == 27 and 10 <= y <= 21:
        return (240, 200, 40, 255)
    return (50, 90, 150, 255)


def dialog_icon(x, y):
    if 3 <= x <= 28 and 3 <= y <= 28:
        if x in (3, 28) or y in (3, 28):
            return (30, 30, 30, 255)
        if 8 <= x <= 23 and 5 <= y <= 12:
            return (230, 230, 230, 255)
        if 10 <= x <= 21 and 19 <= y <= 26:
            return (120, 120, 130, 255)
        return (60, 110, 180, 255)
    return CLEAR


def box(checked):
    def f(x, y):
        if x in (1, 14) or y in (1, 14):
            return (40, 40, 40, 255)
        if 1 < x < 14 and 1 < y < 14:
            if checked:
                # a tick: down from (4,7) to (6,10), then up to (11,4)
                if (x in (4, 5, 6) and y == x + 3) or (x in (4, 5, 6) and y == x + 4):
                    return (0, 120, 0, 255)
                if 6 <= x <= 11 and (y == 16 - x or y == 17 - x):
                    return (0, 120, 0, 255)
            return (255, 255, 255, 255)
        return CLEAR
    return f


def cursor(x, y):
    if y < 20 and x <= y // 1 and x <= 12:
        edge = x == 0 or x == y or y == 19
        return (0, 0, 0, 255) if edge else (255, 255, 255, 255)
    if 18 <= x <= 30 and 18 <= y <= 30:
        d2 = (x - 24) ** 2 + (y - 24) ** 2
        if d2 <= 36:
            return (0, 0, 0, 255) if d2 > 25 or d2 <= 2 else (240, 200, 40, 255)
    return CLEAR


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    png(here / "500.png", 32, 32, main_icon)
    png(here / "210.png", 32, 32, dialog_icon)
    png(here / "310.png", 16, 16, box(True))
    png(here / "311.png", 16, 16, box(False))
    png(here / "999.png", 32, 32, cursor)
