#!/usr/bin/env bash
# Start-up time, peak memory and input-to-screen latency of the real window,
# measured on one virtual X display:
#   - exec to first painted frame, plompwissel against a bare Qt window of the
#     same size (bare_window), median of alternating runs; goal: ratio <= 1.15;
#     and against the same window with one line of text (bare_label_window)
#   - peak resident memory of the same; goal: ratio <= 1.10
#   - input event to the repainted board for a move, a take-back, "go" at
#     N = 10 and a replay step; goal: under 16 ms each
#   - a move with the move values shown at N = 10, on the page's
#     WebAssembly; goal: 10 ms (the native figure is bench_solve's); and in
#     Chromium, the first move of ten fresh sessions and the moves after it
#   - and, when the page is built: its size, navigation to its first painted
#     board against the desktop's and a bare canvas page's (and to the first
#     compositor frame that shows it, median of five rounds of alternating
#     loads; goal: ratio <= 1.15), the N = 10 search in WebAssembly, and
#     Lighthouse's mobile audit of it served over http
# Usage: bench/measure.sh [BUILD_DIR] [RUNS]   (after ./scripts/test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/checked}
runs=${2:-15}
if [ -z "${MEASURE_INSIDE_X:-}" ]; then
    MEASURE_INSIDE_X=1 exec "$root/tests/desktop/with_xvfb.sh" "$0" "$build" "$runs"
fi
unset QT_QPA_PLATFORM
app=$build/app/plompwissel
bare=$build/bench/bare_window
label=$build/bench/bare_label_window
xmeasure=$build/bench/xmeasure

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
figure() { awk -v name="$1" '$1 == name {print $2}'; }

# One warm-up run each, so that all find the font caches warm.
for program in "$app" "$bare" "$label"; do "$xmeasure" startup "$program" >/dev/null 2>&1; done
declare -A frames rss
for _ in $(seq 1 "$runs"); do
    for program in "$app" "$bare" "$label"; do
        out=$("$xmeasure" startup "$program" 2>/dev/null)
        frames[$program]+="$(figure first_frame_ms <<<"$out") "
        rss[$program]+="$(figure peak_rss_kib <<<"$out") "
    done
done
med() { tr ' ' '\n' <<<"$1" | grep . | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
af=$(med "${frames[$app]}") bf=$(med "${frames[$bare]}") lf=$(med "${frames[$label]}")
ar=$(med "${rss[$app]}") br=$(med "${rss[$bare]}") lr=$(med "${rss[$label]}")
echo "medians of $runs alternating runs"
echo "exec to first frame: plompwissel $af ms, bare window $bf ms, bare window with one label $lf ms"
echo "  ratio to the bare window $(ratio "$af" "$bf") (goal <= 1.15), to the one with a label $(ratio "$af" "$lf")"
echo "peak RSS:            plompwissel $ar KiB, bare window $br KiB, bare window with one label $lr KiB"
echo "  ratio to the bare window $(ratio "$ar" "$br") (goal <= 1.10), to the one with a label $(ratio "$ar" "$lr")"
echo "input to repainted board (goal < 16 ms):"
"$xmeasure" latency "$app" 2>/dev/null | sed 's/^/  /'

# The page, when it is built (./scripts/web), beside these figures: what it
# loads, navigation start to its first painted board against the desktop's
# exec to first frame, and the whole N = 10 search in WebAssembly against
# the native one.
if [ -f "$root/build/web/index.html" ]; then
    echo "the page in headless Chromium:"
    (cd "$root/bench/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    web=$(cd "$root/bench/web" && node measure.mjs "$root/build/web/index.html" "$root/build/page/engine-for-tests.cjs" "$runs")
    sed 's/^page /  /' <<<"$web"
    pm=$(awk '$2 == "navigation_to_board_ms" {print $3}' <<<"$web")
    bare_page=$(awk '$2 == "navigation_to_board_ms" {gsub(/\)/, "", $NF); print $NF}' <<<"$web")
    echo "  ratio to the desktop's exec to first frame $(ratio "$pm" "$af") (goal <= 1.0)," \
        "to the bare canvas page $(ratio "$pm" "$bare_page") (goal <= 1.2)"
    echo "  navigation to the first compositor frame that shows the board, against a bare page painting the same canvas:"
    (cd "$root/bench/web" && node first_board.mjs "$root/build/web/index.html" 11 5) | sed 's/^page /  /; s/^/  /'

    wasm=$(awk '$2 == "solve_all_10_us" {print $3}' <<<"$web")
    native=$("$build/bench/bench_solve" --benchmark_filter='BM_SolveAll/10$' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_time_unit=us 2>/dev/null |
        awk '$1 == "BM_SolveAll/10_median" {print $2}')
    echo "  N = 10 whole search: WebAssembly $wasm us, native $native us, ratio $(ratio "$wasm" "$native") (goal <= 2.0)"
    (cd "$root/bench/web" && node values.mjs "$root/build/page/engine-for-tests.cjs") | sed 's/^page /  /'
    (cd "$root/bench/web" && node first_move.mjs "$root/build/page/test-site/index.html" 10 20) | sed 's/^/  /'
    echo "  the same with the record of the moves open:"
    (cd "$root/bench/web" && node first_move.mjs "$root/build/page/test-site/index.html" 10 20 record) | sed 's/^/    /'
    slowest=$("$build/bench/bench_solve" --benchmark_filter='BM_ValuesAfterMove/10$' 2>/dev/null |
        sed -n 's/.*slowest_ms=\([0-9.]*\).*/\1/p')
    echo "  the same natively: the slowest of the values after a move $slowest ms (goal <= 5 ms)"
    echo "  machine load before Lighthouse: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes)"
    (cd "$root/bench/web" && node lighthouse.mjs "$root/build/web" 3) | sed 's/^/  /'
fi
