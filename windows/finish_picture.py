#!/usr/bin/env python3
"""The installer's picture beside its finish page, as NSIS takes it: a 24-bit
BMP of 164 x 314 pixels, the program's icon (an 8-bit RGBA PNG, as
rsvg-convert writes it) centred in its upper part on white, the window
colour the page stands on.
    finish_picture.py ICON.png OUT.bmp"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 164, 314


def read_png(path):
    """Width, height and rows of RGBA bytes of a non-interlaced 8-bit RGBA PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise SystemExit(f"{path}: not an 8-bit RGBA PNG without interlacing")
        elif kind == b"IDAT":
            idat += body
    raw, stride = zlib.decompress(idat), width * 4
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], (previous[x - 4] if x >= 4 else 0)
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:  # Paeth
                p = left + up - corner
                near = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[x] = (line[x] + near) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def main(icon, out):
    width, height, rows = read_png(icon)
    left, top = (WIDTH - width) // 2, (HEIGHT - height) // 3
    stride = (WIDTH * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(HEIGHT)):  # a BMP's rows go up from the bottom
        line = bytearray()
        for x in range(WIDTH):
            red = green = blue = 255
            if left <= x < left + width and top <= y < top + height:
                r, g, b, a = rows[y - top][4 * (x - left):4 * (x - left) + 4]
                red, green, blue = ((c * a + 255 * (255 - a)) // 255 for c in (r, g, b))
            line += bytes((blue, green, red))
        pixels += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(out, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
