#!/bin/bash
# Renders the mode cards' pictures into data/pictures/: a level seen from its vantage point by day, in
# the snow and at night, through the game's own renderer (needs a build and xvfb-run).
#   tools/ui-art/mode-cards.sh [build/release]
set -euo pipefail
build=${1:-build/release}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r data "$tmp/data"
mkdir -p data/pictures
# mode:level index[:metres short of the targets:lens degrees], each chosen for a view that says what the mode is
# about; the snow card stands near the herd with a longer lens, as the vantage point sees mostly bare snow
for card in day:0 snow:0:35:32 night:1; do
    IFS=: read -r mode level closer fov <<<"$card"
    python3 tools/level-gen/levelgen.py --data "$tmp/data" --no-models --only "$level" --preview "$level" \
        --mode "$mode" >/dev/null
    if [ -n "$closer" ]; then python3 tools/ui-art/card_view.py "$tmp/data" "$level" "$closer" "$fov"; fi
    xvfb-run -a -s '-screen 0 1280x720x24' "$build/ridgeline" --data-dir "$tmp/data" --save-dir "$tmp/save" \
        --scene LevelPreview --screenshot "$tmp/$mode.png" --after 2
    python3 tools/ui-art/halve.py "$tmp/$mode.png" "data/pictures/mode-$mode.png"
    echo "data/pictures/mode-$mode.png"
done
