#include "app/marivel.h"

#include "app/buildstamp.h"
#include "app/datetext.h"
#include "app/mainmenubar.h"

#include <QFont>

Marivel::Marivel(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Valmora"));
    setApplicationVersion(QStringLiteral("2.2.1"));
    // The panel was laid out for a compact 9 pt sans-serif; Liberation Sans has
    // the metrics it was designed with, wherever the desktop's own font is wider.
    setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    MajorVersion = 2;
    MinorVersion = 2;
    BugVersion = 1;
    NonReleaseVersion = 0;
    StageCode = 3;
    LongVersion = QStringLiteral("Valmora");
    ShortVersion = QString();
    PackageInfo = QString();

    menuBar = MainMenuBar::instance();
}

Marivel::~Marivel()
{
    // The menu bar outlives every main window; it goes with the application.
    delete menuBar;
}

QDateTime Marivel::BuildTimestamp() const
{
    return DateFromTotalSeconds(BuildSecondsSince1904);
}

Marivel *ApplicationObject()
{
    return qobject_cast<Marivel *>(QCoreApplication::instance());
}
