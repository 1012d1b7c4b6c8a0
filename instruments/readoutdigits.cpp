#include "instruments/readoutdigits.h"

#include "app/numbertext.h"
#include "instruments/readoutimages.h"

namespace {

// The n-th character from the right, or a null character when the text is shorter.
QChar fromRight(const QString &text, int n)
{
    return n <= text.size() ? text.at(text.size() - n) : QChar();
}

// A character as a digit; anything else reads as 0, as text-to-integer does.
int digitOf(QChar c)
{
    const int value = c.digitValue();
    return value < 0 ? 0 : value;
}

// A leading position: blank when the text does not reach it, else minus or a digit.
int leadingPicture(const QString &text, int n)
{
    if (text.size() < n)
        return DigitPicture::Blank;
    const QChar c = fromRight(text, n);
    if (c == QLatin1Char('-'))
        return DigitPicture::Minus;
    return DigitPicture::Plain(digitOf(c));
}

} // namespace

QString readoutText(double pv)
{
    return StringFormat(pv / 10, QStringLiteral("##0.00"));
}

int digitPictureFor(int position, double pv)
{
    const QString text = readoutText(pv);
    switch (position) {
    case 0:
        return leadingPicture(text, 6);
    case 1:
        return leadingPicture(text, 5);
    case 2:
        return DigitPicture::Plain(digitOf(fromRight(text, 4)));
    case 3: // the 3rd from the right is the point, which this picture lights
        return DigitPicture::Pointed(digitOf(fromRight(text, 2)));
    case 4:
        return DigitPicture::Plain(digitOf(fromRight(text, 1)));
    default:
        return DigitPicture::Blank;
    }
}
