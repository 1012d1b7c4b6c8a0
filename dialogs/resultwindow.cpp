/*
 * Builds the attempt report from its control table and fills it from the main window's results
 * each time it opens. Event_Open reads ResultSpeed, ResultVolt, ResultPhase and ResultOther and
 * subtracts three banded penalties from 100. It then shows either the trip page with a zeroed
 * score, or the result page with the score, the banner and the grade from GradeOf. The grade is
 * kept in score, which Canvas1_Paint reads to pick one of five embedded faces.
 */
#include "dialogs/resultwindow.h"

#include "app/embeddedpicture.h"
#include "app/mainwindow.h"
#include "app/numbertext.h"
#include "dialogs/dialogimages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

namespace {

// The trip message is wider than its 18 pt label; rather than clip it, the
// label's font steps down until the whole message fits.
void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    // The loop stops at 6 pt even if the text still overflows. It does not run at all when the
    // font is sized in pixels, since pointSize then returns -1. Example: a message too wide at 18
    // pt is retried at 17, then 16, and so on, each time measured against the label's 300 px
    // width.
    while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

using K = ControlKind;
using namespace ControlHandler;
constexpr ControlStyle Plain{};
constexpr ControlStyle DefaultButton{.isDefault = true};
constexpr ControlStyle Headline{.bold = true, .pointSize = 18, .align = Qt::AlignCenter};
constexpr ControlStyle Message{.pointSize = 18, .align = Qt::AlignCenter};
constexpr ControlStyle RightAligned{.align = Qt::AlignRight | Qt::AlignVCenter};
constexpr ControlStyle BoldRight{.bold = true, .align = Qt::AlignRight | Qt::AlignVCenter};
constexpr ControlStyle BoldCentred{.bold = true, .align = Qt::AlignCenter};
// PagePanel1 gets two pages. The page column of each row places a label on page Result, 0, or on
// page Trip, 1, both named just below.
constexpr ControlStyle TwoPages{.pages = 2};
constexpr int Result = 0; // pages of PagePanel1
constexpr int Trip = 1;

constexpr DialogDesign Design{"Synchronisation Attempt Report", 468, 410};

// clang-format off
constexpr ControlRow Controls[] = {
//   control       idx  kind           placed on       page    L    T    W    H  design text      style         tab  event -> handler
    {"OKButton",    -1, K::PushButton, "",               -1, 367, 370,  80,  20, "OK",            DefaultButton,  0, action<ResultWindow::OKButton_Action>},
    {"ScoreLabel",  -1, K::Label,      "",               -1, 270, 328, 100,  20, "Untitled",      Headline,       1, nullptr},
    {"Label10",     -1, K::Label,      "",               -1, 172, 329,  67,  20, "Score:",        RightAligned,   2, nullptr},
    {"BannerLabel", -1, K::Label,      "",               -1,  20,  27, 428,  20, "Untitled",      Headline,       3, nullptr},
    {"Canvas1",     -1, K::Canvas,     "",               -1, 190,  70,  91,  80, "",              Plain,          4, paint<&ResultWindow::Canvas1_Paint>},
    {"PagePanel1",  -1, K::PagePanel,  "",               -1,  72, 162, 340, 152, "",              TwoPages,       5, nullptr},
    {"Label11",     -1, K::Label,      "PagePanel1", Result, 187, 175,  67,  20, "Difference",    BoldRight,      0, nullptr},
    {"Label12",     -1, K::Label,      "PagePanel1", Result, 295, 175,  82,  20, "Penalty (%)",   BoldCentred,    1, nullptr},
    {"Label8",      -1, K::Label,      "PagePanel1", Result, 309, 269, 100,  20, "Untitled",      Plain,          2, nullptr},
    {"Label9",      -1, K::Label,      "PagePanel1", Result, 309, 237, 100,  20, "Untitled",      Plain,          3, nullptr},
    {"Label7",      -1, K::Label,      "PagePanel1", Result, 309, 204, 100,  20, "Untitled",      Plain,          4, nullptr},
    {"Label2",      -1, K::Label,      "PagePanel1", Result, 197, 268, 100,  20, "Untitled",      Plain,          5, nullptr},
    {"Label3",      -1, K::Label,      "PagePanel1", Result, 197, 236, 100,  20, "Untitled",      Plain,          6, nullptr},
    {"Label1",      -1, K::Label,      "PagePanel1", Result, 197, 204, 100,  20, "Untitled",      Plain,          7, nullptr},
    {"Label5",      -1, K::Label,      "PagePanel1", Result,  75, 268, 100,  20, "Voltage (kV):", RightAligned,   8, nullptr},
    {"Label6",      -1, K::Label,      "PagePanel1", Result,  75, 236, 100,  20, "Phase (deg):",  RightAligned,   9, nullptr},
    {"Label4",      -1, K::Label,      "PagePanel1", Result,  75, 204, 100,  20, "Speed (rpm):",  RightAligned,  10, nullptr},
    {"Label13",     -1, K::Label,      "PagePanel1",   Trip,  92, 223, 300,  32, "Untitled",      Message,       11, nullptr},
};
// clang-format on

} // namespace

ResultWindow::ResultWindow()
    : SecondaryWindow(Design)
{
    CreateControls();
}

void ResultWindow::CreateControls0()
{
    createControls(Controls);
}

void ResultWindow::Event_Open()
{
    MainWindow *main = MainWindow::instance();

    // These cells show the raw differences with two decimals; the penalties below use the
    // unformatted values.
    Label1()->setText(StringFormat(main->ResultSpeed, QStringLiteral("0.00")));
    Label2()->setText(StringFormat(main->ResultVolt, QStringLiteral("0.00")));
    Label3()->setText(StringFormat(main->ResultPhase, QStringLiteral("0.00")));

    // Running the generator slightly faster than the bus is free; any slower costs.
    const double S = main->ResultSpeed;
    // The bands add up: S = 0.5 costs 20, S = 1.5 costs 70, S = -5 costs 12 and S = -11 costs 182.
    // Anything from -2 to 0 inclusive costs nothing.
    double speedPenalty = 0;
    if (S > 1)
        speedPenalty += 50;
    if (S > 0)
        speedPenalty += 20;
    if (S < -2)
        speedPenalty += 2;
    if (S < -4)
        speedPenalty += 10;
    if (S < -6)
        speedPenalty += 20;
    if (S < -8)
        speedPenalty += 50;
    if (S < -10)
        speedPenalty += 100;

    // Free only at exactly 0 or in the last 10 degrees before the angle wraps.
    const double P = main->ResultPhase;
    // The bands overlap, so each test that holds adds its share. P = 180 passes all six for 140, P
    // = 8 costs 20, P = 12 costs 40, P = 335 costs 30 and P = 345 costs 10. P at or below 0, or at
    // or above 350, costs nothing.
    double phasePenalty = 0;
    if (0 < P && P < 350)
        phasePenalty += 10;
    if (15 < P && P < 340)
        phasePenalty += 20;
    if (15 < P && P < 330)
        phasePenalty += 40;
    if (5 < P && P < 330)
        phasePenalty += 10;
    if (10 < P && P < 330)
        phasePenalty += 20;
    if (15 < P && P < 330)
        phasePenalty += 40;

    const double V = main->ResultVolt;
    // The bands are symmetric about zero: a magnitude of 0.3 costs 10, 0.5 costs 30, 0.7 costs 70,
    // and anything above 0.8 costs 170. Exactly plus or minus 0.2 is free.
    double voltPenalty = 0;
    if (V > 0.2 || V < -0.2)
        voltPenalty += 10;
    if (V > 0.4 || V < -0.4)
        voltPenalty += 20;
    if (V > 0.6 || V < -0.6)
        voltPenalty += 40;
    if (V > 0.8 || V < -0.8)
        voltPenalty += 100;

    // Nothing floors this value: the largest penalties give 100 - 182 - 140 - 170 = -392.
    const double percentScore = 100 - speedPenalty - phasePenalty - voltPenalty;

    const QString zero = PlainText(0);
    // A ResultOther of three or more characters means a trip. The page switches, the penalty cells
    // (Label7 speed, Label9 phase, Label8 voltage) read zero, the score shows 0, and the grade is
    // fixed at 4 without calling GradeOf. The three difference cells keep the values set above.
    if (main->ResultOther.size() > 2) {
        PagePanel1()->setCurrentIndex(Trip);
        Label13()->setText(main->ResultOther);
        shrinkToFit(Label13());
        Label7()->setText(zero);
        Label9()->setText(zero);
        Label8()->setText(zero);
        ScoreLabel()->setText(StringFormat(0, QStringLiteral("#%")));
        BannerLabel()->setText(QStringLiteral("Needs More Practice"));
        score = 4;
        return;
    }

    PagePanel1()->setCurrentIndex(Result);
    // Cleared so the hidden trip page keeps no message from an earlier open.
    Label13()->setText(QString());
    Label7()->setText(PlainText(speedPenalty));
    Label9()->setText(PlainText(phasePenalty));
    Label8()->setText(PlainText(voltPenalty));
    // The score is passed as a fraction of one for the "#%" pattern. A score at or below zero is
    // shown as 0 rather than as a negative number.
    if (percentScore > 0)
        ScoreLabel()->setText(StringFormat(percentScore / 100, QStringLiteral("#%")));
    else
        ScoreLabel()->setText(StringFormat(0, QStringLiteral("#%")));

    // GradeOf gets the unclamped score, so any negative score lands in the lowest band, grade 5.
    const Grading grading = GradeOf(percentScore);
    BannerLabel()->setText(QString::fromUtf8(grading.banner));
    score = grading.grade;
}

// Example: 96 gives grade 1, exactly 95 gives 2, 81 gives 3, 80 and 51 give 4, and 50.5 gives 5.
// The low bound is tested first, then the bands from the top down.
ResultWindow::Grading ResultWindow::GradeOf(double percentScore)
{
    // The penalties are whole numbers, so these bands leave no gaps.
    if (percentScore < 51)
        return {5, "Turbine/Generator Destroyed"};
    if (percentScore > 95)
        return {1, "Excellent Job"};
    if (percentScore > 90)
        return {2, "Pretty Good"};
    if (percentScore > 80)
        return {3, "Not to Bad"};
    return {4, "Needs More Practice"};
}

void ResultWindow::Canvas1_Paint(Canvas *, QPainter &g)
{
    // The range test keeps GradeFaceImage[score - 1] within its five entries. A score of 0, as
    // before any open, draws nothing.
    if (score < 1 || score > 5)
        return;
    // Decoded on every paint: the window is painted rarely and keeps nothing.
    const QImage face = EmbeddedPicture::decodeForPaint(GradeFaceImage[score - 1], "GradeFaceImage", score - 1);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, Canvas1()->width(), Canvas1()->height()), face, face.rect());
}

// Each accessor looks its control up by table name on every call and casts it to the type asked
// for.
QPushButton *ResultWindow::OKButton() const { return control<QPushButton>("OKButton"); }
Label *ResultWindow::ScoreLabel() const { return control<Label>("ScoreLabel"); }
Label *ResultWindow::Label10() const { return control<Label>("Label10"); }
Label *ResultWindow::BannerLabel() const { return control<Label>("BannerLabel"); }
Canvas *ResultWindow::Canvas1() const { return control<Canvas>("Canvas1"); }
QStackedWidget *ResultWindow::PagePanel1() const { return control<QStackedWidget>("PagePanel1"); }
Label *ResultWindow::Label11() const { return control<Label>("Label11"); }
Label *ResultWindow::Label12() const { return control<Label>("Label12"); }
Label *ResultWindow::Label8() const { return control<Label>("Label8"); }
Label *ResultWindow::Label9() const { return control<Label>("Label9"); }
Label *ResultWindow::Label7() const { return control<Label>("Label7"); }
Label *ResultWindow::Label2() const { return control<Label>("Label2"); }
Label *ResultWindow::Label3() const { return control<Label>("Label3"); }
Label *ResultWindow::Label1() const { return control<Label>("Label1"); }
Label *ResultWindow::Label5() const { return control<Label>("Label5"); }
Label *ResultWindow::Label6() const { return control<Label>("Label6"); }
Label *ResultWindow::Label4() const { return control<Label>("Label4"); }
Label *ResultWindow::Label13() const { return control<Label>("Label13"); }
