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
. "$(dirname "$0")/keyboard_common.sh"

start_program
open_keyboard
shot 1-keyboard
click_kanji_tab
shot 2-kanji-tab
# が(ga, key 51) っ(ltu, key 79) こ(ko, key 10) う(u, key 3).
for k in 51 79 10 3; do click_key "$k"; done
shot 3-kana
click_kaeru
sleep 0.3
shot 4-converted
click_kimeru
shot 5-committed
decide

print_at 100
shot 6-printed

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
