#pragma once

#include <QApplication>
#include <QDateTime>
#include <QString>

class MainMenuBar;

// The application object: the program's version data and its one menu bar.
class Marivel : public QApplication
{
    Q_OBJECT

public:
    Marivel(int &argc, char **argv);
    ~Marivel() override;

    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;          // 0 development, 1 alpha, 2 beta, 3 final
    QString LongVersion;        // the copyright holder
    QString ShortVersion;
    QString PackageInfo;

    QString Copyright() const { return LongVersion; }
    MainMenuBar *MenuBar() const { return menuBar; }

    // A new date-time set to the moment the program was built.
    QDateTime BuildTimestamp() const;

private:
    MainMenuBar *menuBar = nullptr;
};

// The running application object.
Marivel *ApplicationObject();
