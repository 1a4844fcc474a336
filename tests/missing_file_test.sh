#!/usr/bin/env bash
# A copy of the game with one packaged picture taken away refuses to start, in one line, and writes nothing.
# Usage: missing_file_test.sh BUILD_FOLDER
set -euo pipefail
bin=$1
# Beside the build, so that the program can be linked rather than copied.
work=$(mktemp -d "$bin/missing.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

ln "$bin/zentiq-drive" "$work/" 2>/dev/null || cp "$bin/zentiq-drive" "$work/"
cp -rL "$bin/assets" "$work/assets"
run() { echo state | "$work/zentiq-drive" --data-dir "$work/$1" >/dev/null 2>"$work/message"; }

run whole || fail "the whole copy must start: $(cat "$work/message")"

rm "$work/assets/art/items/diamond.svg"
! run broken || fail "a missing picture must give an error status"
[[ $(wc -l <"$work/message") == 1 ]] || fail "expected one line, got: $(cat "$work/message")"
grep -q "Missing game file .*diamond.svg" "$work/message" || fail "the line must name the file: $(cat "$work/message")"
[[ ! -e $work/broken ]] || fail "nothing may be written"
echo "A missing packaged file stops the game before it starts."
