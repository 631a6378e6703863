#!/usr/bin/env bash
# End to end in a Japanese desktop (LANG=ja_JP.UTF-8), where the font database
# names the IPA faces in Japanese and Qt's dialogs speak Japanese: the real
# program prints はなや from the soft keyboard, then the keyboard is opened again,
# 字の大きさ is pressed and its real font dialog confirmed with OK unchanged, and
# the text printed again must be the very same pixels. Then on the kanji tab a
# conversion is opened and a key clicked: it must type its kana, not pick a
# candidate.
# Usage: keyboard_japanese.sh path/to/potemachi
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# SHOTS=folder keeps a screenshot of every step there.
set -euo pipefail
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
command -v convert >/dev/null || { echo "ImageMagick missing"; exit 1; }
locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' || { echo "FAIL: no ja_JP.UTF-8 locale (scripts/setup makes it)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    echo "--- program output"; cat "$work/log" 2>/dev/null || true
    exit 1
}

Xvfb -displayfd 3 -dpi 96 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

shot() { [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$1.png" || true; }
height_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, s, "x"); print s[2]}'; }
click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool click 1
    sleep 0.2
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_gone() {
    for _ in $(seq 50); do visible "$1" || return 0; sleep 0.1; done
    return 1
}

"$program" >"$work/log" 2>&1 &
app_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^ぽてまち" | head -1) ||
    fail "the main window did not appear"
sleep 1
menu=$(( $(height_of "$win") - 554 ))

kb=""
panel=0
top=0
# The keyboard from the palette's あ; its key panel found from the yellow 漢　字 tab.
open_keyboard() {
    click_at "$win" 12 $((menu + 336))
    kb=$(timeout 20 xdotool search --sync --onlyvisible --name "ソフトキーボード" | head -1) ||
        fail "the keyboard did not open"
    sleep 0.5
    local tab=""
    for _ in $(seq 20); do
        import -window "$kb" "$work/kb.png"
        tab=$(convert "$work/kb.png" -crop "1x120+73+0" +repage txt:- |
            awk -F'[ ,:]+' '/#FFFF00/ && !found {print $2; found = 1}')
        [ -n "$tab" ] && break
        sleep 0.2
    done
    [ -n "$tab" ] || fail "the 漢　字 tab was not found on the keyboard"
    panel=$((tab - 4))
    top=$((panel - 32))
}
click_kb() { click_at "$kb" "$1" $((panel + $2)); }
click_key() {
    local k=$1 left
    if [ "$k" -le 50 ]; then left=$((486 - (k - 1) / 5 * 27))
    elif [ "$k" -le 70 ]; then left=$((201 - (k - 51) / 5 * 27))
    elif [ "$k" -le 75 ]; then left=80
    else left=$((39 - (k - 76) / 5 * 27)); fi
    click_kb $((left + 13)) $((6 + ((k - 1) % 5 + 1) * 27 + 13))
}
decide() {
    click_at "$kb" $((375 + 97)) $((top + 225 + 19))
    wait_gone "ソフトキーボード" || fail "the keyboard stayed open after 決定"
    sleep 0.3
}
# Prints the text at canvas (100, y) and keeps the ink's box of the strip below it.
print_at() {
    click_at "$win" $((78 + 100)) $((menu + $1))
    xdotool mousemove --window "$win" $((78 + 400)) $((menu + 420))
    sleep 0.5
    import -window "$win" "$work/main.png"
    convert "$work/main.png" -crop "200x40+$((78 + 96))+$((menu + $1 - 4))" +repage \
        -colorspace Gray -threshold 50% -trim +repage "$work/$2.png"
}

# は(26) な(21) や(36) from the start-up layout, printed at y 100.
open_keyboard
shot 1-keyboard
for k in 26 21 36; do click_key "$k"; done
decide
print_at 100 first
shot 2-first

# Again with the same text, 字の大きさ confirmed unchanged in the real dialog.
open_keyboard
kbs=$(xdotool search --onlyvisible --pid "$app_pid" | sort)
click_at "$kb" $((15 + 75)) $((top + 225 + 19))
dialog=""
for _ in $(seq 50); do
    dialog=$(comm -13 <(echo "$kbs") <(xdotool search --onlyvisible --pid "$app_pid" | sort) | head -1)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || fail "字の大きさ opened no dialog"
sleep 0.8
shot 3-font-dialog
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --pid "$app_pid" | grep -qx "$dialog" || break
    sleep 0.1
done
xdotool search --onlyvisible --pid "$app_pid" | grep -qx "$dialog" && fail "the font dialog stayed open"
decide
print_at 200 second
shot 4-second

read -r w1 h1 < <(convert "$work/first.png" -format "%w %h\n" info:)
read -r w2 h2 < <(convert "$work/second.png" -format "%w %h\n" info:)
echo "はなや printed ${w1}x${h1}, after 字の大きさ and OK ${w2}x${h2}"
[ "$h1" -gt 4 ] || fail "nothing printed on the canvas"
[ "${w1}x${h1}" = "${w2}x${h2}" ] || fail "the text changed size or face after OK in the font dialog"
diff=$(compare -metric AE "$work/first.png" "$work/second.png" null: 2>&1 || true)
[ "$diff" = "0" ] || fail "the text printed after OK differs in $diff pixels"

# The kanji tab, twice: はなや converted and ざ (key 56, where a list under the text
# box would lie) clicked while the candidates show; then はなや converted and
# committed before ざ. Both must print the same: the click typed its kana and
# picked no candidate. The key panel looks the same with the list open.
kanji_round() {
    open_keyboard
    for _ in 1 2 3 4 5 6 7 8; do click_kb $((525 + 52)) $((87 + 11)); done # けす( BS )
    click_kb $((27 + 46)) $((3 + 13))                                      # 漢　字
    for k in 26 21 36; do click_key "$k"; done
    sleep 0.3
    import -window "$kb" "$work/closed.png"
    click_kb $((525 + 52)) $((33 + 11)) # か え る
    sleep 0.3
    import -window "$kb" "$work/open.png"
    shot "$1-candidates"
    for f in closed open; do
        convert "$work/$f.png" -crop "634x188+0+$panel" +repage "$work/panel-$f.png"
    done
    diff=$(compare -metric AE "$work/panel-closed.png" "$work/panel-open.png" null: 2>&1 || true)
    [ "$diff" = "0" ] || fail "the candidate list covered the key panel ($diff pixels differ)"
    if [ "$1" = while-open ]; then
        click_key 56
        click_kb $((525 + 52)) $((60 + 11)) # き め る
    else
        click_kb $((525 + 52)) $((60 + 11))
        click_key 56
        click_kb $((525 + 52)) $((60 + 11))
    fi
    decide
}
kanji_round while-open
print_at 300 while-open
kanji_round after-commit
print_at 400 after-commit
shot 7-kanji
read -r w3 h3 < <(convert "$work/while-open.png" -format "%w %h\n" info:)
echo "converted はなや with ざ printed ${w3}x${h3}"
[ "$h3" -gt 4 ] || fail "nothing printed from the kanji tab"
diff=$(compare -metric AE "$work/while-open.png" "$work/after-commit.png" null: 2>&1 || true)
[ "$diff" = "0" ] || fail "a key clicked while the candidates showed did not type its kana ($diff pixels differ)"
echo "OK in ja_JP.UTF-8"
