#!/usr/bin/env python3
"""Compares two screenshots (or two folders of them, by file name) pixel by pixel.

usage: tools/pngdiff.py A.png B.png [--out DIFF.png]
       tools/pngdiff.py DIR_A DIR_B [--out DIFF_DIR]

For each pair it prints how many pixels differ, how many by more than 8 levels in some
channel, and the largest difference; --out writes a picture of the differences (black where
equal, brighter the larger). Exits 1 when some pair differs by more than 8 levels anywhere.
Reads the 8-bit, non-interlaced RGB/RGBA PNGs the game writes; needs only the standard library.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or color not in (2, 6):
                raise ValueError(f"{path}: only 8-bit non-interlaced RGB or RGBA is read")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        filt, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    # Drop alpha: screenshots are opaque.
    pixels = [r if channels == 3 else bytes(v for i, v in enumerate(r) if i % 4 != 3) for r in rows]
    return width, height, pixels


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + r for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def compare(a_path, b_path, out_path):
    wa, ha, a = read_png(a_path)
    wb, hb, b = read_png(b_path)
    name = os.path.basename(a_path)
    if (wa, ha) != (wb, hb):
        print(f"{name}: sizes differ ({wa}x{ha} and {wb}x{hb})")
        return False
    differ = large = worst = 0
    out_rows = []
    for ra, rb in zip(a, b):
        out = bytearray(len(ra))
        for x in range(0, len(ra), 3):
            d = max(abs(ra[x] - rb[x]), abs(ra[x + 1] - rb[x + 1]), abs(ra[x + 2] - rb[x + 2]))
            if d:
                differ += 1
                large += d > 8
                worst = max(worst, d)
                out[x] = out[x + 1] = out[x + 2] = min(255, 32 + d * 4)
        out_rows.append(bytes(out))
    print(f"{name}: {differ} pixels differ, {large} by more than 8 levels, largest {worst}")
    if out_path:
        write_png(out_path, wa, ha, out_rows)
    return large == 0


def main(argv):
    args, out = [], None
    it = iter(argv)
    for a in it:
        if a == "--out":
            out = next(it, None)
        else:
            args.append(a)
    if len(args) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    a, b = args
    ok = True
    if os.path.isdir(a):
        if out:
            os.makedirs(out, exist_ok=True)
        for name in sorted(os.listdir(a)):
            if name.endswith(".png") and os.path.exists(os.path.join(b, name)):
                ok &= compare(os.path.join(a, name), os.path.join(b, name),
                              os.path.join(out, name) if out else None)
    else:
        ok = compare(a, b, out)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
