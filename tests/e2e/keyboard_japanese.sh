#!/usr/bin/env bash
# End to end in a Japanese desktop (LANG=ja_JP.UTF-8), where the font database
# names the IPA faces in Japanese and Qt's dialogs speak Japanese. The real program
# prints はなや from the soft keyboard; the keyboard is opened again, 字の大きさ
# pressed and its real font dialog confirmed with OK unchanged, and the text
# printed again must be the very same pixels. Then on the kanji tab はなや is
# converted and a key clicked while the candidates show: it must type its kana
# (the same print as when the conversion is committed first), and the key panel
# must look the same with the list open.
# Usage: keyboard_japanese.sh path/to/potemachi
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# SHOTS=folder keeps a screenshot of every step there.
set -euo pipefail
program=$1
locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' ||
    { echo "FAIL: no ja_JP.UTF-8 locale (scripts/setup makes it)"; exit 1; }
. "$(dirname "$0")/keyboard_common.sh"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=

# The ink's box of the strip right of and below canvas (100, y), kept as name.png.
print_ink() {
    print_at "$1"
    convert "$work/main.png" -crop "200x40+$((78 + 96))+$((menu + $1 - 4))" +repage \
        -colorspace Gray -threshold 50% -trim +repage "$work/$2.png"
}
same_pixels() {
    local diff
    diff=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "$diff" = "0" ]
}

start_program

# は(26) な(21) や(36) from the start-up layout.
open_keyboard
shot 1-keyboard
for k in 26 21 36; do click_key "$k"; done
decide
print_ink 100 first
shot 2-first

# Again with the same text, 字の大きさ confirmed unchanged in the real dialog.
open_keyboard
before=$(xdotool search --onlyvisible --pid "$app_pid" | sort)
click_at "$kb" $((15 + 75)) $((top + 225 + 19))
dialog=""
for _ in $(seq 50); do
    dialog=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$app_pid" | sort) | head -1)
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
print_ink 200 second
shot 4-second

read -r w1 h1 < <(convert "$work/first.png" -format "%w %h\n" info:)
read -r w2 h2 < <(convert "$work/second.png" -format "%w %h\n" info:)
echo "はなや printed ${w1}x${h1}, after 字の大きさ and OK ${w2}x${h2}"
[ "$h1" -gt 4 ] || fail "nothing printed on the canvas"
[ "${w1}x${h1}" = "${w2}x${h2}" ] || fail "the text changed size or face after OK in the font dialog"
same_pixels first second || fail "the text printed after OK in the font dialog differs"

# The kanji tab: はなや converted, and ざ (key 56, where a list under the text box
# would lie) clicked while the candidates show, or after committing.
kanji_round() {
    open_keyboard
    for _ in 1 2 3 4 5 6 7 8; do click_backspace; done
    click_kanji_tab
    for k in 26 21 36; do click_key "$k"; done
    sleep 0.3
    import -window "$kb" "$work/closed.png"
    click_kaeru
    sleep 0.3
    import -window "$kb" "$work/open.png"
    shot "$1-candidates"
    for f in closed open; do
        convert "$work/$f.png" -crop "634x188+0+$panel" +repage "$work/panel-$f.png"
    done
    same_pixels panel-closed panel-open || fail "the candidate list covered the key panel"
    if [ "$1" = while-open ]; then
        click_key 56
        click_kimeru
    else
        click_kimeru
        click_key 56
        click_kimeru
    fi
    decide
}
kanji_round while-open
print_ink 300 while-open
kanji_round after-commit
print_ink 400 after-commit
shot 7-kanji
read -r w3 h3 < <(convert "$work/while-open.png" -format "%w %h\n" info:)
echo "converted はなや with ざ printed ${w3}x${h3}"
[ "$h3" -gt 4 ] || fail "nothing printed from the kanji tab"
same_pixels while-open after-commit ||
    fail "a key clicked while the candidates showed did not type its kana"
echo "OK in ja_JP.UTF-8"
