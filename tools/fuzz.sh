#!/usr/bin/env bash
# Runs every fuzz program of build/fuzz for FUZZ_SECONDS each (default 60), seeded from the shipped files the
# program's reader takes and with a dictionary of the words those files use. Each program keeps what it
# learns in build/fuzz/work/corpus/<program>/ for the next run. Fails when a program finds an input that
# crashes, trips a sanitizer or breaks a property; that input is kept in build/fuzz/work/findings/<program>/
# (replay it with `build/fuzz/fuzz/fuzz_<program> FILE`). FUZZ_ONLY=<program> runs one; FUZZ_JOBS=N runs N
# programs at once.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
bin=build/fuzz/fuzz
work=build/fuzz/work
only="${FUZZ_ONLY:-}"

# The shipped files (or folders of them) that seed each program.
seeds_of() {
    case "$1" in
        profile) echo fuzz/seeds/profile ;;
        save_document) echo fuzz/seeds/save ;;
        text_table) echo content/locales ;;
        csv) echo fuzz/seeds/csv content/locales ;;
        skeleton) echo content/skeletons ;;
        animator) echo content/animators ;;
        settings) echo content/settings.json ;;
        script) echo tests/fixtures/scripts ;;
        recording) echo fuzz/seeds/recording ;;
        svg_root) echo content/art/ui/hud content/art/r1/kitchen ;;
        content_restaurant) echo content/restaurants ;;
        content_menu) echo content/menus ;;
        content_levelscene) echo content/levelscenes ;;
        content_layout) echo content/layouts ;;
        content_upgrades) echo content/upgrades ;;
        content_resources) echo content/economy ;;
        content_assistants) echo content/assistants.json ;;
        content_map) echo content/map.json ;;
        content_quests) echo content/meta/quests.json ;;
        content_dailyrewards) echo content/meta/dailyrewards.json ;;
        content_achievements) echo content/meta/achievements.json ;;
        content_ads) echo content/ads.json ;;
        content_products) echo content/shop ;;
        content_tutorials_level) echo content/tutorials/levels.json ;;
        content_tutorials_map) echo content/tutorials/map.json ;;
        content_tutorial_look) echo content/tutorials/look.json ;;
        *) echo "fuzz: no seeds named for $1" >&2; return 1 ;;
    esac
}

# A libFuzzer dictionary: every quoted word and every bare word of the seeds, and the format's punctuation.
make_dictionary() {
    local seeds="$1" out="$2"
    {
        printf '%s\n' '"{"' '"}"' '"["' '"]"' '":"' '","' '"null"' '"true"' '"false"' '"-1"' '"1e309"' \
            '";"' '"#"' '"\\n"' '"\\\\"' '"#one"' '"#few"' '"#many"' '"#other"' '"{n}"' '"<svg"' '"viewBox"'
        find "$seeds" -type f -print0 | xargs -0 cat |
            grep -oE '"[A-Za-z_][A-Za-z0-9_#./-]{0,40}"|\b[A-Za-z_][A-Za-z0-9_-]{2,30}\b' |
            tr -d '"' | sort -u | sed 's/.*/"&"/'
    } >"$out"
}

programs=()
for path in "$bin"/fuzz_*; do
    [ -x "$path" ] || continue
    name="${path##*/fuzz_}"
    if [ -n "$only" ] && [ "$name" != "$only" ]; then continue; fi
    programs+=("$name")
done
if [ ${#programs[@]} -eq 0 ]; then
    echo "fuzz: no programs in $bin (build them with: make fuzz)" >&2
    exit 1
fi

# One program: seeds, dictionary, the run; its verdict goes to $work/logs/<program>.verdict.
fuzz_one() {
    local name="$1"
    local corpus="$work/corpus/$name" seeds="$work/seeds/$name" findings="$work/findings/$name"
    local log="$work/logs/$name.log" verdict="$work/logs/$name.verdict"
    mkdir -p "$corpus" "$findings" "$work/logs"
    rm -rf "$seeds" && mkdir -p "$seeds"
    for source in $(seeds_of "$name"); do
        if [ -d "$source" ]; then
            find "$source" -maxdepth 1 -type f -exec cp {} "$seeds/" \;
        else
            cp "$source" "$seeds/"
        fi
    done
    make_dictionary "$seeds" "$work/$name.dict"
    if "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
        -dict="$work/$name.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "$seeds" >"$log" 2>&1; then
        runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
        echo "fuzz: $name: $runs inputs in ${seconds}s, nothing found" | tee "$verdict"
    else
        {
            echo "fuzz: $name: FOUND a fault; the input is in $findings/ and the report in $log"
            grep -E 'ERROR|SUMMARY|property broken|runtime error' "$log" | head -5 || true
        } | tee "$verdict" >&2
        echo "FOUND" >>"$verdict"
    fi
}

# FUZZ_JOBS programs run at once (default 1: one after the other).
jobs_at_once="${FUZZ_JOBS:-1}"
mkdir -p "$work/logs"
for name in "${programs[@]}"; do
    rm -f "$work/logs/$name.verdict"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
        wait -n || true
    done
    fuzz_one "$name" &
done
wait

failed=()
for name in "${programs[@]}"; do
    if [ ! -f "$work/logs/$name.verdict" ] || grep -q '^FOUND$' "$work/logs/$name.verdict"; then
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: faults found by: ${failed[*]}" >&2
    exit 1
fi
