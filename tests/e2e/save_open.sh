#!/usr/bin/env bash
# End to end on a virtual X screen: start the real program, draw a stroke, save it
# through the real file dialog (typing the path), clear the map, open the saved
# file again through the dialog, save that as a second file, and compare pixels.
# Usage: save_open.sh path/to/potemachi
set -euo pipefail
program=$1
. "$(dirname "$0")/installed.sh"
start_xvfb

fresh_home
start_main_window "$program"
# Pointer positions inside the window: the canvas starts 78 pixels right of its
# left edge, below the menu bar.
at() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.05; }

# A free line across the canvas.
at $((78 + 50)) $((menu + 60))
xdotool mousedown 1
for i in $(seq 1 20); do at $((78 + 50 + 15 * i)) $((menu + 60 + 8 * i)); done
xdotool mouseup 1
sleep 0.3

# Without a window manager the keyboard focus stays where a closed dialog left it.
focus_main() { xdotool windowfocus --sync "$win"; sleep 0.2; }

dialog_type() {
    # Waits for the file dialog, types the path and confirms.
    for _ in $(seq 50); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then break; fi
        sleep 0.1
    done
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    shot "dialog-$(basename "$2")"
    xdotool key Return
}

# Save as a.bmp (Ctrl+A), through the real dialog.
focus_main; xdotool key ctrl+a
dialog_type "" "$work/a.bmp"
for _ in $(seq 50); do [ -s "$work/a.bmp" ] && break; sleep 0.1; done
[ -s "$work/a.bmp" ] || { echo "a.bmp was not saved"; cat "$work/log"; exit 1; }

# Clear the map (the × on the palette), then open a.bmp again (Ctrl+O).
at $((48 + 12)) $((menu + 324 + 12))
xdotool click 1
sleep 0.3
shot cleared
focus_main; xdotool key ctrl+o
dialog_type "" "$work/a.bmp"
sleep 1
shot reopened
# Save what is now on the canvas as b.bmp.
focus_main; xdotool key ctrl+a
dialog_type "" "$work/b.bmp"
for _ in $(seq 50); do [ -s "$work/b.bmp" ] && break; sleep 0.1; done
[ -s "$work/b.bmp" ] || { echo "b.bmp was not saved"; exit 1; }

# The stroke is there, and the reopened map is the saved one, pixel for pixel.
dark=$(convert "$work/a.bmp" -colorspace Gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
[ "${dark%.*}" -gt 50 ] || { echo "no stroke in the saved map ($dark dark pixels)"; exit 1; }
differing=$(compare -metric AE "$work/a.bmp" "$work/b.bmp" null: 2>&1 || true)
[ "$differing" = "0" ] || { echo "reopened map differs in $differing pixels"; exit 1; }
echo "saved, reopened and saved again: $dark stroke pixels, identical maps"
