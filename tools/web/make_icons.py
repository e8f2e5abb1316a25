#!/usr/bin/env python3
"""Draws the home-screen icons of the browser build (src/app/web/page/icons/icon-N.png): a dark
ward corridor lit by one ceiling lamp, with a red cross on the far door, in the game's black and red.
Deterministic; run it after changing the drawing, and commit what it writes."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "src", "app", "web", "page", "icons")
SIZES = (192, 512)


def pixel(u, v):
    """The colour at (u, v) in [0, 1)^2, top left origin."""
    x, y = u - 0.5, v - 0.5
    # The corridor: walls converge on a far door at the middle; floor and ceiling darker.
    depth = max(abs(x) / 0.5, abs(y) / 0.5)
    shade = 0.05 + 0.10 * (1.0 - depth) ** 0.5
    r = g = b = shade
    # The lamp on the ceiling, a soft pool of light.
    lamp = math.exp(-((x / 0.16) ** 2 + ((y + 0.30) / 0.05) ** 2))
    r += 0.55 * lamp
    g += 0.57 * lamp
    b += 0.50 * lamp
    # The far door, dark, with its red cross.
    if abs(x) < 0.11 and -0.12 < y < 0.20:
        r, g, b = 0.02, 0.02, 0.02
        if (abs(x) < 0.025 and -0.07 < y < 0.07) or (abs(y) < 0.025 and abs(x) < 0.07):
            r, g, b = 0.75, 0.06, 0.06
    # A vignette towards the corners.
    fade = max(0.0, 1.0 - 0.9 * (x * x + y * y) * 2.0)
    return tuple(max(0, min(255, int(round(c * fade * 255)))) for c in (r, g, b))


def png(size):
    rows = []
    samples = 3  # a 3x3 supersample per pixel keeps the edges smooth
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            acc = [0, 0, 0]
            for sj in range(samples):
                for si in range(samples):
                    c = pixel((i + (si + 0.5) / samples) / size, (j + (sj + 0.5) / samples) / size)
                    acc = [a + c[k] for k, a in enumerate(acc)]
            row += bytes(int(round(a / samples ** 2)) for a in acc)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(OUT, f"icon-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
