#pragma once

#include <QString>

// Number text by pattern: "0" a digit always shown, "#" a digit shown when needed,
// "." the decimal point, "%" multiplies by 100 and appends a percent sign.
// A negative number gets a leading "-", every digit before the point is shown,
// there is no digit grouping, and the value is rounded to the nearest step.
// Supports the patterns the program uses: "#.00", "#.0", "##0.00", "0.00" and "#%".
QString StringFormat(double value, const QString &pattern);

// The plain text of a number: a whole number has no point and no exponent
// ("50", "182", "0"); other values show up to 15 significant digits.
QString PlainText(double value);
QString PlainText(int value);
