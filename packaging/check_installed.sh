#!/usr/bin/env bash
# Checks an installed package on a fresh system (run as root inside it): the program
# starts on a virtual X screen with a fresh home, its first list holds ten empty
# slots in the per-user folder, and a user stamp made from a picture file lands
# there too, never under /usr. Run for root (who could write anywhere) and for an
# ordinary user.
# Usage: check_installed.sh [user]
set -euo pipefail
user=${1:-root}
work=$(mktemp -d)
chmod 755 "$work"
home=$work/home
mkdir -p "$home"
[ "$user" = root ] || chown "$user" "$home"
stamp=$work/usr.stamp
touch "$stamp"
convert -size 30x30 xc:white -fill red -draw "circle 15,15 15,4" "$work/pin.bmp"
chmod 644 "$work/pin.bmp"

display=:$((150 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

runas() { if [ "$user" = root ]; then env HOME="$home" "$@"; else su "$user" -s /bin/sh -c "HOME=$home DISPLAY=$display $*"; fi; }
runas potemachi >"$work/log" 2>&1 &
win=$(xdotool search --sync --onlyvisible --name "ぽてまち" | head -1)
sleep 1
folder=$home/.local/share/potemachi
echo "first list: $(grep -c '^"",""' "$folder/userstamp.dat") empty slots in $folder"

# The user-stamp window (Ctrl+U); a double click on slot 0 asks for a picture file.
xdotool windowfocus --sync "$win"; xdotool key ctrl+u; sleep 1
uwin=$(xdotool search --onlyvisible --name "ユーザー" | head -1)
xdotool mousemove --window "$uwin" 19 42 click --repeat 2 --delay 80 1
sleep 1.5
xdotool key ctrl+a; xdotool type --delay 20 "$work/pin.bmp"; xdotool key Return
sleep 2
import -window root "$work/screen.png" 2>/dev/null || true
ls -l "$folder"
written=$(find /usr /etc /opt -newer "$stamp" -type f 2>/dev/null | head -5)
[ -z "$written" ] || { echo "written outside the home: $written"; exit 1; }
[ -s "$folder/userstamp0.bmp" ] && [ -s "$folder/userblack0.bmp" ] || { echo "no user stamp in $folder"; cat "$work/log"; exit 1; }
grep -q "userstamp0.bmp" "$folder/userstamp.dat" || { echo "the list does not name the new stamp"; exit 1; }
echo "OK for $user: user stamp and list in $folder, nothing written under /usr"
