#!/usr/bin/env bash
# Plays one whole attempt on the real program in a virtual X display:
# START, wait for the run-up, ON, CLOSE, the report two seconds later, OK,
# and back at turning gear.
# Usage: x11_attempt.sh <path to valmora>
set -u

. "$(dirname "$0")/x11lib.sh"
program=${1:?usage: $0 <path to valmora>}
note() { echo "x11_attempt: $*"; }
[ -x "$program" ] || x11_fail "no program at $program"

x11_start
x11_launch "$program"
window=$(x11_wait_window Valmora 10) || x11_fail "no window named Valmora appeared"
note "main window $window on $DISPLAY"

shot() { import -silent -window "$window" "$X11_DIR/shot.png" 2>/dev/null; }
# The colour of a pixel of the last screenshot, as #RRGGBB.
pixel() { convert "$X11_DIR/shot.png" -crop "1x1+$1+$2" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1; }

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
[ -n "$menu" ] || x11_fail "the 'Turning gear ON' lamp is not lit at start-up"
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
    x11_app_running "during the run-up"
done
[ -n "$lit" ] || x11_fail "'Excitation ON' did not light within 60 s of START"
[ "$(lamp 65)" = "#00FF00" ] || x11_fail "'Turning gear ON' still lit at full speed"
note "full speed: 'Excitation ON' lit"

sleep 0.3
click 241 155 # ON
sleep 0.3
click 572 791 # CLOSE
note "ON and CLOSE pressed; the report is due in 2 s"

report=$(x11_wait_window "Synchronisation Attempt Report" 10) || x11_fail "no report window within 10 s of CLOSE"
note "report window $report is up"
[ "$(lamp 0)" = "#00FF00" ] || x11_fail "the plant was reset while the report is open"
[ "$(lamp 710)" = "#FF0000" ] || x11_fail "'CB CLOSED' is not lit under the report"

sleep 0.5
xdotool windowfocus --sync "$report" 2>/dev/null || xdotool windowfocus "$report"
xdotool key Return # OK

for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Synchronisation Attempt Report$' 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Synchronisation Attempt Report$' 2>/dev/null)" ] ||
    x11_fail "the report did not close on Return"

back=""
for _ in $(seq 20); do
    if [ "$(lamp 0)" = "#FF0000" ] && [ "$(lamp 349)" = "#00FF00" ]; then
        back=yes
        break
    fi
    sleep 0.25
done
[ -n "$back" ] || x11_fail "not back at turning gear after the report"
x11_app_running "before the end of the attempt"
note "back at turning gear: attempt played through"
exit 0
