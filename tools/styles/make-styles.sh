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

# Wallpaper, 659 x 489: deep teal, lighter towards the middle, with the game's computer
# drawn faintly in the middle.
convert -size 1318x978 radial-gradient:'#1c9c9c'-'#006c6c' \
    -draw "stroke #0e8a8a stroke-width 8 fill none
           roundrectangle 519,339 799,539 16,16
           roundrectangle 549,369 769,509 6,6
           roundrectangle 569,579 749,603 8,8" \
    -draw "fill #0e8a8a rectangle 639,539 679,579 polygon 557,377 761,377 557,467" \
    +dither -colors 256 "$out/w95.gif"
