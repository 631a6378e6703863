# Sourced by the end-to-end scripts that run the program as a school installs it.
# They define work (an empty folder) and fail (message, exit) first.

# The installed layout under $work/usr, read-only, with the program and its
# template list, and a fresh home at $work/home.
installed_layout() { # program template
    mkdir -p "$work/usr/bin" "$work/usr/share/potemachi" "$work/home"
    cp "$1" "$work/usr/bin/potemachi"
    cp "$2" "$work/usr/share/potemachi/userstamp.dat"
    chmod -R a-w "$work/usr"
    export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
    export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/home/run
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# A virtual X screen on the first free display from first to last: sets DISPLAY
# and xvfb_pid, and returns once the screen answers.
start_xvfb() { # first last
    local n display=""
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || fail "no free X display"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    unset QT_QPA_PLATFORM
    for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "Xvfb did not start on $display"
}
