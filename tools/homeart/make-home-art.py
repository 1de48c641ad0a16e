#!/usr/bin/env python3
"""Draws the pictures of the house and interior windows: the five houses H1..H5, the 19
furniture pieces Furniture1..19, the 32 appliances Thing1..32, the window's Realty sign and
the paging arrows Arrow5 and Arrow6. One palette, one line: outlines #202020 at 1 px, flat
fills with a lighter highlight and a soft floor shadow, as the cars are drawn.

Run from the repository root:  python3 tools/homeart/make-home-art.py
"""
import os

INK = '#202020'
P = dict(
    wood='#b07840', woodL='#d8a868', woodD='#80532a',
    leather='#6a3a22', leatherL='#96603e', black='#2e2e34', blackL='#5a5a66',
    wine='#8a2430', wineL='#b84a56', fabric='#3a6ab8', fabricL='#7aa0e0',
    fabric2='#5a9a4a', fabric2L='#8cc878',
    white='#f4f4f0', whiteD='#d0d0cc', steel='#b8bec8', steelL='#e0e4ea', steelD='#8a909a',
    glass='#8cc8ec', glassL='#d8f0ff', screen='#1c2c4c', screenL='#3a5a8c',
    red='#d83c30', yellow='#ffd84a', green='#34a83a', blue='#2a62c8', orange='#e87818',
    cream='#f0e6c8', gold='#e8c040', pink='#f0a0b0', water='#5ab4e8', waterL='#a8dcf8',
    brick='#b8523a', brickL='#d8785a', concrete='#a8a8a0', concreteL='#c8c8c0',
    roof='#8a2a20', roofL='#b04a38', grass='#6ab04a', sky='#cfe8fa',
)


def esc(s):
    return s


class Svg:
    def __init__(self, w, h, comment):
        self.w, self.h = w, h
        self.items = [f'  <!-- {comment} -->']

    def add(self, s):
        self.items.append('  ' + s)

    def rect(self, x, y, w, h, fill, rx=0, stroke=True, sw=1, opacity=None):
        st = f' stroke="{INK}" stroke-width="{sw}"' if stroke else ''
        op = f' fill-opacity="{opacity}"' if opacity is not None else ''
        r = f' rx="{rx}"' if rx else ''
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{op}{st}/>')

    def circle(self, cx, cy, r, fill, stroke=True, sw=1):
        st = f' stroke="{INK}" stroke-width="{sw}"' if stroke else ''
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{st}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=1, opacity=None):
        st = f' stroke="{INK}" stroke-width="{sw}"' if stroke else ''
        op = f' fill-opacity="{opacity}"' if opacity is not None else ''
        self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{op}{st}/>')

    def path(self, d, fill='none', stroke=True, sw=1, opacity=None):
        st = f' stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ''
        op = f' fill-opacity="{opacity}"' if opacity is not None else ''
        self.add(f'<path d="{d}" fill="{fill}"{op}{st}/>')

    def line(self, d, colour=INK, sw=1):
        self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{sw}" stroke-linecap="round"/>')

    def shadow(self, cx, cy, rx, ry=4):
        self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="0.22"/>')

    def text(self):
        body = '\n'.join(self.items)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n')


def item(comment):
    return Svg(128, 128, comment)

# ---------------------------------------------------------------------------------------
# Furniture


def armchair(c, cl, comment, legs=P['woodD']):
    s = item(comment)
    s.shadow(64, 112, 48)
    s.rect(28, 104, 6, 8, legs)
    s.rect(94, 104, 6, 8, legs)
    s.path('M32,30 Q32,20 42,20 H86 Q96,20 96,30 V78 H32 Z', c)       # back
    s.path('M38,26 H90 V40 H38 Z', cl, stroke=False, opacity=0.6)
    s.rect(30, 72, 68, 22, c, rx=6)                                    # seat cushion
    s.rect(34, 74, 60, 6, cl, rx=3, stroke=False)
    s.rect(16, 56, 20, 50, c, rx=8)                                    # arms
    s.rect(92, 56, 20, 50, c, rx=8)
    s.rect(19, 59, 14, 6, cl, rx=3, stroke=False)
    s.rect(95, 59, 14, 6, cl, rx=3, stroke=False)
    s.rect(30, 92, 68, 14, c, rx=3)
    return s


def sofa(c, cl, comment, legs=P['woodD']):
    s = item(comment)
    s.shadow(64, 104, 60)
    s.rect(12, 96, 6, 10, legs)
    s.rect(110, 96, 6, 10, legs)
    s.path('M14,44 Q14,34 24,34 H104 Q114,34 114,44 V76 H14 Z', c)
    s.path('M20,40 H108 V50 H20 Z', cl, stroke=False, opacity=0.6)
    s.line('M64,38 V74', P['leatherL'] if c != P['fabric2'] else P['fabric2L'])
    s.rect(16, 70, 48, 16, c, rx=5)
    s.rect(64, 70, 48, 16, c, rx=5)
    s.rect(20, 72, 40, 4, cl, rx=2, stroke=False)
    s.rect(68, 72, 40, 4, cl, rx=2, stroke=False)
    s.rect(4, 58, 16, 40, c, rx=7)
    s.rect(108, 58, 16, 40, c, rx=7)
    s.rect(16, 84, 96, 14, c, rx=3)
    return s


def chair():
    s = item('a kitchen chair with a tall back')
    s.shadow(64, 114, 32)
    s.rect(40, 16, 8, 64, P['wood'])
    s.rect(80, 16, 8, 64, P['wood'])
    s.rect(40, 22, 48, 10, P['wood'])
    s.rect(40, 40, 48, 8, P['wood'])
    s.rect(44, 24, 40, 3, P['woodL'], stroke=False)
    s.path('M34,74 H94 L98,84 H30 Z', P['woodL'])
    s.rect(32, 84, 8, 30, P['wood'])
    s.rect(88, 84, 8, 30, P['wood'])
    s.rect(44, 84, 6, 24, P['woodD'])
    s.rect(78, 84, 6, 24, P['woodD'])
    return s


def kitchen_table():
    s = item('a kitchen table with a checked cloth and a teapot')
    s.shadow(64, 112, 54)
    s.path('M10,58 H118 L112,70 H16 Z', P['white'])
    for i in range(6):
        s.rect(16 + i * 16, 59, 8, 10, P['red'], stroke=False, opacity=0.7)
    s.rect(20, 70, 8, 42, P['wood'])
    s.rect(100, 70, 8, 42, P['wood'])
    s.rect(28, 76, 72, 6, P['woodD'])
    s.path('M52,56 Q52,40 64,40 Q76,40 76,56 Z', P['blue'])
    s.path('M76,46 Q86,44 84,36', sw=2)
    s.circle(64, 38, 3, P['blue'])
    return s


def tv_stand():
    s = item('a low TV stand with glass doors and a television on it')
    s.shadow(64, 112, 52)
    s.rect(14, 70, 100, 38, P['black'])
    s.rect(18, 74, 44, 30, P['glass'], opacity=0.8)
    s.rect(66, 74, 44, 30, P['glass'], opacity=0.8)
    s.line('M22,78 L32,78 L22,88', P['glassL'])
    s.rect(14, 108, 8, 4, P['black'])
    s.rect(106, 108, 8, 4, P['black'])
    s.rect(30, 22, 68, 46, P['blackL'], rx=4)
    s.rect(35, 27, 58, 36, P['screen'], rx=2)
    s.path('M38,30 L54,30 L38,44 Z', P['screenL'], stroke=False)
    s.rect(58, 66, 12, 4, P['blackL'])
    return s


def small_table():
    s = item('a small round coffee table with a vase')
    s.shadow(64, 112, 40)
    s.ellipse(64, 66, 46, 12, P['woodL'])
    s.ellipse(64, 64, 46, 12, P['wood'])
    s.ellipse(64, 62, 38, 8, P['woodL'], stroke=False)
    s.rect(60, 74, 8, 32, P['woodD'])
    s.path('M40,112 L64,104 L88,112', P['woodD'], sw=1)
    s.path('M58,60 Q52,46 58,34 H70 Q76,46 70,60 Z', P['water'])
    s.path('M60,34 Q56,20 48,16 M64,34 Q66,18 64,10 M68,34 Q74,22 82,18', sw=1.5)
    s.circle(48, 16, 4, P['red'])
    s.circle(64, 10, 4, P['yellow'])
    s.circle(82, 18, 4, P['pink'])
    return s


def chest():
    s = item('a chest of drawers')
    s.shadow(64, 114, 46)
    s.rect(22, 26, 84, 84, P['wood'], rx=2)
    s.rect(18, 20, 92, 8, P['woodD'], rx=1)
    for i in range(3):
        y = 34 + i * 25
        s.rect(28, y, 72, 20, P['woodL'])
        s.rect(58, y + 8, 12, 4, P['gold'], rx=2)
    s.rect(24, 110, 8, 4, P['woodD'])
    s.rect(96, 110, 8, 4, P['woodD'])
    return s


def computer_desk():
    s = item('a computer desk with a monitor and a keyboard')
    s.shadow(64, 114, 56)
    s.rect(8, 62, 112, 8, P['woodL'])
    s.rect(10, 70, 8, 42, P['wood'])
    s.rect(84, 70, 34, 42, P['wood'])
    s.rect(88, 76, 26, 14, P['woodL'])
    s.rect(88, 94, 26, 14, P['woodL'])
    s.rect(98, 81, 6, 3, P['steelD'], stroke=False)
    s.rect(98, 99, 6, 3, P['steelD'], stroke=False)
    s.rect(34, 20, 48, 36, P['cream'], rx=3)
    s.rect(39, 25, 38, 26, P['screen'])
    s.path('M41,27 L55,27 L41,39 Z', P['screenL'], stroke=False)
    s.rect(52, 56, 12, 6, P['cream'])
    s.rect(30, 57, 40, 5, P['whiteD'], rx=1)
    return s


def audio_stand():
    s = item('a rack for audio with a hi-fi deck and records')
    s.shadow(64, 116, 40)
    s.rect(30, 14, 68, 100, P['black'])
    for y in (44, 76):
        s.rect(30, y, 68, 4, P['blackL'])
    s.rect(36, 20, 56, 20, P['steel'])
    s.circle(48, 30, 6, P['steelD'])
    s.rect(60, 26, 26, 6, P['screen'])
    s.rect(36, 52, 56, 20, P['steel'])
    s.rect(42, 58, 20, 8, P['blackL'])
    s.circle(78, 62, 4, P['steelD'])
    for i in range(6):
        s.rect(38 + i * 9, 82, 6, 28, [P['red'], P['blue'], P['yellow'], P['green'], P['orange'], P['wine']][i])
    return s


def bed():
    s = item('a double bed with pillows and a blanket')
    s.shadow(64, 112, 58)
    s.rect(8, 30, 16, 80, P['wood'], rx=3)
    s.rect(104, 60, 16, 50, P['wood'], rx=3)
    s.rect(20, 66, 88, 30, P['white'])
    s.path('M22,52 Q22,46 30,46 H50 Q56,46 56,52 V64 H22 Z', P['white'])
    s.path('M40,74 H106 V96 H40 Z', P['fabric'])
    s.path('M40,74 H106 V80 H40 Z', P['fabricL'], stroke=False)
    s.rect(20, 96, 88, 10, P['woodD'])
    return s


def cot():
    s = item('a baby cot with bars and a mobile')
    s.shadow(64, 114, 48)
    s.rect(18, 40, 92, 6, P['woodL'])
    s.rect(18, 96, 92, 8, P['woodL'])
    s.rect(14, 30, 8, 84, P['wood'])
    s.rect(106, 30, 8, 84, P['wood'])
    for x in range(30, 104, 10):
        s.rect(x, 46, 4, 50, P['woodL'])
    s.rect(22, 84, 84, 12, P['pink'], stroke=False, opacity=0.8)
    s.line('M64,8 V20 M44,20 H84 M44,20 V26 M84,20 V26 M64,20 V28')
    s.circle(44, 29, 3, P['yellow'])
    s.circle(84, 29, 3, P['blue'])
    s.circle(64, 31, 3, P['red'])
    return s


def bookcase():
    s = item('a tall bookcase full of books')
    s.shadow(64, 118, 40)
    s.rect(26, 8, 76, 108, P['wood'])
    s.rect(32, 14, 64, 96, P['woodD'])
    cols = [P['red'], P['blue'], P['green'], P['yellow'], P['wine'], P['orange'], P['fabric'], P['cream']]
    for r in range(4):
        y = 14 + r * 24
        s.rect(32, y + 20, 64, 4, P['wood'])
        x = 34
        i = r
        while x < 90:
            w = 5 + (i * 3) % 4
            h = 14 + (i * 5) % 6
            s.rect(x, y + 20 - h, w, h, cols[i % len(cols)], sw=0.6)
            x += w + 1
            i += 1
    return s


def hood():
    s = item('a kitchen cooker hood over a stove top')
    s.shadow(64, 118, 40)
    s.path('M50,6 H78 V40 H50 Z', P['steel'])
    s.path('M54,8 H60 V38 H54 Z', P['steelL'], stroke=False)
    s.path('M50,40 H78 L110,70 H18 Z', P['steel'])
    s.path('M50,42 H60 L30,68 H22 Z', P['steelL'], stroke=False)
    s.rect(16, 70, 96, 8, P['steelD'])
    s.rect(40, 74, 10, 2, P['yellow'], stroke=False)
    s.rect(78, 74, 10, 2, P['yellow'], stroke=False)
    s.line('M40,92 Q44,86 40,80 M64,92 Q68,86 64,80 M88,92 Q92,86 88,80', P['steelD'])
    s.rect(16, 100, 96, 14, P['black'])
    s.ellipse(40, 104, 12, 3, P['blackL'])
    s.ellipse(88, 104, 12, 3, P['blackL'])
    return s


def cupboard():
    s = item('a kitchen wall cupboard with two doors and plates behind glass')
    s.shadow(64, 116, 44)
    s.rect(18, 20, 92, 92, P['cream'])
    s.rect(14, 14, 100, 8, P['woodL'])
    s.rect(24, 28, 38, 78, P['glass'], opacity=0.8)
    s.rect(66, 28, 38, 78, P['cream'])
    for y in (44, 72):
        s.circle(43, y, 9, P['white'])
        s.circle(43, y, 5, P['whiteD'], stroke=False)
    s.line('M24,60 H62 M24,88 H62')
    s.rect(70, 34, 30, 66, P['cream'], sw=0.8)
    s.rect(56, 62, 3, 12, P['steelD'])
    s.rect(69, 62, 3, 12, P['steelD'])
    return s

# ---------------------------------------------------------------------------------------
# Appliances


def kettle(body, bodyL, comment, electric=True):
    s = item(comment)
    s.shadow(64, 112, 40)
    if electric:
        s.ellipse(64, 106, 34, 6, P['black'])
        s.path('M34,102 L40,38 Q42,30 50,30 H78 Q86,30 88,38 L94,102 Z', body)
        s.path('M42,40 L40,98 H48 L50,40 Z', bodyL, stroke=False, opacity=0.7)
        s.path('M88,44 Q110,46 108,70 Q106,90 92,92', sw=6)
        s.path('M88,44 Q110,46 108,70 Q106,90 92,92', body if body != P['white'] else P['whiteD'], stroke=False)
        s.path('M40,40 L22,30 L26,24 L44,32', body)
        s.rect(46, 24, 36, 8, P['black'], rx=3)
        s.rect(56, 56, 16, 30, P['water'], opacity=0.8)
        s.circle(64, 94, 3, P['red'])
    else:
        s.path('M30,104 Q24,60 64,56 Q104,60 98,104 Z', body)
        s.path('M36,96 Q34,70 54,64', bodyL, sw=0)
        s.path('M34,72 L14,54 L20,50 L40,66', body)
        s.path('M44,58 Q44,30 64,30 Q84,30 84,58', sw=4)
        s.ellipse(64, 56, 20, 5, P['black'])
        s.circle(64, 48, 4, P['black'])
    return s


def fridge(body, bodyL, comment, tall=True):
    s = item(comment)
    s.shadow(64, 122, 36)
    top = 4 if tall else 16
    s.rect(32, top, 64, 118 - top, body, rx=5)
    s.rect(36, top + 4, 10, 110 - top, bodyL, stroke=False, opacity=0.7)
    split = top + (118 - top) * 2 // 5
    s.line(f'M32,{split} H96')
    s.rect(84, top + 10, 5, 22, P['steelD'], rx=2)
    s.rect(84, split + 10, 5, 30, P['steelD'], rx=2)
    s.rect(50, split + 8, 16, 6, P['blue'], rx=2)
    return s


def tv(big):
    s = item('a large flat television on a stand' if big else 'a small tube television with an aerial')
    s.shadow(64, 114, 48 if big else 38)
    if big:
        s.rect(6, 22, 116, 74, P['black'], rx=4)
        s.rect(12, 28, 104, 62, P['screen'])
        s.path('M14,30 L56,30 L14,66 Z', P['screenL'], stroke=False)
        s.rect(52, 96, 24, 8, P['blackL'])
        s.rect(36, 104, 56, 6, P['black'], rx=2)
        s.circle(112, 93, 1.5, P['red'], stroke=False)
    else:
        s.line('M52,30 L36,6 M76,30 L92,6', sw=1.5)
        s.rect(24, 30, 80, 70, P['blackL'], rx=8)
        s.rect(32, 38, 52, 46, P['screen'], rx=6)
        s.path('M36,42 L56,42 L36,60 Z', P['screenL'], stroke=False)
        s.circle(94, 48, 4, P['steel'])
        s.circle(94, 62, 4, P['steel'])
        s.rect(90, 74, 8, 10, P['steel'])
        s.rect(34, 100, 10, 8, P['blackL'])
        s.rect(84, 100, 10, 8, P['blackL'])
    return s


def desk_lamp():
    s = item('a desk lamp with a hinged arm and a green shade')
    s.shadow(64, 114, 36)
    s.ellipse(52, 108, 28, 6, P['black'])
    s.path('M50,104 L40,60 L76,30', sw=5)
    s.line('M50,104 L40,60 L76,30', P['steel'], sw=3)
    s.circle(40, 60, 4, P['black'])
    s.path('M70,20 L100,42 L92,52 Q80,56 68,44 Q60,34 70,20 Z', P['green'])
    s.path('M92,52 Q80,56 68,44', P['yellow'])
    s.path('M80,56 L92,84 M74,54 L70,80 M86,54 L110,76', P['yellow'], stroke=False)
    s.line('M84,60 L96,82 M76,58 L76,80', P['yellow'], sw=2)
    return s


def floor_lamp():
    s = item('a standing lamp with a cream shade')
    s.shadow(64, 120, 30)
    s.ellipse(64, 116, 22, 5, P['black'])
    s.rect(62, 44, 4, 72, P['gold'], sw=0.8)
    s.path('M42,14 H86 L98,46 H30 Z', P['cream'])
    s.path('M46,16 H54 L44,44 H36 Z', P['white'], stroke=False, opacity=0.8)
    s.path('M40,48 L26,80 M88,48 L102,80', P['yellow'], stroke=False)
    s.line('M40,50 L30,70 M88,50 L98,70', P['yellow'], sw=2)
    return s


def shower_cabin(system):
    s = item('a shower cabin with glass doors' if not system else 'a shower system with a rain head and jets on a panel')
    s.shadow(64, 122, 46)
    if not system:
        s.rect(22, 8, 84, 112, P['white'], rx=4)
        s.rect(28, 14, 72, 100, P['glass'], opacity=0.6)
        s.line('M64,14 V114')
        s.path('M32,18 L48,18 L32,40 Z', P['glassL'], stroke=False)
        s.path('M40,26 Q40,20 48,20 H56', sw=2)
        s.ellipse(56, 24, 6, 3, P['steel'])
        s.line('M52,30 L48,60 M56,30 V62 M60,30 L64,60', P['water'], sw=1.5)
        s.rect(22, 112, 84, 8, P['whiteD'])
        s.rect(58, 60, 3, 14, P['steelD'])
        s.rect(67, 60, 3, 14, P['steelD'])
    else:
        s.rect(40, 6, 48, 114, P['steel'], rx=4)
        s.rect(44, 10, 8, 106, P['steelL'], stroke=False)
        s.rect(20, 8, 44, 10, P['steelD'], rx=2)
        s.ellipse(28, 22, 16, 5, P['steel'])
        for i in range(5):
            s.line(f'M{18 + i * 5},28 L{16 + i * 5},52', P['water'], sw=1.5)
        for y in (44, 64, 84):
            s.circle(64, y, 5, P['steelD'])
            s.line(f'M69,{y} L84,{y - 4} M69,{y} L84,{y + 4}', P['water'], sw=1.2)
        s.rect(52, 100, 24, 10, P['black'], rx=2)
        s.rect(56, 103, 10, 4, P['blue'], stroke=False)
    return s


def washer(body, comment, door=P['steel']):
    s = item(comment)
    s.shadow(64, 118, 46)
    s.rect(22, 14, 84, 102, body, rx=4)
    s.rect(26, 18, 8, 94, P['white'], stroke=False, opacity=0.6)
    s.line('M22,34 H106')
    s.rect(28, 20, 30, 10, P['whiteD'])
    s.circle(92, 25, 6, P['steel'])
    s.circle(76, 25, 3, P['steelD'])
    s.circle(64, 74, 30, door)
    s.circle(64, 74, 22, P['glass'])
    s.path('M50,66 Q58,56 70,56', P['glassL'], sw=0)
    s.path('M44,80 Q54,86 64,80 Q74,74 84,80 L84,84 Q64,98 44,84 Z', P['water'], stroke=False, opacity=0.8)
    return s


def toaster():
    s = item('a toaster with two slices of bread')
    s.shadow(64, 110, 44)
    s.path('M44,42 Q44,22 52,22 Q60,22 60,42 Z', P['cream'])
    s.path('M68,42 Q68,24 76,24 Q84,24 84,42 Z', P['cream'])
    s.path('M26,50 Q26,40 38,40 H90 Q102,40 102,50 V102 H26 Z', P['red'])
    s.rect(32, 46, 8, 52, P['pink'], stroke=False, opacity=0.6)
    s.rect(42, 38, 16, 6, P['black'], rx=2)
    s.rect(70, 38, 16, 6, P['black'], rx=2)
    s.rect(102, 62, 8, 6, P['black'], rx=2)
    s.rect(24, 100, 80, 6, P['steel'], rx=2)
    return s


def blender():
    s = item('a blender with a glass jug')
    s.shadow(64, 118, 34)
    s.path('M38,80 H90 L96,114 H32 Z', P['white'])
    s.circle(64, 98, 6, P['red'])
    s.path('M42,20 H86 L82,80 H46 Z', P['glass'], opacity=0.7)
    s.path('M86,30 Q100,30 100,46 Q100,62 84,64', sw=4)
    s.path('M48,50 L80,50 L78,78 H50 Z', P['orange'], stroke=False, opacity=0.7)
    s.rect(40, 12, 48, 10, P['black'], rx=3)
    s.line('M56,70 L72,74 M64,66 V78', P['steelD'], sw=2)
    return s


def iron():
    s = item('a steam iron')
    s.shadow(64, 106, 50)
    s.path('M14,96 Q24,60 70,56 H112 V96 Z', P['fabric'])
    s.path('M20,90 Q30,66 70,62 H108 V70 H70 Q36,74 28,90 Z', P['fabricL'], stroke=False)
    s.path('M10,96 H114 V104 H10 Z', P['steel'])
    s.path('M56,56 Q56,32 78,32 H104 Q112,32 112,44 V56', sw=6)
    s.line('M56,56 Q56,32 78,32 H104 Q112,32 112,44 V56', P['blackL'], sw=4)
    s.circle(84, 78, 5, P['red'])
    s.line('M26,110 Q30,116 24,120', P['whiteD'], sw=2)
    return s


def boombox():
    s = item('a portable radio cassette recorder with two speakers')
    s.shadow(64, 104, 56)
    s.path('M36,30 V18 H92 V30', sw=4)
    s.rect(8, 30, 112, 70, P['black'], rx=6)
    s.rect(12, 34, 104, 4, P['blackL'], stroke=False)
    for cx in (32, 96):
        s.circle(cx, 70, 18, P['steelD'])
        s.circle(cx, 70, 10, P['blackL'])
        s.circle(cx, 70, 3, P['steel'], stroke=False)
    s.rect(52, 56, 24, 18, P['steel'])
    s.rect(56, 60, 16, 10, P['screen'])
    s.rect(50, 40, 28, 10, P['screen'])
    s.rect(52, 42, 14, 6, P['green'], stroke=False)
    s.rect(52, 80, 5, 6, P['steel'])
    s.rect(60, 80, 5, 6, P['steel'])
    s.rect(68, 80, 5, 6, P['red'])
    return s


def stove(body, comment, glass=False):
    s = item(comment)
    s.shadow(64, 122, 46)
    s.rect(20, 26, 88, 96, body, rx=3)
    s.rect(20, 20, 88, 10, P['steelD'] if not glass else P['black'])
    s.rect(18, 10, 92, 10, body if not glass else P['black'])
    for cx in (42, 86):
        s.ellipse(cx, 15, 12, 3, P['black'] if not glass else P['blackL'])
        s.path(f'M{cx - 8},12 Q{cx},6 {cx + 8},12', P['blue'], stroke=False, opacity=0.8)
    for i in range(4):
        s.circle(32 + i * 21, 38, 4, P['black'])
    s.rect(30, 52, 68, 46, P['black'])
    s.rect(36, 58, 56, 34, P['orange'] if glass else P['blackL'], opacity=0.7)
    s.rect(36, 48, 56, 4, P['steel'], rx=2)
    s.rect(24, 104, 80, 14, body)
    return s


def chandelier(crystal):
    s = item('a crystal chandelier with candles and drops' if crystal else 'a ceiling lamp with three shades')
    s.line('M64,2 V26', sw=1.5)
    s.circle(64, 28, 4, P['gold'])
    if crystal:
        s.path('M20,52 Q64,80 108,52', sw=3)
        s.path('M20,52 Q64,80 108,52', P['gold'], stroke=False)
        s.line('M20,52 Q64,80 108,52', P['gold'], sw=2)
        s.line('M64,28 L24,50 M64,28 L104,50 M64,28 V64', P['gold'], sw=1.5)
        for x in (20, 42, 64, 86, 108):
            y = 52 + (12 if x in (42, 86) else (16 if x == 64 else 0))
            s.rect(x - 3, y - 16, 6, 14, P['white'], sw=0.8)
            s.path(f'M{x},{y - 22} Q{x + 3},{y - 18} {x},{y - 16} Q{x - 3},{y - 18} {x},{y - 22} Z', P['yellow'], sw=0.6)
        for x in range(26, 104, 9):
            y = 58 + int(14 * (1 - ((x - 64) / 44.0) ** 2))
            s.line(f'M{x},{y} V{y + 12}', P['steelD'], sw=0.8)
            s.path(f'M{x},{y + 12} L{x + 3},{y + 17} L{x},{y + 22} L{x - 3},{y + 17} Z', P['glassL'], sw=0.8)
    else:
        s.path('M64,30 L28,56 M64,30 V60 M64,30 L100,56', sw=2)
        for cx, cy in ((28, 60), (64, 64), (100, 60)):
            s.path(f'M{cx - 12},{cy + 16} L{cx - 6},{cy} H{cx + 6} L{cx + 12},{cy + 16} Z', P['cream'])
            s.ellipse(cx, cy + 16, 12, 3, P['yellow'])
    return s


def music_centre():
    s = item('a hi-fi music centre with two speakers')
    s.shadow(64, 112, 60)
    for x in (6, 92):
        s.rect(x, 34, 30, 74, P['black'], rx=3)
        s.circle(x + 15, 52, 8, P['blackL'])
        s.circle(x + 15, 84, 12, P['blackL'])
        s.circle(x + 15, 84, 4, P['steelD'], stroke=False)
    s.rect(40, 40, 48, 68, P['steel'], rx=3)
    s.rect(44, 46, 40, 12, P['screen'])
    s.rect(46, 48, 20, 8, P['green'], stroke=False, opacity=0.8)
    s.rect(44, 62, 40, 10, P['black'])
    s.rect(44, 76, 40, 10, P['black'])
    s.circle(64, 96, 6, P['steelD'])
    return s


def vcr():
    s = item('a video cassette recorder with a tape')
    s.shadow(64, 104, 58)
    s.rect(8, 62, 112, 36, P['black'], rx=3)
    s.rect(12, 66, 104, 4, P['blackL'], stroke=False)
    s.rect(20, 74, 50, 8, P['blackL'])
    s.rect(80, 74, 30, 10, P['screen'])
    s.rect(83, 77, 16, 4, P['green'], stroke=False)
    for i in range(5):
        s.rect(20 + i * 10, 88, 7, 4, P['steel'], sw=0.6)
    s.rect(26, 30, 64, 30, P['black'], rx=2)
    s.rect(34, 36, 48, 12, P['white'])
    s.circle(44, 42, 4, P['blackL'])
    s.circle(72, 42, 4, P['blackL'])
    s.rect(52, 38, 12, 8, P['black'], stroke=False)
    return s


def microwave():
    s = item('a microwave oven')
    s.shadow(64, 106, 58)
    s.rect(8, 30, 112, 72, P['white'], rx=4)
    s.rect(16, 38, 72, 56, P['black'], rx=2)
    s.rect(22, 44, 60, 44, P['yellow'], opacity=0.35)
    s.ellipse(52, 80, 22, 4, P['whiteD'])
    s.path('M40,78 Q40,66 52,66 Q64,66 64,78 Z', P['orange'])
    s.rect(94, 40, 18, 10, P['screen'])
    s.rect(96, 43, 12, 4, P['green'], stroke=False)
    for r in range(3):
        for c in range(2):
            s.rect(95 + c * 9, 56 + r * 9, 6, 5, P['steel'], sw=0.6)
    s.rect(96, 86, 14, 8, P['steelD'])
    return s


def camcorder():
    s = item('a video camera with a fold-out screen')
    s.shadow(64, 104, 50)
    s.rect(24, 46, 72, 48, P['black'], rx=6)
    s.rect(28, 50, 40, 6, P['blackL'], stroke=False)
    s.rect(96, 54, 16, 32, P['blackL'], rx=2)
    s.circle(104, 70, 10, P['glass'])
    s.circle(104, 70, 5, P['screen'])
    s.path('M32,46 L40,30 H70 L74,46', P['blackL'])
    s.rect(6, 52, 20, 30, P['steel'], rx=2)
    s.rect(9, 55, 14, 24, P['screenL'])
    s.circle(84, 52, 3, P['red'], stroke=False)
    s.path('M40,94 Q64,104 88,94', sw=3)
    return s


def bathtub():
    s = item('a bathtub with taps and foam')
    s.shadow(64, 112, 58)
    s.path('M90,40 V26 Q90,18 98,18 H104', sw=3)
    s.path('M86,40 H98', sw=3)
    s.path('M8,56 H120 Q118,100 96,100 H32 Q10,100 8,56 Z', P['white'])
    s.path('M14,62 H114 Q112,92 94,94 H34 Q16,92 14,62 Z', P['whiteD'], stroke=False)
    s.rect(4, 50, 120, 8, P['white'], rx=3)
    for cx in (30, 46, 62, 78):
        s.circle(cx, 48, 7, P['waterL'])
    s.rect(28, 100, 10, 10, P['gold'])
    s.rect(90, 100, 10, 10, P['gold'])
    return s


def pool():
    s = item('a small round pool with jets and a ladder')
    s.shadow(64, 112, 60, 6)
    s.ellipse(64, 78, 58, 28, P['white'])
    s.ellipse(64, 76, 50, 22, P['water'])
    s.ellipse(56, 70, 26, 8, P['waterL'], stroke=False)
    s.path('M8,78 V96 Q64,124 120,96 V78', P['whiteD'])
    s.ellipse(64, 78, 58, 28, 'none')
    for x in (40, 64, 88):
        s.path(f'M{x - 6},80 Q{x},72 {x + 6},80', P['white'], stroke=False)
    s.line('M100,56 V28 M112,62 V34 M100,36 H112 M100,46 H112', P['steelD'], sw=2.5)
    return s


def vacuum():
    s = item('a vacuum cleaner with a hose and a brush')
    s.shadow(64, 112, 56)
    s.path('M18,70 Q18,50 44,50 H66 Q84,50 84,74 V98 H18 Z', P['red'])
    s.path('M24,72 Q24,58 44,58 H60', P['pink'], stroke=False, opacity=0.6)
    s.circle(30, 100, 8, P['black'])
    s.circle(72, 100, 8, P['black'])
    s.path('M84,64 Q104,60 104,40 Q104,22 92,14', sw=5)
    s.line('M84,64 Q104,60 104,40 Q104,22 92,14', P['steelD'], sw=3)
    s.line('M92,14 L112,96', P['steel'], sw=4)
    s.rect(96, 96, 30, 8, P['black'], rx=2)
    s.rect(36, 62, 20, 8, P['black'], rx=2)
    return s


def coffee_maker():
    s = item('a drip coffee maker with a glass pot')
    s.shadow(64, 116, 42)
    s.rect(28, 14, 72, 22, P['black'], rx=4)
    s.rect(72, 36, 28, 74, P['black'])
    s.rect(76, 42, 8, 62, P['blackL'], stroke=False)
    s.rect(24, 106, 80, 8, P['black'], rx=2)
    s.path('M34,56 H70 V96 Q70,104 62,104 H42 Q34,104 34,96 Z', P['glass'], opacity=0.7)
    s.path('M36,74 H68 V96 Q68,102 62,102 H42 Q36,102 36,96 Z', P['leather'], stroke=False)
    s.path('M34,56 H70 V62 H34 Z', P['black'])
    s.rect(40, 36, 24, 8, P['blackL'])
    s.circle(86, 24, 3, P['red'], stroke=False)
    return s


def hair_dryer():
    s = item('a hair dryer blowing warm air')
    s.shadow(54, 118, 34)
    s.path('M30,40 Q30,22 50,22 H84 V58 H50 Q30,58 30,40 Z', P['pink'])
    s.path('M36,36 Q36,28 50,28 H80 V34 H36 Z', P['white'], stroke=False, opacity=0.6)
    s.rect(84, 28, 14, 24, P['blackL'], rx=2)
    s.path('M44,56 L36,110 H54 L60,56 Z', P['pink'])
    s.rect(44, 70, 10, 6, P['black'])
    s.line('M104,32 Q112,28 120,32 M104,40 Q112,36 120,40 M104,48 Q112,44 120,48', P['orange'], sw=2)
    s.line('M40,110 Q30,120 20,116', sw=2)
    return s


def mobile():
    s = item('a mobile phone with a small screen and an aerial')
    s.shadow(64, 118, 22)
    s.rect(78, 8, 6, 14, P['black'], rx=2)
    s.rect(42, 18, 44, 98, P['steel'], rx=10)
    s.rect(46, 22, 8, 90, P['steelL'], stroke=False)
    s.rect(50, 30, 28, 24, P['green'], opacity=0.6)
    s.rect(50, 30, 28, 24, P['waterL'], opacity=0.5)
    s.rect(54, 60, 20, 6, P['steelD'], rx=3)
    for r in range(4):
        for c in range(3):
            s.rect(50 + c * 10, 72 + r * 9, 8, 6, P['white'], rx=2, sw=0.6)
    return s


def dishwasher():
    s = item('a dishwasher with its door open and plates inside')
    s.shadow(64, 122, 46)
    s.rect(22, 10, 84, 72, P['steel'], rx=3)
    s.rect(28, 22, 72, 56, P['whiteD'])
    s.rect(22, 10, 84, 10, P['steelD'])
    s.circle(94, 15, 2.5, P['green'], stroke=False)
    for x in range(34, 96, 10):
        s.ellipse(x, 48, 4, 14, P['white'], sw=0.8)
    s.line('M30,64 H98 M30,70 H98', P['steelD'])
    s.path('M22,82 H106 L118,112 H10 Z', P['steel'])
    s.path('M30,88 H98 L104,104 H24 Z', P['steelL'], stroke=False)
    s.rect(10, 112, 108, 6, P['steelD'])
    return s


def player():
    s = item('a portable cassette player with headphones')
    s.shadow(70, 116, 30)
    s.rect(46, 44, 52, 70, P['blue'], rx=6)
    s.rect(52, 52, 40, 26, P['glass'], opacity=0.7)
    s.rect(56, 58, 32, 14, P['white'])
    s.circle(64, 65, 3, P['blackL'])
    s.circle(80, 65, 3, P['blackL'])
    for i in range(4):
        s.rect(52 + i * 10, 86, 8, 6, P['steel'], sw=0.6)
    s.rect(98, 60, 4, 20, P['steelD'])
    s.path('M14,60 Q14,14 48,14 Q82,14 82,40', sw=3)
    s.rect(6, 52, 16, 24, P['black'], rx=6)
    s.path('M82,40 V44', sw=1.5)
    s.path('M22,66 Q34,96 52,114', sw=1)
    return s

# ---------------------------------------------------------------------------------------
# Houses, 240 x 150


def house_base(comment):
    s = Svg(240, 150, comment)
    s.rect(0.5, 0.5, 239, 149, P['sky'], stroke=False)
    s.path('M14,22 Q14,15 21,15 Q24,9 31,11 Q37,8 40,14 Q46,14 46,20 Q46,23 42,23 H17 Q14,23 14,22 Z', '#ffffff', stroke=False)
    s.path('M180,18 Q180,13 185,13 Q188,8 194,10 Q199,8 201,13 Q206,13 206,17 Q206,19 203,19 H182 Q180,19 180,18 Z', '#ffffff', stroke=False)
    s.rect(0.5, 122, 239, 27.5, P['grass'], stroke=False)
    s.line('M0,122 H240', '#4a8a34')
    return s


def window(s, x, y, w, h, frame=P['white']):
    s.rect(x, y, w, h, P['glass'])
    s.line(f'M{x + w / 2},{y} V{y + h} M{x},{y + h / 2} H{x + w}', frame, sw=2)
    s.rect(x, y, w, h, 'none')
    s.path(f'M{x + 2},{y + 2} L{x + w / 2 - 2},{y + 2} L{x + 2},{y + h / 2 - 2} Z', P['glassL'], stroke=False)


def h1():
    s = house_base('an old wooden hut of logs with a pitched roof')
    s.rect(60, 64, 120, 62, P['wood'])
    for y in range(70, 126, 8):
        s.line(f'M60,{y} H180', P['woodD'])
    for x in (60, 180):
        for y in range(66, 126, 8):
            s.circle(x, y, 3, P['woodL'], sw=0.6)
    s.path('M48,68 L120,24 L192,68 Z', P['woodD'])
    s.path('M56,66 L120,30 L184,66', P['woodL'], stroke=False, opacity=0.4)
    s.rect(146, 30, 12, 22, P['brick'])
    s.path('M150,26 Q146,18 152,12 Q158,6 154,0', '#ffffff', sw=0, opacity=0.6)
    window(s, 76, 80, 28, 24)
    s.rect(128, 80, 30, 46, P['woodD'])
    s.circle(152, 104, 2, P['gold'])
    return s


def h2():
    s = house_base('a warm brick house with a red tiled roof and a chimney')
    s.rect(44, 60, 152, 66, P['brick'])
    for r, y in enumerate(range(66, 126, 7)):
        s.line(f'M44,{y} H196', P['brickL'], sw=0.8)
        off = 0 if r % 2 else 8
        for x in range(44 + off, 196, 16):
            s.line(f'M{x},{y} V{y + 7}', P['brickL'], sw=0.8)
    s.rect(44, 60, 152, 66, 'none')
    s.path('M32,64 L120,20 L208,64 Z', P['roof'])
    s.path('M44,60 L120,24 L150,38', P['roofL'], stroke=False, opacity=0.6)
    s.rect(160, 28, 14, 24, P['brick'])
    window(s, 60, 76, 32, 28)
    window(s, 148, 76, 32, 28)
    s.rect(104, 80, 32, 46, P['woodD'])
    s.rect(108, 84, 24, 14, P['glass'])
    s.circle(130, 104, 2, P['gold'])
    return s


def h3():
    s = house_base('a two-storey concrete cottage with a flat roof and a balcony')
    s.rect(40, 42, 160, 84, P['concrete'])
    s.line('M40,84 H200', P['concreteL'], sw=2)
    s.rect(34, 36, 172, 8, P['steelD'])
    for x in (56, 104, 152):
        window(s, x, 52, 32, 24)
    s.rect(96, 80, 48, 4, P['steel'])
    s.line('M98,84 V94 M106,84 V94 M114,84 V94 M122,84 V94 M130,84 V94 M138,84 V94', P['steelD'])
    s.line('M96,94 H144', P['steelD'], sw=2)
    window(s, 56, 92, 32, 24)
    window(s, 152, 92, 32, 24)
    s.rect(106, 96, 28, 30, P['woodD'])
    s.circle(128, 112, 2, P['gold'])
    return s


def h4():
    s = house_base('a large steel-clad building with rows of windows')
    s.rect(30, 26, 180, 100, P['steel'])
    s.rect(34, 30, 12, 92, P['steelL'], stroke=False)
    s.rect(26, 20, 188, 8, P['steelD'])
    for y in range(34, 100, 22):
        s.line(f'M30,{y + 18} H210', P['steelD'])
        for x in range(50, 200, 30):
            s.rect(x, y, 22, 14, P['glass'])
            s.path(f'M{x + 2},{y + 2} L{x + 10},{y + 2} L{x + 2},{y + 10} Z', P['glassL'], stroke=False)
    s.rect(100, 98, 40, 28, P['glass'])
    s.line('M120,98 V126')
    s.rect(96, 94, 48, 4, P['steelD'])
    return s


def h5():
    s = house_base('a huge monolithic villa with columns, a terrace and a pool')
    s.rect(14, 58, 212, 68, P['white'])
    s.rect(14, 58, 212, 68, P['cream'], stroke=False, opacity=0.5)
    s.rect(60, 30, 120, 30, P['white'])
    s.rect(8, 52, 224, 8, P['whiteD'])
    s.rect(54, 24, 132, 8, P['whiteD'])
    s.path('M96,24 L120,10 L144,24 Z', P['roof'])
    for x in (70, 98, 126, 154):
        window(s, x, 34, 16, 18)
    for x in range(30, 220, 24):
        if 100 < x < 140:
            continue
        window(s, x, 68, 14, 20)
    for x in (102, 114, 126, 138):
        s.rect(x - 3, 62, 6, 52, P['white'])
    s.rect(108, 90, 24, 36, P['woodD'])
    s.rect(20, 96, 70, 24, P['glass'], opacity=0.5)
    s.rect(150, 96, 70, 24, P['glass'], opacity=0.5)
    s.ellipse(120, 138, 40, 6, P['water'])
    s.ellipse(112, 137, 18, 2, P['waterL'], stroke=False)
    for x in (10, 224):
        s.rect(x - 2, 98, 4, 26, P['woodD'])
        s.circle(x, 94, 10, P['green'])
    return s


def realty():
    s = Svg(96, 32, 'a sale sign of the estate agent: a little house and a key')
    s.rect(2, 4, 92, 24, P['yellow'], rx=3)
    s.path('M10,24 V16 L18,9 L26,16 V24 Z', P['red'])
    s.rect(15, 18, 6, 6, P['woodD'])
    s.circle(40, 16, 6, P['gold'])
    s.circle(40, 16, 2, P['yellow'])
    s.path('M46,16 H86 M78,16 V21 M84,16 V22', sw=2.5)
    s.line('M46,16 H86 M78,16 V21 M84,16 V22', P['gold'], sw=1.2)
    return s


def arrow(left):
    s = Svg(32, 32, ('purple arrow pointing left: the previous item' if left
                     else 'purple arrow pointing right: the next item'))
    d = 'M28.5,12.5 H15.5 V5.5 L3.5,16 L15.5,26.5 V19.5 H28.5 Z' if left else \
        'M3.5,12.5 H16.5 V5.5 L28.5,16 L16.5,26.5 V19.5 H3.5 Z'
    hl = 'M27.5,13.5 H14.5 V8 L6,16 H27.5 Z' if left else 'M4.5,13.5 H17.5 V8 L26,16 H4.5 Z'
    s.add(f'<path d="{d}" fill="#8a3ab8"/>')
    s.add(f'<path d="{hl}" fill="#c890ec"/>')
    s.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="1" stroke-linejoin="miter"/>')
    return s


FURNITURE = [
    lambda: armchair(P['leather'], P['leatherL'], 'a brown leather armchair'),
    lambda: sofa(P['leather'], P['leatherL'], 'a brown leather sofa'),
    lambda: armchair(P['black'], P['blackL'], 'a black leather armchair'),
    lambda: sofa(P['black'], P['blackL'], 'a black leather sofa'),
    lambda: armchair(P['fabric'], P['fabricL'], 'a fabric armchair'),
    lambda: sofa(P['fabric2'], P['fabric2L'], 'a fabric sofa'),
    lambda: armchair(P['wine'], P['wineL'], 'a wine-red leather armchair'),
    chair, kitchen_table, tv_stand, small_table, chest, computer_desk, audio_stand, bed, cot,
    bookcase, hood, cupboard,
]

THINGS = [
    lambda: kettle(P['white'], P['whiteD'], 'an electric kettle'),
    lambda: fridge(P['white'], P['whiteD'], 'a tall white fridge with two doors'),
    lambda: tv(False),
    desk_lamp, floor_lamp,
    lambda: shower_cabin(False),
    lambda: washer(P['white'], 'a front-loading washing machine'),
    toaster, blender, iron, boombox,
    lambda: stove(P['white'], 'a white gas stove with an oven'),
    lambda: stove(P['steel'], 'a steel gas stove with a lit oven', glass=True),
    lambda: chandelier(False),
    lambda: washer(P['steelL'], 'a narrow washing machine', door=P['blue']),
    lambda: shower_cabin(True),
    music_centre, vcr, microwave,
    lambda: chandelier(True),
    camcorder,
    lambda: tv(True),
    lambda: fridge(P['steel'], P['steelL'], 'a steel fridge'),
    bathtub, pool, vacuum,
    lambda: kettle(P['red'], P['pink'], 'a red stove-top kettle with a whistle', electric=False),
    coffee_maker, hair_dryer, mobile, dishwasher, player,
]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
    pictures = os.path.join(root, 'pictures')
    icons = os.path.join(root, 'icons')
    assert len(FURNITURE) == 19 and len(THINGS) == 32

    def write(folder, name, svg):
        with open(os.path.join(folder, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg.text())

    for i, draw in enumerate(FURNITURE, 1):
        write(pictures, f'Furniture{i}', draw())
    for i, draw in enumerate(THINGS, 1):
        write(pictures, f'Thing{i}', draw())
    for i, draw in enumerate((h1, h2, h3, h4, h5), 1):
        write(pictures, f'H{i}', draw())
    write(pictures, 'Realty', realty())
    write(icons, 'Arrow6', arrow(True))
    write(icons, 'Arrow5', arrow(False))


if __name__ == '__main__':
    main()
