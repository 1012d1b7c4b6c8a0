#!/usr/bin/env bash
# Plays one whole attempt on the real program in a virtual X display:
# START, wait for the run-up, ON, CLOSE, the report two seconds later, OK,
# and back at turning gear.
# Usage: x11_attempt.sh <path to valmora>
set -u

program=${1:?usage: $0 <path to valmora>}
fail() { echo "x11_attempt: FAIL: $*" >&2; exit 1; }
note() { echo "x11_attempt: $*"; }

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own on the first free number.
display=""
for n in $(seq 97 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on $display: $(cat "$work/xvfb.log")"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Valmora$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start-up: $(cat "$work/app.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "no window named Valmora appeared"
note "main window $window on $display"

shot() { import -silent -window "$window" "$work/shot.png" 2>/dev/null; }
# The colour of a pixel of the last screenshot, as #RRGGBB.
pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1; }

# The panel starts under the menu bar: find its first row from the lit
# "Turning gear ON" lamp, which fills the client area's top-left corner.
menu=""
for _ in $(seq 50); do
    shot
    for y in $(seq 0 80); do
        if [ "$(pixel 5 "$y")" = "#FF0000" ]; then
            menu=$y
            break
        fi
    done
    [ -n "$menu" ] && break
    sleep 0.2
done
[ -n "$menu" ] || fail "the 'Turning gear ON' lamp is not lit at start-up"
note "client area starts $menu px below the window's top"

# Lamp colours are read at the lamp's left edge, clear of its caption.
lamp() { shot; pixel 5 $(($1 + menu)); }
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1; }

click 272 59 # START
note "START pressed; waiting for the run-up"
lit=""
for _ in $(seq 120); do
    sleep 0.5
    if [ "$(lamp 349)" = "#FF0000" ]; then
        lit=yes
        break
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the run-up"
done
[ -n "$lit" ] || fail "'Excitation ON' did not light within 60 s of START"
[ "$(lamp 65)" = "#00FF00" ] || fail "'Turning gear ON' still lit at full speed"
note "full speed: 'Excitation ON' lit"

sleep 0.3
click 241 155 # ON
sleep 0.3
click 572 791 # CLOSE
note "ON and CLOSE pressed; the report is due in 2 s"

report=""
for _ in $(seq 100); do
    report=$(xdotool search --onlyvisible --name '^Synchronisation Attempt Report$' 2>/dev/null | head -n 1)
    [ -n "$report" ] && break
    sleep 0.1
done
[ -n "$report" ] || fail "no report window within 10 s of CLOSE"
note "report window $report is up"
[ "$(lamp 0)" = "#00FF00" ] || fail "the plant was reset while the report is open"
[ "$(lamp 710)" = "#FF0000" ] || fail "'CB CLOSED' is not lit under the report"

sleep 0.5
xdotool windowfocus --sync "$report" 2>/dev/null || xdotool windowfocus "$report"
xdotool key Return # OK

for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Synchronisation Attempt Report$' 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Synchronisation Attempt Report$' 2>/dev/null)" ] ||
    fail "the report did not close on Return"

back=""
for _ in $(seq 20); do
    if [ "$(lamp 0)" = "#FF0000" ] && [ "$(lamp 349)" = "#00FF00" ]; then
        back=yes
        break
    fi
    sleep 0.25
done
[ -n "$back" ] || fail "not back at turning gear after the report"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
note "back at turning gear: attempt played through"
exit 0
