#include "tools/artgen/readoutart.h"

ArtworkFile readoutArtwork()
{
    ArtworkFile file{QStringLiteral("instruments/readoutimages.cpp"), QStringLiteral("instruments/readoutimages.h"), {}};
    QImage bezel(330, 212, QImage::Format_ARGB32);
    bezel.fill(Qt::transparent);
    file.pictures.append({QStringLiteral("BezelImage"), -1, bezel, 72});
    for (int i = 0; i < 22; ++i) {
        QImage digit(460, 769, QImage::Format_ARGB32);
        digit.fill(Qt::transparent);
        file.pictures.append({QStringLiteral("DigitImage"), i, digit, 72});
    }
    return file;
}
