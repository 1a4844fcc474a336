#!/usr/bin/env bash
# Plays the real program in a real window: the box that says it cannot start, a click, a resize, hiding and showing
# the window, a drag on the board, links handed to the desktop, and SIGTERM.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
# No desktop: the link opener hands links to $BROWSER, which notes them.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
export BROWSER=$work/browser
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$BROWSER"
chmod +x "$BROWSER"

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
settings=$(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'where onBtnSettingsClick' | field pixel)
# Rate Us and the privacy policy.
rate=$(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'tap onBtnSettingsClick' 'wait 2' 'where onSettingsItemClick#6' | field pixel)
policy=$(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' 'tap onBtnSettingsClick' 'wait 2' 'where onSettingsItemClick#11' | field pixel)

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
boxed() { xdotool search --onlyvisible --name '^Zentiq cannot start$' >/dev/null || ! kill -0 "$second" 2>/dev/null; }
eventually boxed
kill -0 "$second" 2>/dev/null || fail "no box opened: $(cat "$work/message")"
xdotool key --window "$(xdotool search --onlyvisible --name '^Zentiq cannot start$' | head -n 1)" Return
status=0
wait "$second" || status=$?
[[ $status != 0 && $(wc -l <"$work/message") == 1 ]] || fail "a second copy must give one line and an error status"

# On a display without the fonts that the box is drawn with, the line is followed by why no box came.
Xvfb -displayfd 3 -fp built-ins -screen 0 640x480x24 -nolisten tcp 3>"$work/bare" 2>/dev/null &
eventually test -s "$work/bare"
! DISPLAY=:$(cat "$work/bare") "$bin/zentiq" --data-dir "$work/data" 2>"$work/message" || fail "a second copy must fail"
[[ $(wc -l <"$work/message") == 2 ]] && tail -n 1 "$work/message" | grep -q 'No box could show this (.' ||
    fail "without a box, expected the line and why: $(cat "$work/message")"

# At this size the display is shown at a third, with a bar of 120 pixels on either side.
xdotool windowsize --sync "$window" 600 640
point() { xdotool mousemove --window "$window" $((120 + ${1% *} / 3)) $((${1#* } / 3)); }

# Hidden and shown again, the window is drawn again, and the game plays on.
shows() { [[ $(import -window "$window" -gravity center -crop 1x1+0+0 -depth 8 txt:- | tail -n 1) != *'#000000'* ]]; }
eventually shows
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
eventually shows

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

# The links of the settings reach the desktop's opener. Tried a few times, as the settings may still be sliding in.
opened() { grep -qs store "$work/opened" && grep -qs privacy "$work/opened"; }
refused() { grep -q 'no xdg-open' "$work/log"; }
point "$settings"
xdotool click 1
for _ in 1 2 3 4; do
    for link in "$rate" "$policy"; do
        sleep 1.5
        point "$link"
        xdotool click 1
    done
    sleep 1
    if opened || refused; then break; fi
done
opened || fail "the links did not reach the browser: $(grep 'no xdg-open' "$work/log")"

kill -TERM "$game"
wait "$game" || fail "SIGTERM must end the game with status 0"
[[ $(drive 'wait 2' 'tap OnBtnPlayClick' 'wait 2' state | field board) == '[0, 4, '* ]] || fail "the merge was not played or not saved"
! grep -i exception "$work/log" || fail "an exception was logged"
echo "The window took a click, a resize, hiding and a drag, opened links, and saved on SIGTERM."
