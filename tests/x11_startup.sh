#!/usr/bin/env bash
# Starts the real program in a real X window, checks the window's title and
# client size, and quits it through File > Exit.
set -u
. "$(dirname "$0")/x11lib.sh"
valmora=${1:?usage: x11_startup.sh <valmora binary>}

x11_start
x11_launch "$valmora" --ignored-argument

win=$(x11_wait_window Valmora) || x11_fail "no window titled Valmora"
read -r width height < <(xdotool getwindowgeometry --shell "$win" | sed -n 's/^WIDTH=//p;s/^HEIGHT=//p' | paste -sd' ')
[ "$width" = 938 ] || x11_fail "window is $width px wide, not 938"
menu=$((height - 978))
[ "$menu" -ge 15 ] && [ "$menu" -le 40 ] || x11_fail "window is $height px high: not a 978 px client area under a menu bar"

# The "Turning gear ON" lamp stands lit at the top left of the client area.
x11_wait_pixel "$win" 5 $((menu + 5)) 255,0,0 || x11_fail "no lit lamp at the client area's top left"

xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key --window "$win" alt+f
sleep 0.5
xdotool key x
for _ in $(seq 50); do
    kill -0 "$X11_APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$X11_APP_PID" 2>/dev/null && x11_fail "File > Exit did not quit the program"
wait "$X11_APP_PID"
status=$?
X11_APP_PID=
[ "$status" = 0 ] || x11_fail "the program exited with status $status: $(cat "$X11_DIR/app.log")"
echo "PASS: window 938 x $height (menu bar $menu px), quit through File > Exit"
