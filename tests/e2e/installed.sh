# Sourced by the end-to-end scripts that run the program as a school installs it,
# or with a fresh home. They define work (an empty folder) and fail (message,
# exit) first.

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

# A virtual X screen: sets DISPLAY and xvfb_pid, and returns once the screen
# answers. The server takes the first free display itself (-displayfd), so that
# scripts starting at the same moment never share one; first and last are kept
# for the callers and no longer needed.
start_xvfb() { # first last
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(tr -d '\n' <"$work/display")"
    unset QT_QPA_PLATFORM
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
