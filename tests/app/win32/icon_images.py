"""Reads the images of a Windows .ico file and of PNG files into rows of RGB pixels, with the
standard library alone, so that the tests compare what the files hold, not how they are packed."""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Entry:
    """One image of an .ico: the directory's word on it, and its bytes."""

    def __init__(self, width, height, colours, bits, data):
        self.width, self.height, self.colours, self.bits, self.data = width, height, colours, bits, data

    @property
    def is_png(self):
        return self.data.startswith(PNG_SIGNATURE)

    def pixels(self):
        return decode_png(self.data) if self.is_png else decode_bitmap(self.data)


def read_ico(path):
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError(f"{path} is no icon file")
    entries = []
    for i in range(count):
        width, height, colours, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if offset + size > len(data):
            raise ValueError(f"{path}: image {i} lies past the end of the file")
        entries.append(Entry(width or 256, height or 256, colours, bits, data[offset:offset + size]))
    return entries


def _unfilter(raw, height, stride, step):
    """Undoes PNG's per-row filters; step is the bytes per pixel (at least 1)."""
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 255
            elif kind != 0:
                raise ValueError(f"unknown PNG filter {kind}")
        rows.append(bytes(line))
        previous = line
    return rows


def decode_png(data):
    """(width, height, [row of (r, g, b)]) of a non-interlaced PNG: palette, RGB or RGBA."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("no PNG signature")
    at, chunks, idat = 8, {}, b""
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if interlace:
        raise ValueError("interlaced PNG")
    channels = {3: 1, 2: 3, 6: 4}[colour]
    stride = (width * channels * depth + 7) // 8
    rows = _unfilter(zlib.decompress(idat), height, stride, max(1, channels * depth // 8))
    palette = chunks.get(b"PLTE", b"")
    pixels = []
    for row in rows:
        if colour == 3:
            per_byte = 8 // depth
            indices = [(row[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                       for x in range(width)]
            pixels.append([tuple(palette[3 * i:3 * i + 3]) for i in indices])
        else:
            pixels.append([tuple(row[channels * x:channels * x + 3]) for x in range(width)])
    return width, height, pixels


def decode_bitmap(data):
    """(width, height, [row of (r, g, b)]) of an icon's bitmap: 4, 8 or 32 bits, rows from the top."""
    size, width, double_height, _, bits = struct.unpack_from("<IiiHH", data, 0)
    colours_used = struct.unpack_from("<I", data, 32)[0]
    height = double_height // 2  # the colour bitmap and its mask
    colours = colours_used or (1 << bits if bits <= 8 else 0)
    table = [tuple(reversed(data[size + 4 * i:size + 4 * i + 3])) for i in range(colours)]
    at = size + 4 * colours
    stride = (width * bits + 31) // 32 * 4
    pixels = []
    for y in range(height):
        row = data[at + stride * y:at + stride * (y + 1)]
        if bits == 32:
            pixels.append([tuple(reversed(row[4 * x:4 * x + 3])) for x in range(width)])
        else:
            per_byte = 8 // bits
            pixels.append([table[(row[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & ((1 << bits) - 1)]
                           for x in range(width)])
    pixels.reverse()  # stored bottom-up
    return width, height, pixels
