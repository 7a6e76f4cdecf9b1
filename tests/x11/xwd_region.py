# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Prints a hash of a rectangle of pixels of an Xvfb frame buffer file.

Usage: xwd_region.py FILE X Y W H [--count RRGGBB | --colours]

With --count it prints how many pixels of the rectangle have that colour,
with --colours how many different colours it holds.

Xvfb -fbdir keeps each screen as a memory-mapped XWD image, so reading the
file shows what is on the screen right now, with no screenshot tool. Only the
ZPixmap layout Xvfb writes (whole bytes a pixel) is understood.
"""

import hashlib
import struct
import sys

HEADER_FIELDS = 25  # CARD32 fields of an XWD file header, version 7
XWD_COLOR_SIZE = 12


def main(argv):
    mode = argv[6:]
    if len(argv) < 6 or mode not in ([], ["--colours"]) and not (len(mode) == 2 and mode[0] == "--count"):
        sys.exit(__doc__)
    path = argv[1]
    x, y, w, h = (int(v) for v in argv[2:6])
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">%dI" % HEADER_FIELDS, data[: 4 * HEADER_FIELDS])
    header_size = fields[0]
    version = fields[1]
    pixmap_format = fields[2]
    width, height = fields[4], fields[5]
    bits_per_pixel = fields[11]
    bytes_per_line = fields[12]
    ncolors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel % 8:
        sys.exit("%s: not a ZPixmap XWD image this script understands" % path)
    if x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
        sys.exit("rectangle %d,%d %dx%d lies outside the %dx%d screen" % (x, y, w, h, width, height))
    pixels = header_size + ncolors * XWD_COLOR_SIZE
    bpp = bits_per_pixel // 8
    view = memoryview(data)
    rows = []
    for row in range(y, y + h):
        start = pixels + row * bytes_per_line + x * bpp
        rows.append(view[start : start + w * bpp])
    if not mode:
        digest = hashlib.sha1()
        for row in rows:
            digest.update(row)
        print(digest.hexdigest())
        return
    byte_order = "little" if fields[7] == 0 else "big"
    masks = fields[14:17]  # red, green, blue
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rgb_mask = masks[0] | masks[1] | masks[2]
    values = []
    for row in rows:
        if bpp == 4 and byte_order == sys.byteorder:
            values.extend(row.cast("I"))
        else:
            values.extend(int.from_bytes(row[i : i + bpp], byte_order) for i in range(0, len(row), bpp))
    if mode[0] == "--colours":
        print(len({v & rgb_mask for v in values}))
    else:
        want = sum(int(mode[1][2 * i : 2 * i + 2], 16) << shifts[i] for i in range(3))
        print(sum(1 for v in values if v & rgb_mask == want))


if __name__ == "__main__":
    main(sys.argv)
