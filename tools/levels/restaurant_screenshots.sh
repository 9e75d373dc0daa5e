#!/bin/sh
# Draws a mid-level moment (the good bot playing: 12 seconds into a first level, which is short, 30 into the
# others) of the first, middle and last regular levels
# of restaurants 2 and 3 at 1280x720 and 2400x1080 into docs/screenshots/restaurant<N>-level<L>-<size>.png.
# Run from the source tree after building: sh tools/levels/restaurant_screenshots.sh [path to zuzuvidi]
set -e
zuzuvidi=${1:-build/release/src/app/zuzuvidi}
for shot in "2 1" "2 25" "2 50" "3 1" "3 35" "3 70"; do
    set -- $shot
    for size in 1280x720 2400x1080; do
        at=30
        [ "$2" = 1 ] && at=12
        "$zuzuvidi" screenshot --restaurant "$1" --level "$2" --at "$at" --bot good --size "$size" \
            --out "docs/screenshots/restaurant$1-level$(printf %02d "$2")-$size.png" > /dev/null 2>&1
    done
done
