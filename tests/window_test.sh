#!/usr/bin/env bash
# Plays the real program in a real window: a click, a resize, a drag on the board, and SIGTERM.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Polls, because a loaded machine may take any time over a frame.
eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.2
    done
    fail "$*"
}

drive() { printf '%s\n' "$@" | "$bin/zentiq-drive" --data-dir "$work/data" --seed 1 2>/dev/null | tail -n 1; }
field() { python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$1"; }
refuses() { ! "$@" 2>"$work/message" && [[ $(wc -l <"$work/message") == 1 ]]; }

refuses env -u DISPLAY "$bin/zentiq" --data-dir "$work/data" || fail "no display must give one line and an error status"

# The driver finds where things are, in display pixels, and leaves a board with two equal blocks side by side.
drive 'pref TutorialState 100' 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'board 3 3 1 2 4' >/dev/null
play=$(drive 'wait 2' 'where OnBtnPlayClick' | field pixel)
from=$(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'where 0 0' | field pixel)
to=$(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'where 0 1' | field pixel)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$bin/zentiq" --data-dir "$work/data" 2>"$work/log" &
game=$!
eventually xdotool search --onlyvisible --name '^Zentiq$' >/dev/null
window=$(xdotool search --onlyvisible --name '^Zentiq$')
# A second copy tells a player who has no terminal in a box as well, and ends once it is dismissed.
"$bin/zentiq" --data-dir "$work/data" 2>"$work/message" &
second=$!
eventually xdotool search --onlyvisible --name '^Zentiq cannot start$' >/dev/null
xdotool key --window "$(xdotool search --onlyvisible --name '^Zentiq cannot start$' | head -n 1)" Return
status=0
wait "$second" || status=$?
[[ $status != 0 && $(wc -l <"$work/message") == 1 ]] || fail "a second copy must give one line and an error status"

# At this size the display is shown at a third, with a bar of 120 pixels on either side.
xdotool windowsize --sync "$window" 600 640
point() { xdotool mousemove --window "$window" $((120 + ${1% *} / 3)) $((${1#* } / 3)); }

# Tried a few times: the first attempts may come while the splash is still up, and later ones find nothing to do.
for _ in 1 2 3 4; do
    sleep 1.5
    point "$play"
    xdotool click 1
    sleep 1.5
    point "$from"
    xdotool mousedown 1 sleep 0.2
    point "$to"
    xdotool sleep 0.3 mouseup 1
done

kill -TERM "$game"
wait "$game" || fail "SIGTERM must end the game with status 0"
[[ $(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' state | field board) == '[0, 4, '* ]] || fail "the merge was not played or not saved"
! grep -i exception "$work/log" || fail "an exception was logged"
echo "The window took a click, a resize and a drag, and saved on SIGTERM."
