# Sourced by the soft keyboard's end-to-end tests: a virtual X screen at 96 dpi
# (9 points print 12 pixels high), a first start of the program for a fresh user,
# and the keyboard's controls clicked at their places. Expects $program; exits 77
# (skipped) when Xvfb or xdotool is not installed. SHOTS=folder keeps screenshots.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
command -v convert >/dev/null || { echo "ImageMagick missing"; exit 1; }

. "$(dirname "$0")/installed.sh"
start_xvfb

fresh_home

height_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, s, "x"); print s[2]}'; }
click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool click 1
    sleep 0.2
}

# The program's main window; its client area is 554 pixels high under its menu
# bar, the canvas starts 78 pixels from the left, the palette's あ sits at 0..24,
# 324..348.
win=""
menu=0
start_program() {
    "$program" >"$work/log" 2>&1 &
    app_pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name "^ぽてまち" | head -1) ||
        fail "the main window did not appear"
    sleep 1
    menu=$(($(height_of "$win") - 554))
}

# The keyboard from the palette. Its menu bar is as high as its font makes it; the
# key panel's top is found from the 漢　字 tab, the first yellow under the menu bar
# (its black border lies 3 pixels below the panel's top, inside the panel 32
# pixels below the menu).
kb=""
panel=0
top=0
open_keyboard() {
    click_at "$win" 12 $((menu + 336))
    kb=$(timeout 20 xdotool search --sync --onlyvisible --name "ソフトキーボード" | head -1) ||
        fail "the keyboard did not open from the palette"
    sleep 0.5
    local tab=""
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
}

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
click_kanji_tab() { click_kb $((27 + 46)) $((3 + 13)); }
click_kaeru() { click_kb $((525 + 52)) $((33 + 11)); }
click_kimeru() { click_kb $((525 + 52)) $((60 + 11)); }
click_backspace() { click_kb $((525 + 52)) $((87 + 11)); }
# 決　　定 sits in the client area below the panel; the keyboard closes.
decide() {
    click_at "$kb" $((375 + 97)) $((top + 225 + 19))
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "ソフトキーボード" >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name "ソフトキーボード" >/dev/null 2>&1 &&
        fail "the keyboard stayed open after 決定"
    sleep 0.3
}
# Prints the text at canvas (100, y), then takes the pointer far away so the
# text's outline is not where the ink is measured; the main window is in
# $work/main.png.
print_at() {
    click_at "$win" $((78 + 100)) $((menu + $1))
    xdotool mousemove --window "$win" $((78 + 400)) $((menu + 420))
    sleep 0.5
    import -window "$win" "$work/main.png"
}
