#!/usr/bin/env python3
"""Converts a TrueColor X window dump (`xwd -root`, 24 or 32 bits per pixel) to a PNG, without
any imaging library: xwd_to_png.py IN.xwd OUT.png"""
import struct
import sys
import zlib


def shift_of(mask):
    return (mask & -mask).bit_length() - 1


def convert(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32) or not (0 < width <= 16384) or \
            not (0 < height <= 16384):
        raise ValueError("only TrueColor ZPixmap dumps of 24 or 32 bits per pixel are read")
    start = header_size + 12 * ncolors
    if start + bytes_per_line * height > len(data):
        raise ValueError("the dump is cut off")
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    shifts = [(mask, shift_of(mask)) for mask in (red_mask, green_mask, blue_mask)]
    rows = bytearray()
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * step]
        rows.append(0)
        for x in range(0, width * step, step):
            pixel = int.from_bytes(line[x:x + step], endian)
            rows.extend((pixel & mask) >> shift for mask, shift in shifts)
    return width, height, bytes(rows)


def png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as source:
        width, height, rows = convert(source.read())
    with open(sys.argv[2] + ".tmp", "wb") as target:
        target.write(png(width, height, rows))
    import os
    os.replace(sys.argv[2] + ".tmp", sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
