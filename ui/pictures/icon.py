"""Draws the program icon at every size Windows asks for, and the .ico that holds them.

A blue field cut by a green diagonal from the lower left to the upper right, a red treble
clef in the upper-left half and a red bass clef in the lower-right half, in the classic 16
colours. Each clef is drawn as large as fits in its half with a margin from the diagonal.

The design is made for 32 x 32 (icon.png, the window's icon); every other size scales its
measures from there and is drawn again, not resampled, so that each stays sharp. icon-N.png
holds the N x N one; icon.ico holds them all (see ico.py). The page's manifest names two more,
drawn alike: 192 and 512 pixels, the sizes browsers install a web app with.
"""

from PIL import ImageDraw

from drawing import (BASS_CLEF, MUSIC_FONT, TREBLE_CLEF, WINDOWS_16, font, paste_mask,
                     palette_image, save_palette_png, text_mask)
from ico import save_ico

DESIGN = 32
# Small icons at 100, 125 and 150 %, large ones at 100, 125, 150 and 200 %, and Explorer's
# largest view, which Windows also scales down for the sizes in between.
SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
WEB_SIZES = (192, 512)
GREEN, BLUE, RED, PURPLE = 2, 12, 9, 5


def scaled(value, size, least=1):
    """A measure of the 32-pixel design at another size; at 32 it is the measure itself."""
    return max(least, round(value * size / DESIGN))


def coverage_levels(size):
    """The clef coverages (0 to 255) from which a pixel is painted purple, and red. Below the
    design size the strokes are thinner than a pixel: they turn red from less coverage, so that
    they stay red rather than purple."""
    return (80, 170) if size >= DESIGN else (60, 100)


def red_on_blue(size):
    """Clef coverage to a palette index: purple is the half-way mix of red and blue."""
    purple_from, red_from = coverage_levels(size)

    def index(level):
        if level < purple_from:
            return None
        return PURPLE if level < red_from else RED
    return index


def ink_points(mask, size):
    least = coverage_levels(size)[0]
    pixels = mask.load()
    return [(x, y) for y in range(mask.height) for x in range(mask.width) if pixels[x, y] >= least]


def fit_clef(glyph, upper_left, size):
    """The largest mask of the glyph and its origin that keep it in its half of the icon."""
    diagonal = size - 1
    border = scaled(1, size)
    margin = scaled(2, size)  # pixels kept clear between a clef and the diagonal's centre line
    centre = scaled(10, size)
    cx, cy = (centre, centre) if upper_left else (diagonal - centre, diagonal - centre)
    for font_size in range(scaled(30, size), scaled(6, size), -1):
        mask = text_mask(glyph, font(MUSIC_FONT, font_size), antialias=True)
        if mask.width > size - 2 * border or mask.height > size - 2 * border:
            continue
        # An origin keeps every ink point on its side when its own x + y does: the test on
        # the farthest point stands for all of them.
        sums = [x + y for x, y in ink_points(mask, size)]
        if not sums:
            continue
        candidates = []
        for oy in range(border, size - mask.height - border + 1):
            for ox in range(border, size - mask.width - border + 1):
                if upper_left and ox + oy + max(sums) <= diagonal - margin:
                    candidates.append((ox, oy))
                if not upper_left and ox + oy + min(sums) >= diagonal + margin:
                    candidates.append((ox, oy))
        if candidates:
            # Keep the clef centred across its half: the origin closest to the half's centroid.
            best = min(candidates, key=lambda o: (o[0] + mask.width / 2 - cx) ** 2
                       + (o[1] + mask.height / 2 - cy) ** 2)
            return mask, best
    raise RuntimeError(f"no size of {glyph!r} fits in the {size} x {size} icon")


def draw_icon(size):
    image = palette_image((size, size), WINDOWS_16, BLUE)
    draw = ImageDraw.Draw(image)
    draw.line([(0, size - 1), (size - 1, 0)], fill=GREEN, width=scaled(3, size))
    for glyph, upper_left in ((TREBLE_CLEF, True), (BASS_CLEF, False)):
        mask, origin = fit_clef(glyph, upper_left, size)
        paste_mask(image, mask, origin, red_on_blue(size))
    return image


def file_name(size):
    return "icon.png" if size == DESIGN else f"icon-{size}.png"


def main():
    images = [draw_icon(size) for size in SIZES]
    for image in images:
        save_palette_png(image, file_name(image.width), WINDOWS_16)
    save_ico(images, "icon.ico")
    for size in WEB_SIZES:
        save_palette_png(draw_icon(size), file_name(size), WINDOWS_16)


if __name__ == "__main__":
    main()
