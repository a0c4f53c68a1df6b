#!/usr/bin/python3
"""Draws every numbered picture of the program as an SVG beside this script.

The pictures are one family: a light hex-lattice backdrop, dark slate banners
with white titles for the page headers, slate icons for the picture buttons
at rest and the same icons on a warm amber plate under the pointer. Lettering
is turned into outlines here, so a picture looks the same on every machine
whatever fonts it has.

Run it after changing a picture (needs python3-fonttools and the DejaVu
fonts); the SVGs it writes are what the program ships.
"""

import math
import os
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = '/usr/share/fonts/truetype/dejavu'

# The family's colours.
GROUND_TOP = '#eef1f5'
GROUND = '#e4e9ef'
GROUND_BOTTOM = '#d9e0e8'
LATTICE = '#aab7c6'
INK = '#1c2a3b'
SLATE = '#2a3f5a'
SLATE_LIGHT = '#3f5d80'
GOLD = '#f2b43a'
GOLD_DEEP = '#b97f14'
GLOW_TOP = '#fff4d6'
GLOW_BOTTOM = '#ffd47c'
GLOW_EDGE = '#d9962a'
RED = '#c8312b'
IVORY = '#fbf7ee'


def num(v):
    text = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


class Font:
    def __init__(self, file):
        self.font = TTFont(os.path.join(FONT_DIR, file))
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upm = self.font['head'].unitsPerEm
        bounds = self.font['glyf']['H']
        self.cap = bounds.yMax / self.upm

    def width(self, text, size):
        return sum(self.glyphs[self.cmap[ord(c)]].width for c in text) * size / self.upm


SANS = Font('DejaVuSans-Bold.ttf')
SANS_PLAIN = Font('DejaVuSans.ttf')
SERIF = Font('DejaVuSerif-Bold.ttf')

overflows = []


def text(s, size, x, cy, fill, font=SANS, anchor='middle', room=None, extra='', where=''):
    """Lettering as outlines, vertically centred on the capitals at cy."""
    width = font.width(s, size)
    if room is not None and width > room:
        overflows.append(f'{where}: "{s}" is {width:.1f} wide, room {room}')
    if anchor == 'middle':
        x -= width / 2
    elif anchor == 'end':
        x -= width
    baseline = cy + font.cap * size / 2
    scale = size / font.upm
    pen = SVGPathPen(font.glyphs, ntos=num)
    for c in s:
        name = font.cmap[ord(c)]
        font.glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += font.glyphs[name].width * scale
    return f'<path d="{pen.getCommands()}" fill="{fill}" {extra}/>'


def shadowed_text(s, size, x, cy, fill, shadow='#0b1420', font=SANS, room=None, where='', anchor='middle'):
    return (text(s, size, x + 1, cy + 1.5, shadow, font, anchor, extra='opacity="0.55"')
            + text(s, size, x, cy, fill, font, anchor, room, where=where))


def svg(w, h, body, defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def vgrad(gid, top, bottom, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rgrad(gid, inner, outer, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


def rrect(x, y, w, h, r, fill, stroke='none', sw=1, extra=''):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" ry="{num(r)}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{num(sw)}" {extra}/>')


def hex_points(cx, cy, r, pointy=True):
    start = -90 if pointy else 0
    pts = []
    for i in range(6):
        a = math.radians(start + 60 * i)
        pts.append(f'{num(cx + r * math.cos(a))},{num(cy + r * math.sin(a))}')
    return ' '.join(pts)


def polygon(points, fill, stroke='none', sw=1, extra=''):
    return f'<polygon points="{points}" fill="{fill}" stroke="{stroke}" stroke-width="{num(sw)}" {extra}/>'


def place(icon, x, y, size):
    """An icon drawn in a 100 x 100 box, placed at (x, y) with the given side."""
    return f'<g transform="translate({num(x)},{num(y)}) scale({num(size / 100)})">{icon}</g>'


# ---------------------------------------------------------------- icons
# Each icon is drawn in a 100 x 100 box, its own defs inline with a prefix so
# that two icons in one picture keep their gradients apart.

def icon_defs(p):
    return (vgrad(f'{p}slate', SLATE_LIGHT, SLATE) + vgrad(f'{p}gold', '#ffd36e', GOLD_DEEP)
            + vgrad(f'{p}ivory', '#ffffff', '#e9e1cf') + vgrad(f'{p}red', '#e8574d', '#a21f1a')
            + vgrad(f'{p}paper', '#fffaf0', '#eadcbc'))


def die_face(x, y, s, angle, face, pip, edge, pips):
    half = s / 2
    pip_r = s * 0.085
    spots = {
        1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
    }[pips]
    d = s * 0.27
    out = [f'<g transform="translate({num(x)},{num(y)}) rotate({num(angle)})">',
           rrect(-half + 1.5, -half + 4, s, s, s * 0.2, '#0b1420', extra='opacity="0.25"'),
           rrect(-half, -half + 3, s, s, s * 0.2, edge),
           rrect(-half, -half, s, s, s * 0.2, face, INK, 2)]
    out += [f'<circle cx="{num(dx * d)}" cy="{num(dy * d)}" r="{num(pip_r)}" fill="{pip}"/>' for dx, dy in spots]
    out.append('</g>')
    return ''.join(out)


def icon_dice(p):
    return (icon_defs(p)
            + die_face(36, 50, 44, -14, f'url(#{p}ivory)', INK, '#b9ad96', 5)
            + die_face(66, 56, 40, 12, f'url(#{p}red)', '#ffffff', '#7c1612', 3))


def icon_die(p):
    return icon_defs(p) + die_face(50, 50, 62, -8, f'url(#{p}red)', '#ffffff', '#7c1612', 5)


def icon_bulb(p, lit=False):
    glass = ('#fff7c2', '#ffd23f') if lit else ('#fdfbf2', '#e8dfb8')
    out = [icon_defs(p), rgrad(f'{p}glass', *glass, cx=0.42, cy=0.38, r=0.62)]
    if lit:
        for i in range(9):
            a = math.radians(-180 + i * 22.5)
            x1, y1 = 50 + 36 * math.cos(a), 40 + 36 * math.sin(a)
            x2, y2 = 50 + 47 * math.cos(a), 40 + 47 * math.sin(a)
            out.append(f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" stroke="{GOLD_DEEP}" '
                       f'stroke-width="4" stroke-linecap="round"/>')
    out.append('<path d="M50,10 C32,10 22,24 22,38 C22,50 30,56 35,64 L36,70 L64,70 L65,64 C70,56 78,50 78,38 '
               f'C78,24 68,10 50,10 Z" fill="url(#{p}glass)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M42,64 L42,48 L46,42 L50,48 L54,42 L58,48 L58,64" fill="none" '
               f'stroke="{GOLD_DEEP if lit else "#9c8a62"}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append('<path d="M33,27 C36,20 42,17 47,16" fill="none" stroke="#ffffff" stroke-width="4" '
               'stroke-linecap="round" opacity="0.8"/>')
    out.append(rrect(35, 70, 30, 8, 2, '#9aa7b6', INK, 2.5))
    out.append(rrect(36, 78, 28, 7, 2, '#c3ccd6', INK, 2.5))
    out.append(f'<path d="M40,85 L60,85 L56,92 L44,92 Z" fill="{INK}"/>')
    return ''.join(out)


def icon_quill(p):
    out = [icon_defs(p)]
    # A sheet of parchment with its lower end rolled.
    out.append(f'<path d="M16,20 L70,20 L70,78 C70,86 62,88 58,84 L16,84 Z" fill="url(#{p}paper)" '
               f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M16,84 C10,84 8,76 14,74 L62,74" fill="url(#{p}paper)" stroke="{INK}" stroke-width="3" '
               'stroke-linejoin="round"/>')
    for y in (32, 42, 52, 62):
        out.append(f'<line x1="24" y1="{y}" x2="{54 if y == 62 else 62}" y2="{y}" stroke="#8f7c58" '
                   'stroke-width="3" stroke-linecap="round"/>')
    # The quill across it.
    out.append(f'<path d="M90,6 C70,12 54,30 46,56 C58,44 74,36 84,22 C80,22 76,22 74,21 C82,18 88,12 90,6 Z" '
               f'fill="#ffffff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M88,9 C72,22 58,38 44,64" fill="none" stroke="{INK}" stroke-width="2.5" '
               'stroke-linecap="round"/>')
    out.append(f'<path d="M47,57 L40,72 L49,62 Z" fill="{INK}"/>')
    return ''.join(out)


def icon_tag(p):
    out = [icon_defs(p)]
    out.append(f'<path d="M8,50 C8,30 20,18 30,16" fill="none" stroke="{INK}" stroke-width="2.5"/>')
    out.append(f'<path d="M30,22 L86,22 C90,22 92,24 92,28 L92,72 C92,76 90,78 86,78 L30,78 L10,50 Z" '
               f'fill="url(#{p}gold)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<circle cx="26" cy="50" r="5" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>')
    out.append(rrect(36, 32, 50, 36, 4, IVORY, '#8f6a1c', 1.5))
    out.append(text('Abc', 22, 61, 50, INK, SERIF))
    return ''.join(out)


def icon_dial(p):
    out = [icon_defs(p), rgrad(f'{p}face', SLATE_LIGHT, SLATE, r=0.55)]
    out.append(f'<circle cx="50" cy="50" r="44" fill="url(#{p}gold)" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<circle cx="50" cy="50" r="36" fill="url(#{p}face)" stroke="{INK}" stroke-width="2"/>')
    lit = {0, 3, 6, 9}
    for i in range(12):
        a0 = math.radians(-90 + i * 30 + 3)
        a1 = math.radians(-90 + (i + 1) * 30 - 3)
        r0, r1 = 24, 33
        pts = [(50 + r1 * math.cos(a0), 50 + r1 * math.sin(a0)), (50 + r1 * math.cos(a1), 50 + r1 * math.sin(a1)),
               (50 + r0 * math.cos(a1), 50 + r0 * math.sin(a1)), (50 + r0 * math.cos(a0), 50 + r0 * math.sin(a0))]
        d = (f'M{num(pts[0][0])},{num(pts[0][1])} A{r1},{r1} 0 0 1 {num(pts[1][0])},{num(pts[1][1])} '
             f'L{num(pts[2][0])},{num(pts[2][1])} A{r0},{r0} 0 0 0 {num(pts[3][0])},{num(pts[3][1])} Z')
        out.append(f'<path d="{d}" fill="{GOLD if i in lit else "#5b7596"}"/>')
    out.append(f'<line x1="50" y1="50" x2="50" y2="22" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<line x1="50" y1="50" x2="66" y2="58" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<circle cx="50" cy="50" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
    return ''.join(out)


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append(f'{num(cx + r * math.cos(a))},{num(cy + r * math.sin(a))}')
    return 'M' + ' L'.join(pts) + ' Z'


def icon_gear(p):
    return (icon_defs(p)
            + f'<path d="{gear_path(50, 50, 44, 34, 10)}" fill="url(#{p}slate)" stroke="{INK}" stroke-width="3" '
              'stroke-linejoin="round"/>'
            + f'<circle cx="50" cy="50" r="22" fill="url(#{p}gold)" stroke="{INK}" stroke-width="3"/>'
            + f'<circle cx="50" cy="50" r="9" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')


def icon_colorwheel(p):
    out = []
    for i in range(12):
        a0 = math.radians(-90 + i * 30)
        a1 = math.radians(-90 + (i + 1) * 30)
        hue = i * 30
        out.append(f'<path d="M50,50 L{num(50 + 42 * math.cos(a0))},{num(50 + 42 * math.sin(a0))} '
                   f'A42,42 0 0 1 {num(50 + 42 * math.cos(a1))},{num(50 + 42 * math.sin(a1))} Z" '
                   f'fill="{hsl(hue, 0.78, 0.55)}"/>')
    out.append(f'<circle cx="50" cy="50" r="42" fill="none" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<circle cx="50" cy="50" r="15" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')
    return ''.join(out)


def hsl(h, s, l):
    c = (1 - abs(2 * l - 1)) * s
    x = c * (1 - abs((h / 60) % 2 - 1))
    m = l - c / 2
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h // 60) % 6]
    return '#%02x%02x%02x' % tuple(round((v + m) * 255) for v in (r, g, b))


def icon_texthighlight(p):
    return (icon_defs(p)
            + rrect(6, 56, 88, 26, 6, '#ffe04a', extra='opacity="0.9"')
            + text('A', 64, 30, 48, INK, SERIF)
            + text('a', 64, 72, 48, RED, SERIF)
            + rrect(6, 86, 88, 6, 3, RED))


def icon_knockout(p):
    pts = []
    for i in range(24):
        a = math.radians(i * 15 - 90)
        r = 47 if i % 2 == 0 else 31
        pts.append(f'{num(50 + r * math.cos(a))},{num(50 + r * math.sin(a) * 0.9)}')
    return (icon_defs(p)
            + polygon(' '.join(pts), f'url(#{p}gold)', INK, 3, 'stroke-linejoin="round"')
            + text('KO', 34, 51, 51.5, '#ffffff', SANS)
            + text('KO', 34, 50, 50, RED, SANS))


# ---------------------------------------------------------------- parts

def plate(w, h, hover, r=8, inset=1):
    """The face of every picture button: cool and quiet at rest, a warm amber
    under the pointer."""
    top, bottom, edge = (GLOW_TOP, GLOW_BOTTOM, GLOW_EDGE) if hover else ('#fbfcfd', '#d3dbe4', '#8e9cad')
    return (vgrad('plate', top, bottom),
            rrect(inset + 0.25, inset + 0.25, w - 2 * inset - 0.5, h - 2 * inset - 0.5, r, 'url(#plate)', edge, 1.5)
            + rrect(inset + 2, inset + 2, w - 2 * inset - 4, (h - 2 * inset) * 0.45, r - 2, '#ffffff',
                    extra='opacity="0.4"'))


def icon_shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="#0b1420" opacity="0.18"/>'


def button(w, h, icon, hover, opaque=False, size=None):
    size = size or min(w, h) - 4
    defs, body = '', ''
    if opaque:
        body += f'<rect width="{w}" height="{h}" fill="{GROUND}"/>'
    d, b = plate(w, h, hover)
    defs += d
    body += b
    body += icon_shadow(w / 2, h - 7, size * 0.34, 2.5)
    body += place(icon('i'), (w - size) / 2, (h - size) / 2 - 1, size)
    return svg(w, h, body, defs)


def header(w, h, title, icon, opaque=True):
    defs = vgrad('banner', SLATE_LIGHT, '#1d2c40') + vgrad('rim', GOLD, GOLD_DEEP)
    body = [f'<rect width="{w}" height="{h}" fill="{GROUND}"/>' if opaque else '',
            rrect(0.5, 0.5, w - 1, h - 1, 8, 'url(#banner)', '#14202f', 1),
            rrect(2.5, 2.5, w - 5, h * 0.42, 6, '#ffffff', extra='opacity="0.08"'),
            f'<rect x="8" y="{h - 5}" width="{w - 16}" height="2" fill="url(#rim)"/>']
    # The page's emblem sits in a small gold-rimmed hexagon on the left.
    hr = h / 2 - 3
    body.append(polygon(hex_points(h / 2 + 4, h / 2 - 1, hr, pointy=False), '#14202f', GOLD, 2))
    body.append(place(icon('i'), h / 2 + 4 - hr * 0.8, h / 2 - 1 - hr * 0.8, hr * 1.6))
    left = h + 10
    room = w - left - 12
    size = 25
    while SANS.width(title, size) > room and size > 14:
        size -= 1
    body.append(shadowed_text(title, size, left + room / 2, h / 2 - 2, '#ffffff', room=room,
                              where=title))
    return svg(w, h, ''.join(body), defs)


def tab(kind):
    w, h = 120, 30
    styles = {
        'normal': ('#fbfcfd', '#d8dfe7', '#8e9cad', 1),
        'over': (GLOW_TOP, GLOW_BOTTOM, GLOW_EDGE, 1.5),
        'selected': ('#ffffff', '#e8edf3', SLATE, 2),
    }
    top, bottom, edge, sw = styles[kind]
    body = [f'<rect width="{w}" height="{h}" fill="{GROUND}"/>',
            rrect(sw / 2 + 0.5, sw / 2 + 0.5, w - sw - 1, h - sw - 1, 6, 'url(#face)', edge, sw),
            rrect(3, 3, w - 6, 11, 4, '#ffffff', extra='opacity="0.45"')]
    if kind == 'selected':
        body.append(rrect(6, h - 5.5, w - 12, 2.5, 1.25, GOLD))
    return svg(w, h, ''.join(body), vgrad('face', top, bottom))


def arrow_button(w, h, direction, hover):
    """The back and forward buttons of the Phase Tracker."""
    defs = vgrad('arrow', SLATE_LIGHT, SLATE) + vgrad('tip', '#ffd36e', GOLD_DEEP)
    body = ''
    d, b = plate(w, h, hover)
    defs += d
    body += b
    cx, cy = w / 2, h / 2 - 1
    pts = [(-24, -7), (0, -7), (0, -17), (24, 0), (0, 17), (0, 7), (-24, 7)]
    sign = 1 if direction == 'next' else -1
    poly = ' '.join(f'{num(cx + sign * x)},{num(cy + y)}' for x, y in pts)
    shadow = ' '.join(f'{num(cx + sign * x + 1.5)},{num(cy + y + 2.5)}' for x, y in pts)
    body += polygon(shadow, '#0b1420', extra='opacity="0.2"')
    body += polygon(poly, 'url(#tip)' if hover else 'url(#arrow)', INK, 2.5, 'stroke-linejoin="round"')
    # Twelve small marks under the arrow: the segments it steps through.
    for i in range(12):
        x = cx - 22 + i * 4
        lit = (i == 11) if direction == 'next' else (i == 0)
        body += f'<rect x="{num(x)}" y="{num(h - 10)}" width="2.5" height="4" fill="{GOLD if lit else "#7f93ab"}"/>'
    return svg(w, h, body, defs)


def middle_button(hover):
    w, h = 70, 54
    defs = rgrad('disc', SLATE_LIGHT, SLATE, r=0.6) + vgrad('ring', '#ffd36e', GOLD_DEEP)
    body = ''
    d, b = plate(w, h, hover)
    defs += d
    body += b
    cx, cy, r = w / 2, h / 2 - 1, 21
    body += f'<circle cx="{num(cx + 1.5)}" cy="{num(cy + 2.5)}" r="{r}" fill="#0b1420" opacity="0.2"/>'
    body += f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{r}" fill="url(#ring)" stroke="{INK}" stroke-width="2.5"/>'
    body += f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{r - 5}" fill="url(#disc)" stroke="{INK}" stroke-width="1.5"/>'
    # A circular arrow: start again from the top.
    rr = 9
    a0, a1 = math.radians(-50), math.radians(215)
    x0, y0 = cx + rr * math.cos(a0), cy + rr * math.sin(a0)
    x1, y1 = cx + rr * math.cos(a1), cy + rr * math.sin(a1)
    colour = GOLD if hover else '#ffffff'
    body += (f'<path d="M{num(x0)},{num(y0)} A{rr},{rr} 0 1 1 {num(x1)},{num(y1)}" fill="none" stroke="{colour}" '
             'stroke-width="3.5" stroke-linecap="round"/>')
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * 6, y1 + ty * 6)
    body += polygon(f'{num(tip[0])},{num(tip[1])} {num(x1 + nx * 5 - tx)},{num(y1 + ny * 5 - ty)} '
                    f'{num(x1 - nx * 5 - tx)},{num(y1 - ny * 5 - ty)}', colour)
    return svg(w, h, body, defs)


def words(caption, glyph):
    w, h = 305, 30
    defs = vgrad('pill', SLATE_LIGHT, '#1d2c40')
    body = [rrect(1, 1, w - 2, h - 2, 14, 'url(#pill)', GOLD, 1.5)]
    size = 16
    width = SANS.width(caption, size)
    gap, gw = 10, 12
    total = width + gap + gw
    left = (w - total) / 2
    cy = h / 2
    if glyph == 'back':
        gx = left
        tx = left + gw + gap
    else:
        tx = left
        gx = left + width + gap
    body.append(shadowed_text(caption, size, tx, cy, '#ffffff', anchor='start', room=w - 40, where=caption))
    if glyph == 'next':
        body.append(polygon(f'{num(gx)},{num(cy - 6)} {num(gx + gw)},{num(cy)} {num(gx)},{num(cy + 6)}', GOLD))
    elif glyph == 'back':
        body.append(polygon(f'{num(gx + gw)},{num(cy - 6)} {num(gx)},{num(cy)} {num(gx + gw)},{num(cy + 6)}', GOLD))
    elif glyph == 'reset':
        body.append(f'<circle cx="{num(gx + gw / 2)}" cy="{num(cy)}" r="5.5" fill="none" stroke="{GOLD}" '
                    'stroke-width="2.5"/>')
    else:
        body.append(rrect(gx, cy - 6, gw, 12, 2, 'none', GOLD, 2))
        body.append(f'<line x1="{num(gx + 3)}" y1="{num(cy - 1)}" x2="{num(gx + gw - 3)}" y2="{num(cy - 1)}" '
                    f'stroke="{GOLD}" stroke-width="1.5"/>')
        body.append(f'<line x1="{num(gx + 3)}" y1="{num(cy + 2.5)}" x2="{num(gx + gw - 3)}" y2="{num(cy + 2.5)}" '
                    f'stroke="{GOLD}" stroke-width="1.5"/>')
    return svg(w, h, ''.join(body), defs)


def scroll_arrow(up, red):
    w, h = 25, 65
    colour = '#d8251c' if red else '#111111'
    defs = vgrad('face', '#fbfcfd', '#d3dbe4') if not red else vgrad('face', GLOW_TOP, GLOW_BOTTOM)
    body = [f'<rect width="{w}" height="{h}" fill="{GROUND}"/>',
            rrect(1, 1, w - 2, h - 2, 5, 'url(#face)', GLOW_EDGE if red else '#8e9cad', 1.5)]
    cx = w / 2
    if up:
        pts = f'{num(cx)},10 {num(cx + 9)},26 {num(cx + 3.5)},26 {num(cx + 3.5)},54 {num(cx - 3.5)},54 ' \
              f'{num(cx - 3.5)},26 {num(cx - 9)},26'
    else:
        pts = f'{num(cx)},55 {num(cx + 9)},39 {num(cx + 3.5)},39 {num(cx + 3.5)},11 {num(cx - 3.5)},11 ' \
              f'{num(cx - 3.5)},39 {num(cx - 9)},39'
    body.append(polygon(pts, colour, extra='stroke-linejoin="round"'))
    return svg(w, h, ''.join(body), defs)


def settings_strip(hover):
    w, h = 69, 360
    defs = (vgrad('face', GLOW_TOP, GLOW_BOTTOM, x2=1, y2=0) if hover
            else vgrad('face', '#fbfcfd', '#d3dbe4', x2=1, y2=0))
    edge = GLOW_EDGE if hover else SLATE
    body = [rrect(4, 1, w - 8, h - 2, 12, 'url(#face)', edge, 2),
            rrect(8, 5, 10, h - 10, 5, '#ffffff', extra='opacity="0.5"')]
    body.append(place(icon_die('i'), w / 2 - 22, 12, 44))
    label = 'DICE SETTINGS'
    room = h - 130
    body.append(f'<g transform="translate({num(w / 2)},{num(h / 2 + 8)}) rotate(-90)">'
                + text(label, 17, 0, 0, INK, SANS, room=room, where='settings') + '</g>')
    for i in range(2):
        x = w / 2 - 9 + i * 10
        body.append(f'<path d="M{num(x)},{h - 44} L{num(x + 8)},{h - 34} L{num(x)},{h - 24}" fill="none" '
                    f'stroke="{RED if hover else SLATE}" stroke-width="3.5" stroke-linecap="round" '
                    'stroke-linejoin="round"/>')
    return svg(w, h, ''.join(body), defs)


def hide_bar(hover):
    w, h = 180, 15
    defs = vgrad('face', GLOW_TOP, GLOW_BOTTOM) if hover else vgrad('face', SLATE_LIGHT, '#1d2c40')
    colour = INK if hover else '#ffffff'
    body = [rrect(0.75, 0.75, w - 1.5, h - 1.5, 7, 'url(#face)', GLOW_EDGE if hover else '#14202f', 1.5),
            text('HIDE SETTINGS', 9.5, w / 2 + 6, h / 2, colour, SANS, room=w - 40, where='hide')]
    for i in range(2):
        x = 30 + i * 7
        body.append(f'<path d="M{num(x)},3.5 L{num(x - 5)},7.5 L{num(x)},11.5" fill="none" '
                    f'stroke="{RED if hover else GOLD}" stroke-width="2" stroke-linecap="round" '
                    'stroke-linejoin="round"/>')
    return svg(w, h, ''.join(body), defs)


def hexbackground():
    w, h = 640, 547
    defs = vgrad('ground', GROUND_TOP, GROUND_BOTTOM) + rgrad('light', '#ffffff', GROUND, cx=0.5, cy=0.32, r=0.7)
    body = [f'<rect width="{w}" height="{h}" fill="url(#ground)"/>',
            f'<rect width="{w}" height="{h}" fill="url(#light)" opacity="0.45"/>']
    r = 17
    dx = r * 1.5
    dy = r * math.sqrt(3)
    lattice = []
    shaded = []
    seed = 7
    col = 0
    x = 0.0
    while x < w + r:
        y = (dy / 2 if col % 2 else 0)
        while y < h + r:
            pts = hex_points(x, y, r - 1.2, pointy=False)
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            if seed % 9 == 0:
                shaded.append(f'<polygon points="{pts}"/>')
            lattice.append(f'<path d="M{pts.replace(" ", " L")} Z"/>')
            y += dy
        x += dx
        col += 1
    body.append(f'<g fill="#c9d2dc" opacity="0.45">{"".join(shaded)}</g>')
    # One outline per hexagon: a single path of all of them takes the
    # renderer many times as long to stroke, and it is drawn at every start.
    body.append(f'<g fill="none" stroke="{LATTICE}" stroke-width="1.3" stroke-linejoin="round">'
                f'{"".join(lattice)}</g>')
    return svg(w, h, ''.join(body), defs)


def emblem(cx, cy, r):
    """The program's seal: a gold-rimmed slate hexagon with the twelve segments
    of a turn round a serif B."""
    out = [f'<g transform="translate({num(cx)},{num(cy)}) scale({num(r / 100)})">']
    out.append(polygon(hex_points(4, 8, 100), '#0b1420', extra='opacity="0.22"'))
    out.append(polygon(hex_points(0, 0, 100), 'url(#rim)', INK, 3, 'stroke-linejoin="round"'))
    out.append(polygon(hex_points(0, 0, 88), 'url(#seal)', INK, 2, 'stroke-linejoin="round"'))
    out.append(polygon(hex_points(0, 0, 80), 'none', GOLD, 1.5, 'opacity="0.6" stroke-linejoin="round"'))
    for i in range(12):
        a = math.radians(-90 + i * 30)
        lit = i in (0, 4, 8)
        out.append(f'<circle cx="{num(62 * math.cos(a))}" cy="{num(62 * math.sin(a))}" r="{7 if lit else 5}" '
                   f'fill="{GOLD if lit else "#7f97b6"}" stroke="{INK}" stroke-width="1.5"/>')
    out.append(f'<circle cx="0" cy="0" r="44" fill="none" stroke="{GOLD}" stroke-width="2" opacity="0.7"/>')
    out.append(text('B', 78, 2, 3, '#0b1420', SERIF, extra='opacity="0.5"'))
    out.append(text('B', 78, 0, 0, 'url(#rim)', SERIF))
    out.append('</g>')
    return ''.join(out)


def emblem_defs():
    return vgrad('rim', '#ffd870', GOLD_DEEP) + rgrad('seal', SLATE_LIGHT, '#17243a', cy=0.4, r=0.65)


def first_page_graphic():
    w, h = 300, 329
    body = [emblem(w / 2, 112, 100)]
    body.append(shadowed_text('Brevicor', 46, w / 2, 252, SLATE, shadow='#ffffff', font=SERIF, room=w - 10,
                              where='first page'))
    body.append(f'<rect x="{w / 2 - 90}" y="278" width="180" height="2.5" fill="{GOLD}"/>')
    body.append(text("The Game Master's Companion", 14, w / 2, 300, INK, SANS_PLAIN, room=w - 10,
                     where='first page tagline'))
    return svg(w, h, ''.join(body), emblem_defs())


def splash_logo():
    w, h = 490, 541
    body = [emblem(w / 2, 178, 150)]
    body.append(shadowed_text('Brevicor', 76, w / 2, 382, SLATE, shadow='#ffffff', font=SERIF, room=w - 20,
                              where='splash'))
    body.append(f'<rect x="{w / 2 - 150}" y="422" width="300" height="3" fill="{GOLD}"/>')
    body.append(text('Version 2.22', 22, w / 2, 450, INK, SANS, room=w - 20, where='splash version'))
    body.append(text("The Game Master's Companion", 17, w / 2, 482, INK, SANS_PLAIN, room=w - 20,
                     where='splash tagline'))
    body.append(text('Super-heroes  \u00b7  Fantasy  \u00b7  Space', 13, w / 2, 512, SLATE_LIGHT, SANS_PLAIN,
                     room=w - 20, where='splash genres'))
    return svg(w, h, ''.join(body), emblem_defs())


def preference_header():
    w, h = 132, 175
    defs = emblem_defs() + vgrad('islate', SLATE_LIGHT, SLATE) + vgrad('igold', '#ffd36e', GOLD_DEEP)
    body = [f'<g transform="translate({num(w / 2)},68) scale(0.6)">',
            polygon(hex_points(4, 8, 100), '#0b1420', extra='opacity="0.22"'),
            polygon(hex_points(0, 0, 100), 'url(#rim)', INK, 3, 'stroke-linejoin="round"'),
            polygon(hex_points(0, 0, 88), 'url(#seal)', INK, 2, 'stroke-linejoin="round"'),
            '</g>']
    body.append(place(icon_gear('g'), w / 2 - 34, 68 - 34, 68))
    body.append(text('Preferences', 17, w / 2, 150, SLATE, SANS, room=w - 4, where='prefs'))
    body.append(f'<rect x="{w / 2 - 45}" y="163" width="90" height="2" fill="{GOLD}"/>')
    return svg(w, h, ''.join(body), defs)


def preference_icon(icon):
    w, h = 64, 48
    return svg(w, h, icon_shadow(w / 2, h - 3, 15, 2) + place(icon('i'), (w - 44) / 2, 1, 44))


def bulb_lit(p):
    return icon_bulb(p, lit=True)


# number, name, drawing
PICTURES = [
    (168, 'hexbackground', hexbackground),
    (169, 'BrevicorFirstPageGraphic', first_page_graphic),
    (170, 'PairOfDice', lambda: button(71, 55, icon_dice, False)),
    (171, 'namemakerbutton', lambda: button(71, 55, icon_tag, False)),
    (172, 'lightbulbbutton', lambda: button(71, 55, icon_bulb, False)),
    (173, 'phasetrackerbutton', lambda: button(71, 55, icon_dial, False, opaque=True)),
    (175, 'MainNameMaker', lambda: header(300, 45, 'Name Maker', icon_tag)),
    (176, 'NMButtonNormal', lambda: tab('normal')),
    (177, 'NMButtonOver', lambda: tab('over')),
    (178, 'NMButtonSelected', lambda: tab('selected')),
    (179, 'namemakerbuttonover', lambda: button(71, 55, icon_tag, True)),
    (180, 'PhaseTrackerHead', lambda: header(335, 45, 'Phase Tracker', icon_dial)),
    (181, 'ScrollingArrowsDownBlack', lambda: scroll_arrow(False, False)),
    (182, 'ScrollingArrowsDownRed', lambda: scroll_arrow(False, True)),
    (183, 'ScrollingArrowsUpBlack', lambda: scroll_arrow(True, False)),
    (184, 'ScrollingArrowsUpRed', lambda: scroll_arrow(True, True)),
    (185, 'Quillory', lambda: button(71, 55, icon_quill, False)),
    (189, 'MainDice', lambda: header(270, 45, 'Dice Roller', icon_dice, opaque=False)),
    (190, 'PairOfDiceOver', lambda: button(71, 55, icon_dice, True, opaque=True)),
    (191, 'GameManager', lambda: header(350, 45, 'Game Manager', icon_quill)),
    (192, 'InspirationHead', lambda: header(262, 45, 'Inspiration', bulb_lit)),
    (193, 'lightbulbbuttonover', lambda: button(71, 55, bulb_lit, True)),
    (197, 'phasetrackerpreference', lambda: preference_icon(icon_dial)),
    (198, 'inspirationpreference', lambda: preference_icon(icon_bulb)),
    (199, 'generalpreference', lambda: preference_icon(icon_gear)),
    (200, 'colorwheel', lambda: preference_icon(icon_colorwheel)),
    (201, 'knockedoutpreference', lambda: preference_icon(icon_knockout)),
    (202, 'dicepreference', lambda: preference_icon(icon_die)),
    (203, 'preferenceheader', preference_header),
    (206, 'DiceRollerSettingsDown', lambda: settings_strip(False)),
    (207, 'DiceRollerSettingsOver', lambda: settings_strip(True)),
    (208, 'DiceRollerHideDown', lambda: hide_bar(False)),
    (209, 'DiceRollerHideOver', lambda: hide_bar(True)),
    (210, 'TextHighlight', lambda: preference_icon(icon_texthighlight)),
    (211, 'nextphasenormal', lambda: arrow_button(70, 50, 'next', False)),
    (212, 'nextphaseover', lambda: arrow_button(70, 50, 'next', True)),
    (213, 'middlephase', lambda: middle_button(False)),
    (214, 'lastphasenormal', lambda: arrow_button(70, 50, 'last', False)),
    (215, 'lastphaseover', lambda: arrow_button(70, 50, 'last', True)),
    (216, 'middlephaseover', lambda: middle_button(True)),
    (217, 'nextwords', lambda: words('Next Phase', 'next')),
    (218, 'backwords', lambda: words('Previous Phase', 'back')),
    (219, 'opencontrolwords', lambda: words('Open Control Panel', 'open')),
    (220, 'resetwords', lambda: words('Reset All Characters', 'reset')),
    (221, 'BrevicorLogo', splash_logo),
]


def main():
    for old in os.listdir(HERE):
        if old.endswith('.svg'):
            os.remove(os.path.join(HERE, old))
    files = []
    for number, name, draw in PICTURES:
        file = f'{number}-{name}.svg'
        with open(os.path.join(HERE, file), 'w') as out:
            out.write(draw())
        files.append(file)
    with open(os.path.join(HERE, 'pictures.qrc'), 'w') as out:
        out.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/pictures">\n')
        for file in files:
            out.write(f'    <file>{file}</file>\n')
        out.write('</qresource>\n</RCC>\n')
    for line in overflows:
        print('does not fit:', line, file=sys.stderr)
    return 1 if overflows else 0


if __name__ == '__main__':
    sys.exit(main())
