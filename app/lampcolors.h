#pragma once

#include <QColor>

// The two colours of every step lamp and limit lamp.
inline QColor LampLit() { return QColor(255, 0, 0); }
inline QColor LampOff() { return QColor(0, 255, 0); }
