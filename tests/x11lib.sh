# Shared by the tests that drive the real program in a real X window.
# Starts Xvfb on a free display and exports DISPLAY; stops it on exit.

x11_fail() { echo "FAIL: $*" >&2; exit 1; }

x11_start() {
    command -v Xvfb >/dev/null || x11_fail "Xvfb is not installed (scripts/bootstrap installs it)"
    command -v xdotool >/dev/null || x11_fail "xdotool is not installed (scripts/bootstrap installs it)"
    local display
    for display in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -screen 0 1280x1100x24 -nolisten tcp >/dev/null 2>&1 &
        X11_SERVER_PID=$!
        export DISPLAY=":$display"
        for _ in $(seq 50); do
            xdotool getmouselocation >/dev/null 2>&1 && { trap x11_stop EXIT; return 0; }
            kill -0 "$X11_SERVER_PID" 2>/dev/null || break
            sleep 0.1
        done
    done
    x11_fail "could not start Xvfb"
}

x11_stop() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
    [ -n "${X11_SERVER_PID:-}" ] && kill "$X11_SERVER_PID" 2>/dev/null
    wait 2>/dev/null
}

# x11_wait_window <exact title> [seconds]: prints the window id.
x11_wait_window() {
    local id
    for _ in $(seq $(( ${2:-15} * 10 ))); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# x11_pixel <window> <x> <y>: the colour at window coordinates, as "r,g,b".
x11_pixel() {
    import -window "$1" -crop "1x1+$2+$3" +repage \
        -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info: 2>/dev/null
}

# x11_wait_pixel <window> <x> <y> <r,g,b> [seconds]: waits until the pixel shows that colour.
x11_wait_pixel() {
    for _ in $(seq $(( ${5:-10} * 10 ))); do
        [ "$(x11_pixel "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    return 1
}
