#include "dialogs/aboutwindow.h"

#include "app/datetext.h"
#include "app/embeddedpicture.h"
#include "app/marivel.h"
#include "app/numbertext.h"
#include "dialogs/dialogimages.h"
#include "dialogs/weblinks.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

namespace {

using K = ControlKind;
using W = AboutWindow;
using namespace ControlHandler;
constexpr ControlStyle Plain{};
constexpr ControlStyle DefaultButton{.isDefault = true};
// Only labels 4 and 6 take this style, the same two indexes InfoLabel_MouseDown opens, so the
// lines that look like links are the ones that act as links.
constexpr ControlStyle Link{.textColor = qRgb(4, 51, 255), .underline = true};

constexpr DialogDesign Design{"About Valmora", 600, 290};

// clang-format off
constexpr ControlRow Controls[] = {
//   control       idx  kind           placed on page   L    T    W    H  design text                     style         tab  event -> handler
    {"PushButton1", -1, K::PushButton, "",        -1, 500, 250,  80,  20, "OK",                           DefaultButton,  0, action<W::PushButton1_Action>},
    {"Canvas1",     -1, K::Canvas,     "",        -1,  46,  44, 205, 194, "",                             Plain,          1, paint<&W::Canvas1_Paint>},
    {"InfoLabel",    0, K::Label,      "",        -1, 300,  44, 251,  20, "Valmora",                      Plain,          2, mouseDown<&W::InfoLabel_MouseDown>},
    {"InfoLabel",    1, K::Label,      "",        -1, 300,  76, 234,  20, "Untitled",                     Plain,          3, mouseDown<&W::InfoLabel_MouseDown>},
    {"InfoLabel",    3, K::Label,      "",        -1, 300, 140, 234,  20, "Untitled",                     Plain,          4, mouseDown<&W::InfoLabel_MouseDown>},
    {"InfoLabel",    4, K::Label,      "",        -1, 300, 172, 234,  20, WebLinks::HomePage.caption(),   Link,           5, mouseDown<&W::InfoLabel_MouseDown>},
    {"InfoLabel",    6, K::Label,      "",        -1, 300, 204, 234,  20, WebLinks::Repository.caption(), Link,           6, mouseDown<&W::InfoLabel_MouseDown>},
    {"InfoLabel",    2, K::Label,      "",        -1, 300, 108, 234,  20, "Untitled",                     Plain,          7, mouseDown<&W::InfoLabel_MouseDown>},
};
// clang-format on

} // namespace

AboutWindow::AboutWindow()
    : SecondaryWindow(Design)
{
    // Controls are built here, after the base constructor has finished, because only now does the
    // virtual CreateControls0 dispatch to this class's override.
    CreateControls();
}

void AboutWindow::CreateControls0()
{
    createControls(Controls);
}

void AboutWindow::Event_Open()
{
    const Marivel *app = ApplicationObject();

    QString stage;
    // Each suffix carries its own leading space, so it follows the bug number directly.
    switch (app->StageCode) {
    case 0: stage = QStringLiteral(" Development release"); break;
    case 1: stage = QStringLiteral(" ALPHA release"); break;
    case 2: stage = QStringLiteral(" BETA release"); break;
    case 3: stage = QStringLiteral(" FINAL release"); break;
    }
    // An unknown stage leaves the version line as designed.
    if (!stage.isEmpty())
        InfoLabel(1)->setText(QStringLiteral("Version - ") + PlainText(app->MajorVersion) + QLatin1Char('.')
                              + PlainText(app->MinorVersion) + QLatin1Char('.') + PlainText(app->BugVersion) + stage);

    InfoLabel(2)->setText(QStringLiteral("Copyright - ") + app->Copyright());
    InfoLabel(3)->setText(QStringLiteral("Build date - ") + AbbreviatedDate(app->BuildTimestamp()));
}

void AboutWindow::Canvas1_Paint(Canvas *, QPainter &g)
{
    // Decoded on every paint: the window is painted rarely and keeps nothing.
    const QImage picture = EmbeddedPicture::decodeForPaint(AboutSynchroscopeImage, "AboutSynchroscopeImage");
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 200 by 199 picture is stretched to the whole canvas, which the table makes 205 by 194,
    // so it is scaled slightly and smoothed by the hint above.
    g.drawImage(QRect(0, 0, Canvas1()->width(), Canvas1()->height()), picture, picture.rect());
}

bool AboutWindow::InfoLabel_MouseDown(Label *sender, int, int)
{
    switch (sender->Index()) {
    case 4:
        // The address is widened from Latin-1. The table's caption for this label is the same text
        // after the scheme, so the label and its target cannot drift apart.
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebLinks::HomePage.address)));
        break;
    case 6:
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebLinks::Repository.address)));
        break;
    }
    return false;
}

QPushButton *AboutWindow::PushButton1() const { return control<QPushButton>("PushButton1"); }
Canvas *AboutWindow::Canvas1() const { return control<Canvas>("Canvas1"); }
Label *AboutWindow::InfoLabel(int index) const { return labelMember("InfoLabel", index); }
