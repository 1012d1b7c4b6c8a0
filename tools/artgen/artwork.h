#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One embedded picture: the constant it becomes, its index when the constant is
// an array (-1 otherwise), the drawing and the resolution stored in the PNG.
struct Artwork
{
    QString name;
    int index = -1;
    QImage image;
    int dotsPerInch = 72;
};

// One generated source file and the header that declares its constants.
struct ArtworkFile
{
    QString path;        // relative to the repository root
    QString header;      // include path of the hand-written declaring header
    QList<Artwork> pictures;
};
