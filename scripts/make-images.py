#!/usr/bin/env python3
"""Makes Tarvellan's pictures in src/resources: the icon CheckIcon.ico (16x16 and 32x32), the link
cursor Hand.cur, and the start-up pictures IntroScr.bmp (291x162) and CopyRight.bmp (320x50); and
the picture beside the installer's welcome and finish pages, release/Wizard.bmp (164x314).

The icon and the cursor are drawn and written here byte by byte (standard library only); the two
start-up pictures are drawn by ImageMagick from a drawing script made here, with the Liberation
fonts, and written as 24-bit BMP files. Run: python3 scripts/make-images.py [--preview DIR];
--check writes nothing and fails when a picture in the tree differs from what is drawn here.
"""
import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "resources")
RELEASE = os.path.join(ROOT, "release")
FONTS = "/usr/share/fonts/truetype/liberation2"

VERSION_LINE = "Version 4.09"
# What LICENSE says, in one line: its copyright notice and the licence it grants.
COPYRIGHT_LINE = "Copyright \u00a9 2025 Quenmark Games. Free software, MIT License."

# Colours of the pictures, as (r, g, b).
GREEN_DARK = (22, 61, 46)
GREEN = (44, 106, 76)
GREEN_INK = (47, 107, 69)
PAPER = (244, 238, 220)
CHEQUE = (221, 239, 217)
CHEQUE_SHADE = (196, 226, 190)
NAVY = (31, 58, 95)
GOLD = (201, 162, 74)


# ---------------------------------------------------------------------------------------------
# A tiny antialiased painter for the icon: shapes are sampled on a 4x4 grid per pixel.

class Canvas:
    SUB = 4

    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]  # premultiplied

    def _blend(self, x, y, rgb, coverage):
        if coverage <= 0 or not (0 <= x < self.size and 0 <= y < self.size):
            return
        r, g, b, a = self.pixels[y][x]
        k = 1.0 - coverage
        self.pixels[y][x] = (rgb[0] / 255 * coverage + r * k, rgb[1] / 255 * coverage + g * k,
                             rgb[2] / 255 * coverage + b * k, coverage + a * k)

    def shape(self, inside, rgb, opacity=1.0):
        """Paints every pixel by the share of its sub-samples for which inside(x, y) holds."""
        n = self.SUB
        for y in range(self.size):
            for x in range(self.size):
                hits = sum(1 for j in range(n) for i in range(n)
                           if inside(x + (i + 0.5) / n, y + (j + 0.5) / n))
                self._blend(x, y, rgb, opacity * hits / (n * n))

    def rect(self, x0, y0, x1, y1, rgb, radius=0.0, opacity=1.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 + 1e-9
        self.shape(inside, rgb, opacity)

    def frame(self, x0, y0, x1, y1, width, rgb, radius=0.0):
        """A rounded outline: the ring between the rectangle and the one inset by width."""
        def rounded(ax0, ay0, ax1, ay1, r):
            def inside(x, y):
                if not (ax0 <= x <= ax1 and ay0 <= y <= ay1):
                    return False
                cx = min(max(x, ax0 + r), ax1 - r)
                cy = min(max(y, ay0 + r), ay1 - r)
                return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 1e-9
            return inside
        outer = rounded(x0, y0, x1, y1, radius)
        inner = rounded(x0 + width, y0 + width, x1 - width, y1 - width, max(radius - width, 0))
        self.shape(lambda x, y: outer(x, y) and not inner(x, y), rgb)

    def polyline(self, points, width, rgb):
        half = width / 2

        def near(x, y):
            for (ax, ay), (bx, by) in zip(points, points[1:]):
                dx, dy = bx - ax, by - ay
                t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy)
                                                            / (dx * dx + dy * dy)))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        self.shape(near, rgb)

    def rgba_rows(self):
        """Rows top to bottom of (r, g, b, a) bytes, not premultiplied."""
        rows = []
        for row in self.pixels:
            out = []
            for r, g, b, a in row:
                if a <= 0.002:
                    out.append((0, 0, 0, 0))
                else:
                    out.append(tuple(int(round(min(1.0, c / a) * 255)) for c in (r, g, b))
                               + (int(round(a * 255)),))
            rows.append(out)
        return rows


def squiggle(x0, x1, y, amplitude, turns, steps=24):
    return [(x0 + (x1 - x0) * i / steps,
             y + amplitude * math.sin(turns * 2 * math.pi * i / steps) * (0.4 + 0.6 * i / steps))
            for i in range(steps + 1)]


def draw_icon_32():
    c = Canvas(32)
    c.rect(2.5, 9.0, 31.5, 27.5, (0, 0, 0), radius=2.0, opacity=0.25)       # shadow
    c.rect(0.5, 7.0, 30.0, 25.5, CHEQUE, radius=2.0)                        # the cheque
    c.rect(0.5, 7.0, 30.0, 11.0, CHEQUE_SHADE, radius=2.0)                  # its top band
    c.frame(0.5, 7.0, 30.0, 25.5, 1.2, GREEN_INK, radius=2.0)
    c.rect(3.5, 9.0, 12.0, 10.2, GREEN_INK)                                 # the bank's name
    c.rect(19.5, 12.5, 27.5, 16.5, (255, 255, 255))                         # the amount box
    c.frame(19.5, 12.5, 27.5, 16.5, 0.9, NAVY)
    c.rect(21.5, 14.0, 25.8, 15.0, NAVY)                                    # its figures
    c.rect(3.5, 14.0, 17.5, 14.9, (110, 130, 150))                          # "pay to" line
    c.rect(3.5, 22.0, 12.5, 22.9, (110, 130, 150))                          # memo line
    c.polyline(squiggle(16.0, 27.5, 21.0, 1.6, 2.0), 1.1, NAVY)             # the signature
    return c


def draw_icon_16():
    c = Canvas(16)
    c.rect(1.5, 4.5, 16.0, 14.0, (0, 0, 0), radius=1.0, opacity=0.25)
    c.rect(0.0, 3.0, 15.0, 13.0, CHEQUE, radius=1.0)
    c.rect(0.0, 3.0, 15.0, 5.0, CHEQUE_SHADE, radius=1.0)
    c.frame(0.0, 3.0, 15.0, 13.0, 1.0, GREEN_INK, radius=1.0)
    c.rect(9.0, 6.0, 13.0, 8.0, (255, 255, 255))
    c.frame(9.0, 6.0, 13.0, 8.0, 0.8, NAVY)
    c.rect(2.0, 7.0, 8.0, 8.0, (110, 130, 150))
    c.polyline(squiggle(7.5, 13.0, 10.3, 0.9, 1.5, 12), 1.0, NAVY)
    return c


# ---------------------------------------------------------------------------------------------
# Icon and cursor files.

def dib_32(rows):
    """BITMAPINFOHEADER, bottom-up BGRA pixels and the AND mask of an icon image."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    return header + pixels + mask_bits([[a == 0 for *_, a in row] for row in rows])  # AND mask


def mask_bits(rows):
    """1 bit per pixel (1 where the row's flag is set), rows padded to 4 bytes, bottom-up."""
    out = b""
    for row in reversed(rows):
        bits = 0
        for flag in row:
            bits = (bits << 1) | (1 if flag else 0)
        stride = ((len(row) + 31) // 32) * 4
        out += (bits << (stride * 8 - len(row))).to_bytes(stride, "big")
    return out


def icon_file(images):
    """An .ico file of (size, dib) entries."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, dib in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(dib), offset)
        offset += len(dib)
        data += dib
    return header + entries + data


# The pointing hand: '#' outline (black), '.' fill (white), ' ' transparent; the hot spot is the
# tip of the index finger.
HAND = [
    "      ##          ",
    "     #..#         ",
    "     #..#         ",
    "     #..#         ",
    "     #..#         ",
    "     #..###       ",
    "     #..#..###    ",
    "     #..#..#..##  ",
    "     #..#..#..#.# ",
    " ### #..#..#..#..#",
    " #..##.........#.#",
    " #...#...........#",
    "  #..............#",
    "  #..............#",
    "   #.............#",
    "   #............# ",
    "    #...........# ",
    "    #..........#  ",
    "     #.........#  ",
    "     #.........#  ",
    "     ###########  ",
]
HAND_HOTSPOT = (6, 1)


def hand_cursor():
    size = 32
    grid = [row.ljust(size) for row in HAND] + [" " * size] * (size - len(HAND))
    white = [[ch == "." for ch in row] for row in grid]          # the XOR image: palette entry 1
    transparent = [[ch == " " for ch in row] for row in grid]    # the AND mask
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    dib = header + palette + mask_bits(white) + mask_bits(transparent)
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, HAND_HOTSPOT[0], HAND_HOTSPOT[1],
                        len(dib), 6 + 16)
    return struct.pack("<HHH", 0, 2, 1) + entry + dib


# ---------------------------------------------------------------------------------------------
# The start-up pictures, drawn by ImageMagick.

def hex_colour(rgb, alpha=None):
    if alpha is None:
        return "#%02X%02X%02X" % rgb
    return "rgba(%d,%d,%d,%.3f)" % (rgb + (alpha,))


def guilloche(width, top, bottom, lines, phase):
    """Banknote-like waves across the picture, as MVG polylines."""
    out = []
    for k in range(lines):
        y0 = top + (bottom - top) * k / max(lines - 1, 1)
        pts = []
        for i in range(0, width + 1, 3):
            t = i / width * 2 * math.pi
            y = y0 + 6 * math.sin(3 * t + phase + k * 0.55) + 3 * math.sin(7 * t - k * 0.3)
            pts.append("%.1f,%.1f" % (i, y))
        out.append("polyline " + " ".join(pts))
    return out


def font(name):
    return os.path.join(FONTS, name)


def mvg_text(x, y, text, face, size, rgb, gravity="NorthWest", kerning=0.0):
    escaped = text.replace("\\", "\\\\").replace("'", "\\'")
    return ["push graphic-context", "gravity %s" % gravity, "font '%s'" % font(face),
            "font-size %s" % size, "fill '%s'" % hex_colour(rgb), "stroke none",
            "kerning %s" % kerning, "text %d,%d '%s'" % (x, y, escaped), "pop graphic-context"]


def intro_drawing(w, h):
    d = ["stroke-antialias 1", "text-antialias 1", "fill none"]
    d += ["stroke '%s'" % hex_colour((255, 255, 255), 0.07), "stroke-width 0.8"]
    d += guilloche(w, 10, 98, 14, 0.0)
    d += ["stroke '%s'" % hex_colour(GOLD, 0.9), "stroke-width 1",
          "rectangle 4.5,4.5 %.1f,%.1f" % (w - 5.5, h - 5.5),
          "stroke '%s'" % hex_colour(GOLD, 0.35),
          "rectangle 7.5,7.5 %.1f,%.1f" % (w - 8.5, h - 8.5)]
    # The product name with a soft shadow, its line and the cheque below.
    d += mvg_text(1, -38 + 2, "Tarvellan", "LiberationSerif-Bold.ttf", 44, (8, 30, 21), "Center")
    d += mvg_text(0, -38, "Tarvellan", "LiberationSerif-Bold.ttf", 44, PAPER, "Center")
    d += mvg_text(0, -9, "PERSONAL CHECKING REGISTER", "LiberationSans-Bold.ttf", 8.5, GOLD,
                  "Center", kerning=1.6)
    top, left, right, bottom = 100, 30, w - 31, h - 15
    d += ["stroke none", "fill '%s'" % hex_colour((0, 0, 0), 0.35),
          "roundrectangle %d,%d %d,%d 3,3" % (left + 2, top + 2, right + 2, bottom + 2),
          "fill '%s'" % hex_colour(PAPER), "stroke '%s'" % hex_colour(GREEN_INK),
          "stroke-width 1", "roundrectangle %d,%d %d,%d 3,3" % (left, top, right, bottom)]
    d += ["stroke '%s'" % hex_colour(GREEN_INK, 0.5), "stroke-width 0.6",
          "line %d,%d %d,%d" % (left + 4, top + 12, right - 4, top + 12)]
    d += mvg_text(left + 8, top + 3, "No. 1024", "LiberationSans-Regular.ttf", 7, NAVY)
    d += mvg_text(right - 64, top + 3, "Date", "LiberationSans-Regular.ttf", 7, (90, 100, 110))
    d += ["stroke '%s'" % hex_colour((120, 130, 140)), "stroke-width 0.7",
          "line %d,%d %d,%d" % (right - 44, top + 10, right - 8, top + 10)]
    d += mvg_text(left + 8, top + 17, "Pay to the order of", "LiberationSerif-Italic.ttf", 8,
                  (90, 100, 110))
    d += ["stroke '%s'" % hex_colour((120, 130, 140)), "stroke-width 0.7",
          "line %d,%d %d,%d" % (left + 82, top + 27, right - 70, top + 27)]
    d += ["fill white", "stroke '%s'" % hex_colour(NAVY), "stroke-width 0.8",
          "rectangle %d,%d %d,%d" % (right - 62, top + 16, right - 8, top + 28)]
    d += mvg_text(right - 58, top + 17, "$ 1,250.00", "LiberationSans-Bold.ttf", 8, NAVY)
    d += mvg_text(left + 8, bottom - 14, "Memo", "LiberationSans-Regular.ttf", 6.5,
                  (90, 100, 110))
    d += ["stroke '%s'" % hex_colour((120, 130, 140)), "stroke-width 0.7",
          "line %d,%d %d,%d" % (left + 30, bottom - 7, left + 96, bottom - 7),
          "line %d,%d %d,%d" % (right - 72, bottom - 5, right - 8, bottom - 5)]
    sig = squiggle(right - 68, right - 14, bottom - 10, 3.0, 2.5, 40)
    d += ["fill none", "stroke '%s'" % hex_colour(NAVY), "stroke-width 1.1",
          "polyline " + " ".join("%.1f,%.1f" % p for p in sig)]
    return d


def banner_drawing(w, h):
    d = ["stroke-antialias 1", "text-antialias 1", "stroke none",
         "fill '%s'" % hex_colour(GREEN), "rectangle 0,2 %d,3" % (w - 1),
         "fill '%s'" % hex_colour(GOLD), "rectangle 40,5 %d,5" % (w - 41),
         "fill '%s'" % hex_colour(GOLD), "rectangle 40,%d %d,%d" % (h - 6, w - 41, h - 6),
         "fill '%s'" % hex_colour(GREEN), "rectangle 0,%d %d,%d" % (h - 4, w - 1, h - 3)]
    d += mvg_text(0, -7, VERSION_LINE, "LiberationSans-Bold.ttf", 12, NAVY, "Center")
    d += mvg_text(0, 9, COPYRIGHT_LINE, "LiberationSans-Regular.ttf", 9, (85, 85, 85), "Center")
    return d


def wizard_drawing(w, h):
    """The installer's side picture: the start-up picture's green, waves and cheque, upright."""
    d = ["stroke-antialias 1", "text-antialias 1", "fill none"]
    d += ["stroke '%s'" % hex_colour((255, 255, 255), 0.07), "stroke-width 0.8"]
    d += guilloche(w, 14, h - 14, 30, 0.7)
    d += ["stroke '%s'" % hex_colour(GOLD, 0.9), "stroke-width 1",
          "rectangle 4.5,4.5 %.1f,%.1f" % (w - 5.5, h - 5.5),
          "stroke '%s'" % hex_colour(GOLD, 0.35),
          "rectangle 7.5,7.5 %.1f,%.1f" % (w - 8.5, h - 8.5)]
    d += mvg_text(1, -92 + 2, "Tarvellan", "LiberationSerif-Bold.ttf", 31, (8, 30, 21), "Center")
    d += mvg_text(0, -92, "Tarvellan", "LiberationSerif-Bold.ttf", 31, PAPER, "Center")
    d += mvg_text(0, -66, "PERSONAL CHECKING", "LiberationSans-Bold.ttf", 7.5, GOLD, "Center",
                  kerning=1.4)
    d += mvg_text(0, -55, "REGISTER", "LiberationSans-Bold.ttf", 7.5, GOLD, "Center", kerning=1.4)
    # A small cheque, and under it the version.
    top, left, right, bottom = 160, 18, w - 19, 206
    d += ["stroke none", "fill '%s'" % hex_colour((0, 0, 0), 0.35),
          "roundrectangle %d,%d %d,%d 3,3" % (left + 2, top + 2, right + 2, bottom + 2),
          "fill '%s'" % hex_colour(PAPER), "stroke '%s'" % hex_colour(GREEN_INK),
          "stroke-width 1", "roundrectangle %d,%d %d,%d 3,3" % (left, top, right, bottom)]
    d += mvg_text(left + 6, top + 3, "No. 1024", "LiberationSans-Regular.ttf", 6.5, NAVY)
    d += ["fill white", "stroke '%s'" % hex_colour(NAVY), "stroke-width 0.8",
          "rectangle %d,%d %d,%d" % (right - 56, top + 14, right - 6, top + 26)]
    d += mvg_text(right - 53, top + 15, "$ 1,250.00", "LiberationSans-Bold.ttf", 7.5, NAVY)
    sig = squiggle(left + 8, left + 50, bottom - 9, 2.5, 2.0, 30)
    d += ["fill none", "stroke '%s'" % hex_colour(NAVY), "stroke-width 1.0",
          "polyline " + " ".join("%.1f,%.1f" % p for p in sig)]
    d += mvg_text(0, 110, VERSION_LINE, "LiberationSans-Bold.ttf", 10, PAPER, "Center")
    return d


def find_imagemagick():
    for candidate in ("/usr/bin/convert", shutil.which("convert")):
        if candidate and os.path.exists(candidate):
            probe = subprocess.run([candidate, "-version"], capture_output=True, text=True)
            if "ImageMagick" in probe.stdout:
                return candidate
    sys.exit("make-images: ImageMagick's convert is needed (scripts/install.sh installs it)")


def render_bmp(convert, path, w, h, background, drawing):
    # The drawing goes as one argument: Debian's ImageMagick policy refuses "@file" arguments.
    subprocess.run([convert, "-size", "%dx%d" % (w, h)] + background +
                   ["-draw", "\n".join(drawing), "-alpha", "off", "-type", "TrueColor",
                    "BMP3:" + path], check=True)
    check_bmp(path, w, h)


def check_bmp(path, w, h):
    data = open(path, "rb").read()
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if data[:2] != b"BM" or (width, abs(height), planes, bits, compression) != (w, h, 1, 24, 0):
        sys.exit("make-images: %s is not a %dx%d 24-bit BMP" % (path, w, h))


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def draw_all(convert, out, release):
    write(os.path.join(out, "CheckIcon.ico"),
          icon_file([(16, dib_32(draw_icon_16().rgba_rows())),
                     (32, dib_32(draw_icon_32().rgba_rows()))]))
    write(os.path.join(out, "Hand.cur"), hand_cursor())
    render_bmp(convert, os.path.join(out, "IntroScr.bmp"), 291, 162,
               ["gradient:%s-%s" % (hex_colour(GREEN_DARK), hex_colour(GREEN))],
               intro_drawing(291, 162))
    render_bmp(convert, os.path.join(out, "CopyRight.bmp"), 320, 50, ["xc:white"],
               banner_drawing(320, 50))
    render_bmp(convert, os.path.join(release, "Wizard.bmp"), 164, 314,
               ["gradient:%s-%s" % (hex_colour(GREEN), hex_colour(GREEN_DARK))],
               wizard_drawing(164, 314))


PICTURES = [(OUT, "CheckIcon.ico"), (OUT, "Hand.cur"), (OUT, "IntroScr.bmp"),
            (OUT, "CopyRight.bmp"), (RELEASE, "Wizard.bmp")]


def check_tree(convert):
    """Draws every picture into a scratch folder; the names of the tree's files that differ."""
    scratch = tempfile.mkdtemp(prefix="make-images.")
    try:
        draw_all(convert, scratch, scratch)
        return [os.path.relpath(os.path.join(folder, name), ROOT) for folder, name in PICTURES
                if open(os.path.join(folder, name), "rb").read()
                != open(os.path.join(scratch, name), "rb").read()]
    finally:
        shutil.rmtree(scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", help="also write enlarged PNG previews into this folder")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a picture in the tree is not what this draws")
    args = parser.parse_args()
    convert = find_imagemagick()
    # ImageMagick would fall back to another face without a word.
    for face in ("LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
                 "LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf"):
        if not os.path.exists(font(face)):
            sys.exit("make-images: %s is missing (scripts/install.sh installs fonts-liberation2)"
                     % font(face))

    if args.check:
        stale = check_tree(convert)
        if stale:
            sys.exit("make-images: not what the drawing gives: %s" % ", ".join(stale))
        return
    draw_all(convert, OUT, RELEASE)

    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for source, name, scale in (("CheckIcon.ico[0]", "icon-16", 800),
                                    ("CheckIcon.ico[1]", "icon-32", 800),
                                    ("Hand.cur", "hand", 800), ("IntroScr.bmp", "intro", 200),
                                    ("CopyRight.bmp", "banner", 200),
                                    (os.path.join(RELEASE, "Wizard.bmp"), "wizard", 200)):
            subprocess.run([convert, os.path.join(OUT, source), "-background", "#C0C0C0",
                            "-flatten", "-filter", "point", "-resize", "%d%%" % scale,
                            os.path.join(args.preview, name + ".png")], check=True)


if __name__ == "__main__":
    main()
