#!/usr/bin/env bash
# The keyboard focus comes back to the main window whenever a dialog closes, so
# that the next shortcut works without a click; once under a window manager
# (openbox) and once without one. The program is laid out as installed, with a
# fresh home holding a Pictures folder: its save dialog starts in Pictures/ちず,
# not in the hidden per-user data folder. After one click at the start, every
# step is a key: save (Ctrl+A, a bare name), save again over it answering the
# overwrite question, open and cancel (Ctrl+O, Escape), the full view (F2, its
# hint, a click), and a last Ctrl+A. After each dialog the main window must be
# the focused (and, under openbox, the active) window.
# Usage: dialog_focus.sh path/to/potemachi openbox|none [path/to/userstamp.dat]
set -euo pipefail
program=$1
wm=${2:-none}
template=${3:-$(dirname "$0")/../../art/userstamp.dat}
. "$(dirname "$0")/installed.sh"
fail() {
    echo "FAIL ($wm): $*"
    [ -f "$work/log" ] && cat "$work/log"
    [ -n "$wm_pid" ] && { kill -0 "$wm_pid" 2>/dev/null || echo "openbox has ended: $(cat "$work/wm.log")"; }
    shot "fail"
    exit 1
}
shot() { [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$wm-$1.png" || true; }

if [ "$wm" = openbox ] && ! command -v openbox >/dev/null; then
    echo "openbox is not installed"; exit 77
fi

installed_layout "$program" "$template"
mkdir -p "$HOME/Pictures"
export LANG=ja_JP.UTF-8
maps=$HOME/Pictures/ちず

start_xvfb
if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "openbox did not start: $(cat "$work/wm.log")"
fi

"$work/usr/bin/potemachi" >"$work/log" 2>&1 &
app_pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" --name "ぽてまち" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "the main window did not come"
if [ "$wm" = openbox ]; then
    # Managed: the window manager has framed it.
    for _ in $(seq 50); do xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break; sleep 0.1; done
fi
sleep 1
menu=$(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 554 ))

# The program's visible windows other than the main window.
others() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -v "^$win\$" || true; }
# The smallest of them: a question over a dialog.
smallest_other() {
    local w best="" area min=""
    for w in $(others); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        area=$((WIDTH * HEIGHT))
        if [ -z "$min" ] || [ "$area" -lt "$min" ]; then min=$area; best=$w; fi
    done
    echo "$best"
}
wait_dialog() {
    for _ in $(seq 50); do [ -n "$(others)" ] && { sleep 0.5; return 0; }; sleep 0.1; done
    fail "no dialog came for $1"
}
wait_closed() {
    for _ in $(seq 50); do [ -z "$(others)" ] && return 0; sleep 0.1; done
    fail "the dialog of $1 stayed open"
}
# The main window has the keyboard focus (and is the active window under a
# window manager), within a second of the dialog closing.
focused_main() {
    local f a
    for _ in $(seq 20); do
        f=$(xdotool getwindowfocus 2>/dev/null || true)
        a=$win
        [ "$wm" = openbox ] && a=$(xdotool getactivewindow 2>/dev/null || true)
        [ "$f" = "$win" ] && [ "$a" = "$win" ] && return 0
        sleep 0.1
    done
    shot "after-$1"
    fail "after $1 the focus is on window ${f:-none} (active ${a:-none}), not the main window $win"
}

# Clicks at the start until the main window has the focus; keys alone from here on.
for _ in 1 2 3; do
    xdotool mousemove --window "$win" $((78 + 300)) $((menu + 200)) click 1
    sleep 1
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$win" ] &&
        { [ "$wm" = none ] || [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$win" ]; } && break
done
focused_main "the start"

# Save with a bare name: the dialog starts among the pictures.
xdotool key ctrl+a
wait_dialog "the first save"
shot save-dialog
xdotool type --delay 20 "a"
xdotool key Return
for _ in $(seq 50); do [ -s "$maps/a.bmp" ] && break; sleep 0.1; done
[ -s "$maps/a.bmp" ] || fail "a.bmp is not in $maps: $(cd "$HOME" && find . -name 'a.bmp')"
wait_closed "the first save"
focused_main "the first save"

# The same name again: the overwrite question, answered with a click on はい
# (its left button). Whether a window manager gives the focus back after two
# windows close at once is a race; a few rounds give it every chance to lose.
overwrite() {
    local before question
    before=$(stat -c %Y.%s "$maps/a.bmp")
    sleep 1.1
    xdotool key ctrl+a
    wait_dialog "save $1"
    xdotool type --delay 20 "a"
    xdotool key Return
    sleep 1
    shot "overwrite-question-$1"
    question=$(smallest_other)
    eval "$(xdotool getwindowgeometry --shell "$question")"
    xdotool mousemove --window "$question" 70 $((HEIGHT - 22)) click 1
    for _ in $(seq 50); do [ "$(stat -c %Y.%s "$maps/a.bmp")" != "$before" ] && break; sleep 0.1; done
    [ "$(stat -c %Y.%s "$maps/a.bmp")" != "$before" ] || fail "overwrite $1 did not save"
    wait_closed "the overwrite question $1"
    focused_main "the overwrite question $1"
}
for round in 1 2 3 4; do overwrite "$round"; done

# Open, cancelled.
xdotool key ctrl+o
wait_dialog "open"
xdotool key Escape
wait_closed "open"
focused_main "the cancelled open"

# The full view: its hint (a message box), then the view, clicked away.
xdotool key F2
wait_dialog "the full view's hint"
xdotool key Return
sleep 1
xdotool mousemove 640 512 click 1
wait_closed "the full view"
focused_main "the full view"

# And one more shortcut works without a click.
xdotool key ctrl+a
wait_dialog "the last save"
xdotool key Escape
wait_closed "the last save"
focused_main "the last save"
echo "focus back on the main window after every dialog ($wm); maps saved in $maps"
