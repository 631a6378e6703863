#!/usr/bin/env bash
# A map comes back after its program was killed (kill -9) or ended by the session
# (SIGTERM, sent while the exit question is open): draw on the real program on a
# virtual X screen, end it so, start it again, answer the question with Enter (はい)
# and compare the canvas pixel for pixel with the screenshot from before. Then END
# and はい to the exit question; the start after that asks nothing. The copies live
# in the private per-user folder even though the program runs from its build folder.
# Usage: recovery.sh path/to/potemachi
set -euo pipefail
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
. "$(dirname "$0")/installed.sh"
fresh_home
export LANG=ja_JP.UTF-8
recovery=$XDG_DATA_HOME/potemachi/recovery
start_xvfb

win=""
menu=0
start() { start_main_window "$program"; }
# Waits for a window with exactly this title, up to tenths of a second (50).
question() { # title [tenths]
    for _ in $(seq "${2:-50}"); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
# Pointer positions in the client area: the canvas from x 78; END at 26, 456.
at() { xdotool mousemove --window "$win" "$1" $((menu + $2)); sleep 0.03; }
stroke() { # canvas x y, then more points
    at $((78 + $1)) "$2"; xdotool mousedown 1; shift 2
    while [ $# -ge 2 ]; do
        for _ in 1 2 3 4; do at $((78 + $1)) "$2"; done
        shift 2
    done
    xdotool mouseup 1
}
# A part of the canvas (width x height from canvas 20, 20), the pointer parked on the palette.
canvas_shot() { # file width height
    xdotool mousemove --window "$win" 5 $((menu + 5))
    local g x y
    g=$(xdotool getwindowgeometry "$win")
    x=$(echo "$g" | awk '/Position/ {split($2, p, ","); print p[1]}')
    y=$(echo "$g" | awk '/Position/ {split($2, p, ","); print p[2]}')
    import -window root -crop "$2x$3+$((x + 78 + 20))+$((y + menu + 20))" +repage "$1"
}
# Ends the program: "yes" is END and はい to the exit question, else a signal's
# name (the exit question may be open). Sets status to its exit status.
status=0
end_program() {
    if [ "$1" = yes ]; then
        at 26 456; xdotool click 1
        question "保存していません。" || fail "no exit question"
        xdotool key y
    else
        kill "-$1" "$app_pid"
    fi
    status=0
    { wait "$app_pid"; } 2>/dev/null || status=$?
    app_pid=""
}
copies() { ls "$recovery" 2>/dev/null | grep -c '\.txt$' || true; }

for how in KILL TERM; do
    start
    question "ぽてまち" 20 && fail "asked at a fresh start"
    stroke 40 40 300 60 500 300 200 420
    sleep 2.5   # the copy is due a second after the last change
    [ "$(copies)" = 1 ] || fail "no copy while drawing ($how)"
    size=(600 440)
    if [ "$how" = TERM ]; then
        # A last stroke at the top, then at once the exit question (Ctrl+F4) and
        # SIGTERM while it is open. Within the second after the stroke only the
        # signal's own copy holds it. The dialog covers the middle of the canvas:
        # the top is compared.
        size=(600 150)
        copied=$(cat "$recovery"/*.txt)
        stroke 60 120 560 30
        xdotool key ctrl+F4
        question "保存していません。" || fail "no exit question before SIGTERM"
        canvas_shot "$work/before-$how.png" "${size[@]}"
        [ "$(cat "$recovery"/*.txt)" = "$copied" ] && by="the signal" || by="the timer (a slow machine)"
        end_program TERM
        shot "after-sigterm"
        [ "$status" = 143 ] || fail "ended by SIGTERM with status $status, not 143"
    else
        canvas_shot "$work/before-$how.png" "${size[@]}"
        end_program KILL
        by="the timer"
    fi
    [ "$(copies)" = 1 ] || fail "no copy left after $how"
    [ -z "$(ls -A "$(dirname "$program")" | grep -i '^recovery' || true)" ] || fail "copies beside the program"

    start
    question "ぽてまち" || fail "no question after $how"
    shot "question-$how"
    xdotool key Return
    sleep 1
    canvas_shot "$work/after-$how.png" "${size[@]}"
    shot "restored-$how"
    differing=$(compare -metric AE "$work/before-$how.png" "$work/after-$how.png" null: 2>&1 || true)
    [ "$differing" = "0" ] || fail "the map put back differs in $differing pixels ($how)"
    dark=$(convert "$work/after-$how.png" -colorspace Gray -threshold 50% -negate -format "%[fx:mean*w*h]" info:)
    [ "${dark%.*}" -gt 100 ] || fail "nothing drawn on the map put back ($how)"
    end_program yes
    [ "$status" = 0 ] || fail "did not end on はい ($how), status $status"
    [ -z "$(ls -A "$recovery")" ] || fail "files left after a clean end: $(ls -A "$recovery")"

    start
    question "ぽてまち" 20 && fail "asked again after a clean end ($how)"
    end_program yes
    echo "$how: the map came back pixel for pixel (last change copied by $by); nothing asked after a clean end"
done
