/*
 * Turns doubles into display text, either through a small digit pattern or as the shortest plain
 * form.
 */
#include "app/numbertext.h"

#include <QRegularExpression>

#include <cmath>

QString StringFormat(double value, const QString &pattern)
{
    QString body = pattern;
    const bool percent = body.endsWith(QLatin1Char('%'));
    if (percent) {
        body.chop(1);
        value *= 100.0;
    }

    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString fractionPart = point < 0 ? QString() : body.mid(point + 1);
    const int decimals = int(fractionPart.size());
    const int minimumIntegerDigits = int(integerPart.count(QLatin1Char('0')));

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    // Taken from the rounded digits, so a value that rounds to zero loses its sign: -0.004 with
    // "0.00" gives "0.00", not "-0.00".
    const bool negative = value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));

    QString whole = decimals > 0 ? digits.left(digits.indexOf(QLatin1Char('.'))) : digits;
    const QString fraction = decimals > 0 ? digits.mid(digits.indexOf(QLatin1Char('.')) + 1) : QString();

    // "#" drops a leading zero that no "0" asks for.
    if (whole == QLatin1String("0") && minimumIntegerDigits == 0)
        whole.clear();
    while (whole.size() < minimumIntegerDigits)
        whole.prepend(QLatin1Char('0'));

    QString text = whole;
    if (decimals > 0)
        text += QLatin1Char('.') + fraction;
    // Reached only when no decimals are asked for and a zero whole part was dropped: 0.004 with
    // "#%" becomes 0.4, rounds to "0", is cleared, and returns as "0%".
    if (text.isEmpty())
        text = QStringLiteral("0"); // a number is never shown as nothing
    if (negative)
        text.prepend(QLatin1Char('-'));
    if (percent)
        text += QLatin1Char('%');
    return text;
}

QString PlainText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

QString PlainText(int value)
{
    return QString::number(value);
}
