"""Writes a Windows .ico file from 16-colour palette images, one entry per image.

Sizes below 256 are stored as 4-bit device-independent bitmaps, the classic 16-colour icon
format that every version of Windows and every resource tool reads as such. The 256-pixel
image is stored as a 32-bit PNG, as Windows stores its own large icons: a bitmap of it would
take 40 KB. The icons are square and opaque, so every AND mask is empty.
"""

import io
import struct

from drawing import HERE

PNG_FROM = 256


def _row_bytes(bits_per_row):
    """A bitmap row is padded to a whole number of 32-bit words."""
    return (bits_per_row + 31) // 32 * 4


def _bitmap(image):
    width, height = image.size
    palette = image.getpalette()[:16 * 3]
    palette += [0] * (16 * 3 - len(palette))
    colours = b"".join(struct.pack("<BBBB", palette[i + 2], palette[i + 1], palette[i], 0)
                       for i in range(0, 16 * 3, 3))
    pixels = image.load()
    xor_row = _row_bytes(4 * width)
    and_row = _row_bytes(width)
    rows = []
    for y in reversed(range(height)):  # bitmaps are stored bottom-up
        row = bytearray(xor_row)
        for x in range(width):
            row[x // 2] |= pixels[x, y] << (0 if x % 2 else 4)
        rows.append(bytes(row))
    mask = bytes(and_row * height)
    # The header's height counts both the colour bitmap and the mask below it.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                         xor_row * height + len(mask), 0, 0, 0, 0)
    return header + colours + b"".join(rows) + mask


def _png(image):
    out = io.BytesIO()
    image.convert("RGBA").save(out, "PNG", optimize=True)
    return out.getvalue()


def save_ico(images, name):
    entries = []
    for image in images:
        width, height = image.size
        assert image.mode == "P" and width == height, f"{name}: {width} x {height} is no square palette image"
        if width >= PNG_FROM:
            entries.append((width, 0, 32, _png(image)))
        else:
            entries.append((width, 16, 4, _bitmap(image)))
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(directory) + 16 * len(entries)
    for width, colour_count, bit_count, data in entries:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", width % 256, width % 256, colour_count, 0, 1, bit_count,
                                 len(data), offset)
        offset += len(data)
    (HERE / name).write_bytes(directory + b"".join(data for *_, data in entries))
