#!/usr/bin/env bash
# Time from process start to the first frame of the home page, side by side with a minimal
# Qt Widgets program started the same way. Prints medians and their ratio (target: <= 1.5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${RUNS:-15}"
"$root/scripts/build" --target Quillbox minimal_widgets_startup >/dev/null

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$home" XDG_CONFIG_HOME="$home/.config"
export QUILLBOX_QUIT_AFTER_HOME_PAGE=1

median_ms() {
    local samples=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        samples+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${samples[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

"$root/build/bin/Quillbox" >/dev/null 2>&1 # first start seeds the documents folder
quillbox=$(median_ms "$root/build/bin/Quillbox")
minimal=$(median_ms "$root/build/bin/minimal_widgets_startup")
echo "Quillbox start to home page: ${quillbox} ms (median of $runs)"
echo "Minimal Qt Widgets program:  ${minimal} ms (median of $runs)"
awk -v q="$quillbox" -v m="$minimal" 'BEGIN {printf "ratio: %.2f\n", q / m}'
