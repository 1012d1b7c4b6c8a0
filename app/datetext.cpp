/*
 * Turns a count of seconds since 1904 UTC into a date, and a date into short locale text.
 */
#include "app/datetext.h"

#include <QLocale>
#include <QTimeZone>

QDateTime DateFromTotalSeconds(qint64 totalSeconds)
{
    const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc());
    return epoch.addSecs(totalSeconds);
}

QString AbbreviatedDate(const QDateTime &date)
{
    return QLocale().toString(date.date(), QStringLiteral("d MMM yyyy"));
}
