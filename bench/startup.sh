#!/usr/bin/env bash
# Time from process start to the first frame of the home page, side by side with a minimal
# Qt Widgets program started the same way. Prints medians and, last, their ratio (target:
# <= 1.5). --quick: three runs each, no build (the programs must be built), for the test
# command. QUILLBOX_BIN_DIR: where the programs are (default build/bin).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
if [ "$quick" = 1 ]; then runs=3; else runs="${RUNS:-15}"; fi
bin="${QUILLBOX_BIN_DIR:-$root/build/bin}"
# A start that takes longer than this has hung: the script stops instead of waiting.
limit=60
[ "$quick" = 1 ] || "$root/scripts/build" --target Quillbox minimal_widgets_startup >/dev/null

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$home" XDG_CONFIG_HOME="$home/.config"
export QUILLBOX_QUIT_AFTER_HOME_PAGE=1

run_once() {
    if ! timeout "$limit" "$@" >/dev/null 2>&1; then
        echo "startup.sh: $* failed or did not end within $limit s" >&2
        return 1
    fi
}

median_ms() {
    local samples=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        run_once "$@" || return 1
        end=$(date +%s%N)
        samples+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${samples[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

run_once "$bin/Quillbox" # first start seeds the documents folder
quillbox=$(median_ms "$bin/Quillbox")
minimal=$(median_ms "$bin/minimal_widgets_startup")
echo "Quillbox start to home page: ${quillbox} ms (median of $runs)"
echo "Minimal Qt Widgets program:  ${minimal} ms (median of $runs)"
awk -v q="$quillbox" -v m="$minimal" 'BEGIN {printf "ratio: %.2f\n", q / m}'
