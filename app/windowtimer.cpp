/*
 * Makes a repeating QTimer with precise timing and maps enabling onto starting and stopping.
 */
#include "app/windowtimer.h"

WindowTimer::WindowTimer(QObject *parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    setSingleShot(false);
}

void WindowTimer::setEnabled(bool on)
{
    // Enabling a timer that is already running leaves it alone, so its current interval is not
    // restarted.
    if (!on)
        stop();
    else if (!isActive())
        start();
}
