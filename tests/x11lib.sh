# Shared by the tests that drive the real program in a real X window, and the
# only way they start an X server. Source it, call x11_start once from the
# script's own shell (not from a subshell), then x11_launch the program.
#
# x11_start gives the script a scratch folder, $X11_DIR, and a display of its
# own, $DISPLAY. When the script ends, by success, failure or a signal, the
# program and the server are stopped and waited for, and the folder removed.

x11_fail() {
    echo "$(basename "$0"): FAIL: $*" >&2
    exit 1
}

x11_start() {
    local tool
    for tool in Xvfb xdotool import convert setpriv; do
        command -v "$tool" >/dev/null || x11_fail "$tool is not installed (scripts/bootstrap installs it)"
    done
    X11_DIR=$(mktemp -d "${TMPDIR:-/tmp}/valmora-x11.XXXXXX") || x11_fail "no scratch folder"
    trap x11_stop EXIT
    trap 'x11_stop; exit 129' HUP
    trap 'x11_stop; exit 130' INT
    trap 'x11_stop; exit 143' TERM

    # Xvfb takes the first display number no other server holds and writes it
    # to the pipe once it accepts connections, so two runs never share one.
    # -noreset: by default the server resets when its last client leaves, and
    # drops whoever connects meanwhile; the readiness check below is such a
    # client, and the program connects right after it.
    # The parent-death signal stops the server even if this script is killed
    # outright and its traps never run.
    mkfifo "$X11_DIR/display" || x11_fail "no pipe for the display number"
    setpriv --pdeathsig TERM \
        Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1100x24 \
        3>"$X11_DIR/display" >"$X11_DIR/xvfb.log" 2>&1 &
    X11_SERVER_PID=$!

    # The read ends at once, empty, if the server dies before it is ready.
    local number=""
    read -r -t 30 number <"$X11_DIR/display"
    [[ "$number" =~ ^[0-9]+$ ]] || x11_fail "Xvfb did not start: $(cat "$X11_DIR/xvfb.log")"
    export DISPLAY=":$number"
    xdotool getmouselocation >/dev/null 2>&1 || x11_fail "Xvfb on $DISPLAY does not answer: $(cat "$X11_DIR/xvfb.log")"
}

# x11_launch <program> [arguments]: starts the program on the display, as
# X11_APP_PID, its output in $X11_DIR/app.log.
x11_launch() {
    QT_QPA_PLATFORM=xcb "$@" >"$X11_DIR/app.log" 2>&1 &
    X11_APP_PID=$!
}

# x11_app_running <when>: fails the test if the program is no longer running.
x11_app_running() {
    kill -0 "$X11_APP_PID" 2>/dev/null || x11_fail "the program ended $1: $(cat "$X11_DIR/app.log")"
}

# x11_end <pid>: stops that child, if any, and waits until it is gone.
x11_end() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# The program first, while its display is still there, then the server.
x11_stop() {
    x11_end "${X11_APP_PID:-}"
    X11_APP_PID=
    x11_end "${X11_SERVER_PID:-}"
    X11_SERVER_PID=
    [ -n "${X11_DIR:-}" ] && rm -rf "$X11_DIR"
    X11_DIR=
}

# x11_wait_window <exact title> [seconds]: prints the id of the visible window
# with that title; fails the test if the program ends before it shows.
x11_wait_window() {
    local id
    for _ in $(seq $(( ${2:-15} * 10 ))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        x11_app_running "before a window titled $1 showed"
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
