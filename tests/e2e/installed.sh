# Sourced by the end-to-end scripts. Sourcing it makes the scratch folder $work
# and ends, when the script exits, what the script started: the program
# ($app_pid), a window manager ($wm_pid) and the virtual screen ($xvfb_pid); then
# removes $work. It gives a plain fail (message, the program's output, exit) and
# shot (a screenshot into $SHOTS when set); a script may define its own after it.

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""
end_all() {
    # The program goes first and at once: ending by a signal would write a
    # recovery copy into the folder being removed.
    [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap end_all EXIT
fail() { echo "FAIL: $*"; echo "--- program output"; cat "$work/log" 2>/dev/null || true; exit 1; }
shot() { [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$1.png" || true; }

# The installed layout under $work/usr, read-only, with the program and its
# template list, and a fresh home at $work/home.
installed_layout() { # program template
    mkdir -p "$work/usr/bin" "$work/usr/share/potemachi"
    cp "$1" "$work/usr/bin/potemachi"
    cp "$2" "$work/usr/share/potemachi/userstamp.dat"
    chmod -R a-w "$work/usr"
    fresh_home
}

# A fresh home at $work/home, with its data, settings, cache and runtime folders.
fresh_home() {
    mkdir -p "$work/home"
    export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
    export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/home/run
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# A virtual X screen of 1280 x 1024 at 96 dpi: sets DISPLAY and xvfb_pid, and
# returns once the screen answers. The server takes the first free display itself
# (-displayfd), so that scripts starting at the same moment never share one. Qt's
# scaling settings of the calling shell are dropped, so layouts are at 1x. The
# server never resets (-noreset): by default it resets when its last client leaves,
# and a client connecting in that moment (the window manager just after the check
# below) is refused.
start_xvfb() {
    Xvfb -displayfd 3 -dpi 96 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(tr -d '\n' <"$work/display")"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE
    for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "Xvfb did not start on $DISPLAY"
}

# Starts the program (its output in $work/log) and waits for its main window: sets
# app_pid, win and menu, the menu bar's height (the client area under it is 554
# pixels high).
start_main_window() { # program
    "$1" >"$work/log" 2>&1 &
    app_pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" --name "^ぽてまちVer" | head -1) ||
        fail "the main window did not appear"
    sleep 1
    menu=$(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 554 ))
}
