#!/usr/bin/env bash
# End to end on a virtual X screen: the real program writes 学校 with the mouse
# alone. Opens the soft keyboard from the palette's あ, types が っ こ う on the
# kanji tab, converts (か え る), commits (き め る), decides (決定) and prints the
# text on the canvas; the printed ink must be two kanji wide, not four kana.
# Anthy learns into the program's per-user data folder, never into HOME.
# Usage: keyboard_kanji.sh path/to/potemachi
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# SHOTS=folder keeps a screenshot of every step there.
set -euo pipefail
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
command -v convert >/dev/null || { echo "ImageMagick missing"; exit 1; }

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

# Xvfb picks a free display itself and writes its number. The resolution is fixed
# so the printed font's size in pixels is known (9 points at 96 dpi: 12 pixels).
Xvfb -displayfd 3 -dpi 96 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A first start for this user: nothing learnt, no stamps, no settings.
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

"$program" >"$work/log" 2>&1 &
app_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^ぽてまち" | head -1) ||
    fail "the main window did not appear"
sleep 1
# The main window's client area is 554 pixels high under its menu bar; the canvas
# starts 78 pixels from the left, the palette's あ sits at 0..24, 324..348.
menu=$(( $(height_of "$win") - 554 ))

# The keyboard, from the palette.
click_at "$win" 12 $((menu + 336))
kb=$(timeout 20 xdotool search --sync --onlyvisible --name "ソフトキーボード" | head -1) ||
    fail "the keyboard did not open from the palette"
sleep 0.5
shot 1-keyboard
# The keyboard's menu bar is as high as its font makes it; the key panel's top is
# found from the 漢　字 tab, the first yellow under the menu bar (its black border
# lies 3 pixels below the panel's top, inside the panel 32 pixels below the menu).
tab=""
for _ in $(seq 20); do
    import -window "$kb" "$work/kb.png"
    tab=$(convert "$work/kb.png" -crop "1x120+73+0" +repage txt:- |
        awk -F'[ ,:]+' '/#FFFF00/ && !found {print $2; found = 1}')
    [ -n "$tab" ] && break
    sleep 0.2 # not painted yet
done
[ -n "$tab" ] || fail "the 漢　字 tab was not found on the keyboard"
panel=$((tab - 4))
top=$((panel - 32)) # the client area's top, under the menu bar

# Centres of the panel's controls: every place is the layout's base value times 1.5.
click_kb() { click_at "$kb" "$1" $((panel + $2)); }
# A key's centre from its number: five keys a column, the columns from the right;
# keys 1-50 from left 486, 51-70 from 201, 71-75 at 80, 76-85 from 39; 27 apart.
click_key() {
    local k=$1 left
    if [ "$k" -le 50 ]; then left=$((486 - (k - 1) / 5 * 27))
    elif [ "$k" -le 70 ]; then left=$((201 - (k - 51) / 5 * 27))
    elif [ "$k" -le 75 ]; then left=80
    else left=$((39 - (k - 76) / 5 * 27)); fi
    click_kb $((left + 13)) $((6 + ((k - 1) % 5 + 1) * 27 + 13))
}

click_kb $((27 + 46)) $((3 + 13))  # 漢　字
shot 2-kanji-tab
# が(ga, key 51) っ(ltu, key 79) こ(ko, key 10) う(u, key 3).
for k in 51 79 10 3; do click_key "$k"; done
shot 3-kana
click_kb $((525 + 52)) $((33 + 11)) # か え る
sleep 0.3
shot 4-converted
click_kb $((525 + 52)) $((60 + 11)) # き め る
shot 5-committed
# 決　　定 sits in the client area below the panel.
click_at "$kb" $((375 + 97)) $((top + 225 + 19))
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "ソフトキーボード" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "ソフトキーボード" >/dev/null 2>&1 &&
    fail "the keyboard stayed open after 決定"
sleep 0.3

# Print the text at canvas (100, 100), then take the pointer far away so the
# text's outline is not where the ink is measured.
click_at "$win" $((78 + 100)) $((menu + 100))
xdotool mousemove --window "$win" $((78 + 400)) $((menu + 400))
sleep 0.5
shot 6-printed
import -window "$win" "$work/main.png"

# The ink's box in a strip right and below the press point.
read -r ink_w ink_h < <(convert "$work/main.png" -crop "160x40+$((78 + 96))+$((menu + 96))" +repage \
    -colorspace Gray -threshold 50% -trim -format "%w %h\n" info:)
# The same texts drawn with the font the program prints with (IPA P Gothic, 12 px).
font=$(fc-match -f '%{file}' IPAPGothic 2>/dev/null || true)
[ -f "$font" ] || fail "the IPA P Gothic font is not installed"
ref() {
    convert -density 72 -background white -fill black -font "$font" -pointsize 12 label:"$1" \
        -colorspace Gray -threshold 50% -trim -format "%w" info:
}
kanji_w=$(ref 学校)
kana_w=$(ref がっこう)
echo "printed ink ${ink_w}x${ink_h}; 学校 is $kanji_w wide, がっこう $kana_w"
[ "$ink_h" -gt 4 ] || fail "nothing printed on the canvas"
[ $((ink_w - kanji_w)) -le 3 ] && [ $((kanji_w - ink_w)) -le 3 ] ||
    fail "printed text is $ink_w pixels wide, not the $kanji_w of 学校 (がっこう: $kana_w)"

# What Anthy learnt (学校 for がっこう) is in the program's data folder, and
# nothing of Anthy's is in HOME.
record=$(grep -l '学校' "$XDG_DATA_HOME"/potemachi/anthy/.anthy/* 2>/dev/null | head -1 || true)
[ -n "$record" ] || fail "Anthy's learning data is not in the program's data folder"
[ ! -e "$HOME/.anthy" ] || fail "Anthy wrote into the user's home"
echo "学校 printed two kanji wide; learnt into ${record#"$XDG_DATA_HOME"/}"
