#!/usr/bin/env python3
"""Draws the program's icon, a mug of beer, and writes it as the three images
the window uses (32x32 in 2 colours, 32x32 and 16x16 in 16 colours) and as one
Windows .ico holding all three, and for the desktop's icon theme at every
size launchers ask for and as a scalable SVG of the same 32-unit picture.
Run from this folder; needs only Python."""

import struct
import zlib

# The classic 16-colour palette.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, OLIVE, NAVY, SILVER, GREY, RED, YELLOW, WHITE = 0, 3, 4, 7, 8, 9, 11, 15
CLEAR = None


def mug(size):
    """The picture at size x size, as rows of palette indices or CLEAR."""
    s = size / 32
    px = [[CLEAR] * size for _ in range(size)]

    def box(x0, y0, x1, y1, colour):  # inclusive, in 32-pixel units
        def at(v):
            return int(v * s + 0.5)

        for y in range(at(y0), at(y1 + 1)):
            for x in range(at(x0), at(x1 + 1)):
                px[y][x] = colour

    # the handle, behind the body
    box(22, 10, 29, 24, BLACK)
    box(24, 12, 27, 22, CLEAR)
    # the body: outline, beer, foam
    box(4, 4, 23, 30, BLACK)
    box(6, 10, 21, 28, YELLOW)
    box(17, 10, 21, 28, OLIVE)
    box(6, 5, 21, 9, WHITE)
    box(4, 2, 11, 4, WHITE)   # foam over the rim
    box(13, 1, 20, 4, WHITE)
    box(4, 2, 4, 4, SILVER)
    box(20, 3, 21, 4, SILVER)
    # bubbles
    box(9, 14, 10, 15, WHITE)
    box(13, 19, 14, 20, WHITE)
    box(8, 23, 9, 24, WHITE)
    # a red line: the legal limit
    box(1, 17, 3, 17, RED)
    box(24, 17, 30, 17, RED)
    return px


def two_colour(px):
    """Black and white: dark colours black, light ones white, beer dithered."""
    out = []
    for y, row in enumerate(px):
        line = []
        for x, c in enumerate(row):
            if c is CLEAR:
                line.append(CLEAR)
            elif c in (YELLOW, OLIVE):
                line.append(0 if (x + y) % 2 else 1)
            else:
                line.append(1 if sum(PALETTE16[c]) >= 3 * 160 else 0)
        out.append(line)
    return out


def png(px, palette):
    """A palette PNG; CLEAR pixels take an unused palette entry, made transparent."""
    size = len(px)
    used = {c for row in px for c in row if c is not CLEAR}
    unused = [i for i in range(len(palette)) if i not in used]
    entries = list(palette)
    if unused:
        clear = unused[0]
    else:
        clear = len(entries)
        entries.append((255, 255, 255))
    depth = next(d for d in (1, 2, 4, 8) if len(entries) <= 1 << d)
    raw = b''
    for row in px:
        bits = ''.join(format(clear if c is CLEAR else c, '0%db' % depth) for c in row)
        bits += '0' * (-len(bits) % 8)
        raw += b'\0' + int(bits, 2).to_bytes(len(bits) // 8, 'big')
    alpha = bytes(0 if i == clear else 255 for i in range(len(entries)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, depth, 3, 0, 0, 0))
            + chunk(b'PLTE', b''.join(bytes(c) for c in entries))
            + chunk(b'tRNS', alpha)
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def dib(px, palette, depth):
    """One .ico image: header, palette, colour bits and the transparency mask."""
    size = len(px)

    def rows(value_of, bpp):
        data = b''
        for row in reversed(px):  # bottom-up
            bits = ''.join(format(value_of(c), '0%db' % bpp) for c in row)
            bits += '0' * (-len(bits) % 32)
            data += int(bits, 2).to_bytes(len(bits) // 8, 'big')
        return data

    colour = rows(lambda c: 0 if c is CLEAR else c, depth)
    mask = rows(lambda c: 1 if c is CLEAR else 0, 1)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, depth, 0,
                         len(colour) + len(mask), 0, 0, len(palette), 0)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + colour + mask


def ico(images):
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    bodies = b''
    for px, palette, depth in images:
        body = dib(px, palette, depth)
        size = len(px)
        out += struct.pack('<BBBBHHII', size, size, len(palette) % 256, 0, 1, depth,
                           len(body), offset + len(bodies))
        bodies += body
    return out + bodies


def svg(px):
    """The picture as squares of its grid, one rectangle per run of a colour in
    a row, so that it scales without blurring and matches the bitmaps."""
    size = len(px)
    rects = []
    for y, row in enumerate(px):
        x = 0
        while x < size:
            colour, end = row[x], x + 1
            while end < size and row[end] == colour:
                end += 1
            if colour is not CLEAR:
                rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="#%02x%02x%02x"/>'
                             % ((x, y, end - x) + PALETTE16[colour]))
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
            ' shape-rendering="crispEdges">\n%s\n</svg>\n'
            % (size, size, size, size, '\n'.join(rects)))


# The sizes of the desktop's icon theme (hicolor) besides 16 and 32, where the
# theme takes the window's 16-colour images.
THEME_SIZES = (24, 48, 64, 128, 256)


def main():
    mono = [(0, 0, 0), (255, 255, 255)]
    images = [(two_colour(mug(32)), mono, 1), (mug(32), PALETTE16, 4), (mug(16), PALETTE16, 4)]
    names = ['widmark-32x32-2.png', 'widmark-32x32-16.png', 'widmark-16x16-16.png']
    for name, (px, palette, depth) in zip(names, images):
        with open(name, 'wb') as f:
            f.write(png(px, palette))
    with open('widmark.ico', 'wb') as f:
        f.write(ico(images))
    for size in THEME_SIZES:
        with open('hicolor-%dx%d.png' % (size, size), 'wb') as f:
            f.write(png(mug(size), PALETTE16))
    with open('hicolor-scalable.svg', 'w') as f:
        f.write(svg(mug(32)))


if __name__ == '__main__':
    main()
