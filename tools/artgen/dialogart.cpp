/*
 * Lists the dialog pictures for one generated file: the five grade faces as one array at 144 dpi,
 * and the synchroscope alone at 240 dpi.
 */
#include "tools/artgen/dialogart.h"

#include "tools/artgen/aboutsynchroscope.h"
#include "tools/artgen/gradefaces.h"

ArtworkFile dialogArtwork()
{
    ArtworkFile file{QStringLiteral("dialogs/dialogimages.cpp"), QStringLiteral("dialogs/dialogimages.h"), {}};
    // Grades 1 to 5 become array indexes 0 to 4.
    for (int grade = 1; grade <= 5; ++grade)
        file.pictures.append({QStringLiteral("GradeFaceImage"), grade - 1, drawGradeFace(grade), 144});
    file.pictures.append({QStringLiteral("AboutSynchroscopeImage"), -1, drawAboutSynchroscope(), 240});
    return file;
}
