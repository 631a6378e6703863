#!/usr/bin/env bash
# Runs the clipboard program test on its own X server, with xclip as the other
# program and our own hung_owner (given second) as one that takes the clipboard
# and hangs. Exits 77 (skipped) when Xvfb or xclip is not installed.
set -euo pipefail
exe=$1
export HUNG_OWNER=$2
if ! command -v Xvfb >/dev/null || ! command -v xclip >/dev/null; then
  echo "Xvfb or xclip missing"
  exit 77
fi
fdfile=$(mktemp)
# Xvfb picks a free display itself and writes its number, so parallel runs never clash;
# it never resets, so no client finds it in the middle of a reset.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.1
done
display=$(tr -d '\n' <"$fdfile")
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$exe"
