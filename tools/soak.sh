#!/usr/bin/env bash
# The soak: on one player's save, the good bot plays every restaurant the content has, in order, through the
# map and its windows as a player does, buying kitchen upgrades as it can afford them (the expert levels need
# them) (SOAK_LEVELS levels of each, 300 unless told, and at least its regular
# ones: the bonus levels follow the last regular one), with the address, leak and undefined-behaviour sanitizers
# (build/asan). Each restaurant runs in one process, which reports its resident memory for every block of a
# hundred levels. Fails on any sanitizer report, and when a restaurant's last block needs more than
# SOAK_GROWTH_MIB over its first.
set -euo pipefail
cd "$(dirname "$0")/.."

levels_each="${SOAK_LEVELS:-300}"
growth_limit="${SOAK_GROWTH_MIB:-24}"
zuzuvidi=build/asan/src/app/zuzuvidi
work="${SOAK_DIR:-build/asan/soak}"
if [ ! -x "$zuzuvidi" ]; then
    echo "soak: $zuzuvidi is missing (build it with: make PRESET=asan build)" >&2
    exit 1
fi
rm -rf "$work" && mkdir -p "$work/save"

# The sanitizers stop the run at their first report; a small quarantine keeps the resident size close to what
# the game itself holds.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=16:malloc_context_size=20"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

regular_levels() {
    python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["levels"]))' "$1"
}

status=0
total=0
for config in $(ls content/restaurants/*.json | sort -V); do
    restaurant=$(basename "$config" .json)
    count=$(regular_levels "$config")
    levels=$((count > levels_each ? count : levels_each))
    # The adventure is one run of its levels: a finished run starts again from the map's story window.
    if [ "$restaurant" = 4 ]; then
        levels=$count
    fi
    log="$work/restaurant$restaurant.log"
    if ! "$zuzuvidi" sim --data-dir "$work/save" --restaurant "$restaurant" --levels "1-$levels" --bot good \
        --upgrades thrifty --wait-lives --memory --format summary-csv >"$work/restaurant$restaurant.csv" 2>"$log"; then
        echo "soak: restaurant $restaurant: the run failed; the report is in $log" >&2
        grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5 >&2 || true
        status=1
        continue
    fi
    first=$(grep -oE 'max RSS [0-9.]+' "$log" | head -1 | grep -oE '[0-9.]+$')
    last=$(grep -oE 'max RSS [0-9.]+' "$log" | tail -1 | grep -oE '[0-9.]+$')
    wins=$(awk -F, 'NR > 1 { n += $4 } END { print n + 0 }' "$work/restaurant$restaurant.csv")
    total=$((total + levels))
    echo "soak: restaurant $restaurant: $levels levels ($count regular, $wins won), RSS first block $first MiB," \
        "last block $last MiB; no sanitizer report"
    if awk -v a="$first" -v b="$last" -v limit="$growth_limit" 'BEGIN { exit !(b - a > limit) }'; then
        echo "soak: restaurant $restaurant: memory grew by more than $growth_limit MiB" >&2
        status=1
    fi
done
echo "soak: $total levels played on one save"
exit "$status"
