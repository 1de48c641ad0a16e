#!/bin/sh
# Draws the pictures of the styles folder for the classic look with ImageMagick: the
# title band (title3.gif) and the desktop wallpaper (w95.gif). They are drawn at twice
# their size on screen, so they stay sharp on high-density screens.
# Usage: make-styles.sh [output folder]   (default: data/styles of the project)
set -e
out=${1:-$(dirname "$0")/../../data/styles}
mkdir -p "$out"

# Title band, 665 x 27: a silver band with the game's computer at the left and grooves
# on both sides of the title.
grooves=""
for y in 14 20 26 32 38; do
    for span in "64 652" "980 1220"; do
        set -- $span
        grooves="$grooves fill #8c887e rectangle $1,$y $2,$y fill #ffffff rectangle $1,$((y + 1)) $2,$((y + 1))"
    done
done
convert -size 1330x54 gradient:'#f2f0ea'-'#c6c2b8' \
    -draw "$grooves" \
    -draw "fill #ffffff rectangle 0,0 1329,1 fill #808080 rectangle 0,52 1329,53" \
    -draw "stroke #202020 stroke-width 2
           fill #d8d0b4 rectangle 17,7 51,33
           fill #1f8c8c rectangle 23,12 45,28
           fill #b8b094 rectangle 28,33 40,39
           fill #d8d0b4 rectangle 15,39 53,47" \
    -draw "fill #44b6b6 polygon 24,13 44,13 24,22 fill #30d040 rectangle 44,42 48,44" \
    +dither -colors 64 "$out/title3.gif"

# Wallpaper, 659 x 489: a light teal, lighter towards the middle, with the game's computer
# drawn faintly in the middle. Its edges, where the menu's captions stand, stay light enough
# for their dark blue text to read at 4.5:1 and more.
convert -size 1318x978 radial-gradient:'#84d4d4'-'#4cb8b8' \
    -draw "stroke #5cc2c2 stroke-width 8 fill none
           roundrectangle 519,339 799,539 16,16
           roundrectangle 549,369 769,509 6,6
           roundrectangle 569,579 749,603 8,8" \
    -draw "fill #5cc2c2 rectangle 639,539 679,579 polygon 557,377 761,377 557,467" \
    +dither -colors 256 "$out/w95.gif"

# The other looks' title bands, 665 x 27: XP, a glossy sky-blue band with a light top edge
# and a dark blue rule below (title2.gif), light enough behind the title that its navy
# text reads at 4.5:1 and more; Unix, a pale band with a dark thin rule below (title1.gif).
convert -size 1330x25 gradient:'#c4e0ff'-'#8cc2ff' -size 1330x29 gradient:'#74b0fa'-'#5898ee' -append \
    -draw "fill #eef7ff rectangle 0,0 1329,2 fill #1c56c0 rectangle 0,50 1329,53" \
    -draw "stroke #082a70 stroke-width 2 fill #c8d8f0 rectangle 17,7 51,33
           fill #2a6ad0 rectangle 23,12 45,28 fill #c8d8f0 rectangle 15,39 53,47" \
    +dither -colors 64 "$out/title2.gif"
convert -size 1330x54 gradient:'#f6f6f0'-'#dcdcd2' \
    -draw "fill #003435 rectangle 0,50 1329,53" \
    -draw "stroke #003435 stroke-width 2 fill #eeeee6 rectangle 17,7 51,33
           fill #2e5e5f rectangle 23,12 45,28 fill #eeeee6 rectangle 15,39 53,47" \
    +dither -colors 64 "$out/title1.gif"

# The other systems' wallpapers, 659 x 489 drawn at twice the size: abstract colour
# fields of our own, each with a few soft shapes.
wall() {   # name, gradient, shapes
    convert -size 1318x978 "$2" -draw "$3" -blur 0x6 -quality 88 "$out/$1"
}
# Light fields where the look writes the menu's captions in a dark colour, dark ones where
# it writes them light; the captions stand in columns along the left and right edges and at
# the bottom left, and read there at 4.5:1 and more.
wall w98.jpg gradient:'#aadede'-'#74c0c6' \
    "fill #c0eaea ellipse 960,700 360,200 0,360 fill #94ccd0 ellipse 300,260 260,160 0,360"
wall wNT.jpg gradient:'#d0d6e8'-'#a8b4d0' \
    "fill #dfe4f0 rectangle 360,200 700,540 fill #b4bed6 rectangle 640,360 1000,760"
# XP: a deep blue sky over a dark green hill, the sky lighter and a few soft clouds in the
# middle, away from the captions.
convert -size 1318x978 gradient:'#0a3088'-'#1a48a4' \
    \( -size 1318x978 xc:none -draw "fill #3a70c8 ellipse 659,360 300,260 0,360" -blur 0x60 \) -composite \
    \( -size 1318x978 xc:none -draw "fill #e8f0ff ellipse 560,200 130,44 0,360 ellipse 640,176 90,44 0,360
        ellipse 820,330 150,48 0,360 ellipse 900,306 90,40 0,360" -blur 0x14 \) -composite \
    -draw "fill #1a5418 ellipse 659,1060 1100,420 0,360" \
    \( -size 1318x978 xc:none -draw "fill #2e7a26 ellipse 659,720 300,90 0,360" -blur 0x30 \) -composite \
    -blur 0x6 -quality 88 "$out/wXP.jpg"
wall wLonghorn.jpg gradient:'#dceaff'-'#86b4ec' \
    "fill #a8ccf4 ellipse 659,1100 900,500 0,360 fill #c4dcfa ellipse 659,1180 700,360 0,360"
wall Linux.jpg gradient:'#ecece6'-'#b4b4ac' \
    "fill #d8d8d0 ellipse 659,489 300,300 0,360 fill #c8c8c0 ellipse 659,489 220,220 0,360
     fill #b8b8b0 ellipse 659,489 140,140 0,360"
wall OpenBSD.jpg gradient:'#f0dc70'-'#c8a030' \
    "fill #f8e888 ellipse 659,489 260,200 0,360 fill #302000 ellipse 600,440 24,24 0,360
     fill #302000 ellipse 718,440 24,24 0,360"
