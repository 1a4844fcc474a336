#!/usr/bin/env bash
# A closed game on a small disk that is nearly full, or full to the last byte, starts, plays and tells the player that
# it cannot save. A size limit on files cannot show this: it still lets new files be made.
# Usage: full_disk_test.sh BUILD_FOLDER
set -euo pipefail
skipped=77

if [[ $1 != --inside ]]; then
    # A disk of its own needs a mount namespace: as root, or as a user mapped to root in a namespace of its own.
    namespace=(unshare --mount)
    ((EUID == 0)) || namespace=(unshare --user --map-root-user --mount)
    "${namespace[@]}" true 2>/dev/null || {
        echo "No mount namespace here: skipped."
        exit $skipped
    }
    exec "${namespace[@]}" "$0" --inside "$(realpath "$1")"
fi
bin=$(realpath "$2")
disk=$(mktemp -d)
trap 'umount "$disk"; rmdir "$disk"' EXIT
mount -t tmpfs -o size=1m tmpfs "$disk"
data=$disk/data
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The game's answers to a script, one line each.
play() { "$bin/zentiq-drive" --data-dir "$data" --now "2026-03-04 10:00:00" 2>"$disk/log"; }

printf 'pref TutorialState 100\nwait 5\nscene Game\nwait 3\n' | play >/dev/null || fail "the first launch: $(tail -1 "$disk/log")"

# Leaves that much room on the disk.
fill() {
    local avail
    avail=$(df --output=avail -B1 "$disk" | tail -1)
    fallocate -l $((avail - $1 * 1024)) "$disk/filler"
}

for room in 36 0; do
    fill $room
    answers=$(printf 'wait 5\nstate\ntap onBtnOk\nscene Game\nwait 3\nboard 1 0 0 0 0\nstate\npress 0 0\nmove 0 2\nrelease\nwait 3\nstate\n' |
        play) || fail "with $room KiB left the game must start: $(tail -1 "$disk/log")"
    home=$(sed -n 2p <<<"$answers")
    [[ $home == *'"scene":"Home"'* && $home == *'"NOT SAVED"'* ]] ||
        fail "with $room KiB left Home must tell that nothing is saved: $home"
    before=$(sed -n 7p <<<"$answers" | grep -o '"board":\[[^]]*\]')
    after=$(sed -n 12p <<<"$answers" | grep -o '"board":\[[^]]*\]')
    [[ -n $before && $before != "$after" ]] || fail "with $room KiB left a move must be played: $before, then $after"
    rm "$disk/filler"
done
for journal in db.sqlite-shm preferences.sqlite preferences.sqlite-shm; do
    [[ ! -e $data/$journal ]] || fail "$journal was left behind"
done
echo "On a full disk the game starts, plays and tells that it cannot save."
