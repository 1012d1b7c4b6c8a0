#pragma once

#include <QDateTime>
#include <QString>

// Dates are counted in seconds since 1904-01-01 00:00:00 UTC, the program's epoch.
QDateTime DateFromTotalSeconds(qint64 totalSeconds);

// The date alone, without the time of day, in the abbreviated form "29 Jul 2025".
QString AbbreviatedDate(const QDateTime &date);
