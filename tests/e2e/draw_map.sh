#!/usr/bin/env bash
# A child's day on a virtual X screen, with the program laid out as installed (a
# read-only prefix with its template list) and a fresh home: draw a road, a railway
# and a river, place stamps from both sheets at two scales, save through the real
# file dialog, quit answering the exit question, start again, open the map and
# compare the canvas with the screenshot taken before quitting. Nothing may be
# written next to the executable; the lists go to the per-user folder.
# Usage: draw_map.sh path/to/potemachi [path/to/userstamp.dat]
set -euo pipefail
program=$1
template=${2:-$(dirname "$0")/../../art/userstamp.dat}
. "$(dirname "$0")/installed.sh"
installed_layout "$program" "$template"
mkdir -p "$work/maps"
(cd "$work/usr" && find . | sort) >"$work/before"
userdir=$XDG_DATA_HOME/potemachi

start_xvfb

win=""
menu=0
start() { start_main_window "$work/usr/bin/potemachi"; }
# Pointer positions are in the client area: the palette at 0, the canvas from x 78.
at() { xdotool mousemove --window "$win" "$1" $((menu + $2)); sleep 0.05; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.3; }
tool() { click $((36 * ($1 % 2) + 18)) $((36 * ($1 / 2) + 18)); }
# A stroke on the canvas in canvas coordinates, through the given points.
stroke() {
    at $((78 + $1)) "$2"; xdotool mousedown 1; shift 2
    while [ $# -ge 2 ]; do
        for i in 1 2 3 4 5; do at $((78 + $1)) "$2"; done
        shift 2
    done
    xdotool mouseup 1; sleep 0.3
}
focus_main() { xdotool windowfocus --sync "$win"; sleep 0.2; }
wait_window() {
    for _ in $(seq 50); do xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^$win\$" && return 0; sleep 0.1; done
    return 1
}
dialog_type() {
    sleep 0.8
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
}
# The visible canvas right of the stamp window, with the pointer parked off it.
canvas_shot() {
    xdotool mousemove --window "$win" 5 5; sleep 0.5
    local g x y
    g=$(xdotool getwindowgeometry "$win")
    x=$(echo "$g" | awk '/Position/ {split($2, p, ","); print p[1]}')
    y=$(echo "$g" | awk '/Position/ {split($2, p, ","); print p[2]}')
    import -window root -crop "560x420+$((x + 160))+$((y + menu + 10))" +repage "$1"
}

start
[ -f "$userdir/userstamp.dat" ] || fail "no userstamp.dat in the per-user folder"
slots=$(grep -c '^"",""' "$userdir/userstamp.dat" || true)
[ "$slots" = 10 ] || fail "the first list has $slots empty slots, not ten"

# A road, a railway and a river.
tool 2; stroke 120 60 600 60 650 200
tool 3; stroke 120 140 400 140 600 330
tool 4; stroke 100 400 300 300 500 420 700 380
shot lines

# Stamps: the category panel, the first category's sheet, a cell, then the canvas.
place_stamp() { # sheet-x sheet-y canvas-x canvas-y
    click $((78 + $1)) $((12 + $2))
    click $((78 + $3)) "$4"
}
tool 11; sleep 0.3
click $((74 + 35)) $((12 + 16))
shot stamp-window
place_stamp 16 16 250 230
click $((78 + 17)) $((358 + 7))                # x2
place_stamp 16 50 330 230
focus_main; xdotool key F3; sleep 0.5             # the other sheet
tool 11; click $((74 + 35)) $((12 + 16 + 32 * 4))
place_stamp 16 16 420 230
click $((78 + 34 + 17)) $((358 + 7))           # x3
place_stamp 50 16 520 230
click $((78 + 34)) 6                              # close the stamp window
shot stamps

# Save through the real dialog (Ctrl+A), then the canvas as the screen shows it.
focus_main; xdotool key ctrl+a
wait_window "" >/dev/null || true
dialog_type "$work/maps/town.bmp"
for _ in $(seq 50); do [ -s "$work/maps/town.bmp" ] && break; sleep 0.1; done
[ -s "$work/maps/town.bmp" ] || fail "town.bmp was not saved"
sleep 0.5
canvas_shot "$work/before.png"
shot saved

# One more line, not saved: the exit question comes. "No" keeps the program, "Yes" ends it.
tool 0; stroke 300 20 500 40
click 26 $((444 + 12))
sleep 1; shot question
xdotool key n; sleep 0.8
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on No"
click 26 $((444 + 12))
sleep 1; xdotool key y
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end on Yes"
wait "$app_pid" || true
app_pid=""

# Start again, open the map (Ctrl+O) and compare.
start
focus_main; xdotool key ctrl+o
dialog_type "$work/maps/town.bmp"
sleep 1
canvas_shot "$work/after.png"
shot reopened
[ -n "${SHOTS:-}" ] && cp "$work/before.png" "$work/after.png" "$SHOTS/" || true
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the reopened canvas differs from the saved one in $differing pixels"
colours=$(convert "$work/before.png" -unique-colors -format "%w" info:)
[ "$colours" -ge 8 ] || fail "only $colours colours on the canvas: the drawing is missing"

(cd "$work/usr" && find . | sort) | diff -u "$work/before" - || fail "something was written next to the executable"
echo "drew, saved, quit through the question, reopened: canvas identical ($colours colours); lists in $userdir"
