#include "tools/artgen/dialogart.h"

ArtworkFile dialogArtwork()
{
    ArtworkFile file{QStringLiteral("dialogs/dialogimages.cpp"), QStringLiteral("dialogs/dialogimages.h"), {}};
    const QSize faceSizes[5] = {{198, 180}, {200, 188}, {196, 182}, {188, 180}, {208, 182}};
    for (int grade = 1; grade <= 5; ++grade) {
        QImage face(faceSizes[grade - 1], QImage::Format_ARGB32);
        face.fill(Qt::transparent);
        file.pictures.append({QStringLiteral("GradeFaceImage"), grade - 1, face, 144});
    }
    QImage about(200, 199, QImage::Format_ARGB32);
    about.fill(Qt::transparent);
    file.pictures.append({QStringLiteral("AboutSynchroscopeImage"), -1, about, 240});
    return file;
}
