/*
 * Drives the synchronisation attempt report window through Qt Test. Each case writes an attempt's
 * speed, voltage and phase differences and an "other" text into the main window's Result
 * properties. It then takes the report from ResultWindow::instance() and checks its labels, grade,
 * face picture, layout, focus and lifetime. initTestCase builds one main window that every case
 * shares, and cleanup passes any report still open to closeAndCheckNoneLeft after each case. The
 * data tables place rows just either side of each penalty band and grade threshold, so a bound
 * moved by 0.01 fails a named row.
 */
#include "tests/pixelreference.h"
#include "tests/picturerecorder.h"
#include "tests/dialogfixture.h"
#include "tests/testmain.h"

#include "app/mainwindow.h"
#include "app/windowtimer.h"
#include "dialogs/dialogimages.h"
#include "dialogs/resultwindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Decodes the expected face for a grade from the base64 PNG table, indexed from zero, so grade 1
// reads entry 0; callers pass grades 1 to 5 only.
QImage decodedFace(int grade)
{
    return QImage::fromData(QByteArray::fromBase64(GradeFaceImage[grade - 1]), "PNG");
}

// A trip text long enough to count as a trip; faceOfTheGrade and tripWhateverTheResult both use
// it, and its width is checked against the trip label.
const QString TripMessage = QStringLiteral("Turbine Overspeed TRIP - try again");

} // namespace

// Test functions run in declaration order, so the quitting case is declared last.
class tst_ResultWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void report_data();
    void report();
    void tripWhateverTheResult();
    void grade_data();
    void grade();

    void layoutInWindowCoordinates_data();
    void layoutInWindowCoordinates();
    void okIsTheDefaultAndOnlyFocus();
    void bannerDrawnWhole_data();
    void bannerDrawnWhole();

    void faceOfTheGrade_data();
    void faceOfTheGrade();
    void noFaceOutsideTheGrades_data();
    void noFaceOutsideTheGrades();

    void oneWindowWhileOpen();
    void twoReportsAreTwoWindows();
    void closeRequestsLeaveItOpen_data();
    void closeRequestsLeaveItOpen();
    void returnPressesOK();
    void modalWithinMainWindowUntilOK();

    void quitIsNotBlockedByTheReport(); // last: quitting closes the main window too

private:
    // Writes all four attempt properties before asking for the window, so no value is left over
    // from an earlier case.
    ResultWindow *openReport(double speed, double volt, double phase, const QString &other);
    // Created once in initTestCase and used as the report's parent for every case; not deleted
    // here.
    MainWindow *main = nullptr;
};

void tst_ResultWindow::initTestCase()
{
    // Nothing but the tests may touch the result properties.
    main = stillPanelWithoutDialogs();
}

// Runs after every test function, pass or fail, so a report left open by a failed check cannot
// leak into the next case.
void tst_ResultWindow::cleanup()
{
    closeAndCheckNoneLeft(ResultWindow::existing(), main);
}

ResultWindow *tst_ResultWindow::openReport(double speed, double volt, double phase, const QString &other)
{
    main->ResultSpeed = speed;
    main->ResultVolt = volt;
    main->ResultPhase = phase;
    main->ResultOther = other;
    // The report is expected to read the four properties when instance() builds it, so they must
    // be set first.
    return ResultWindow::instance();
}

void tst_ResultWindow::report_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("volt");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("differences"); // Label1 speed, Label3 phase, Label2 voltage
    QTest::addColumn<QStringList>("penalties");   // Label7 speed, Label9 phase, Label8 voltage
    QTest::addColumn<QString>("scoreText");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("grade");

    // Packs one row; other defaults to an empty string, which the report treats as no trip.
    auto row = [](const char *name, double s, double v, double p, QStringList differences,
                  QStringList penalties, const char *scoreText, const char *banner, int grade,
                  const QString &other = QString()) {
        QTest::newRow(name) << s << v << p << other << differences << penalties
                            << QString::fromUtf8(scoreText) << QString::fromUtf8(banner) << grade;
    };
    const char *excellent = "Excellent Job";
    const char *notBad = "Not to Bad";
    const char *practice = "Needs More Practice";
    const char *destroyed = "Turbine/Generator Destroyed";

    // With no penalty the score is 100, which is above 95 and so grade 1.
    row("perfect", 0, 0, 0, {"0.00", "0.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    // Penalties 20 (speed 0.5), 10 (phase 3) and 10 (voltage 0.3) sum to 40, so 100 - 40 = 60%; 60
    // is above 50 but not above 80, giving grade 4.
    row("typical", 0.5, 0.3, 3, {"0.50", "3.00", "0.30"}, {"20", "10", "10"}, "60%", practice, 4);
    row("negative difference", -1.5, 0, 0, {"-1.50", "0.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);

    // Speed bands: generator up to 2 rpm faster is free, any slower costs.
    row("speed 0.01", 0.01, 0, 0, {"0.01", "0.00", "0.00"}, {"20", "0", "0"}, "80%", practice, 4);
    row("speed 1", 1, 0, 0, {"1.00", "0.00", "0.00"}, {"20", "0", "0"}, "80%", practice, 4);
    // Above 1 rpm the speed penalty jumps from 20 to 70, leaving 30%, which is not above 50, so
    // grade 5.
    row("speed 1.01", 1.01, 0, 0, {"1.01", "0.00", "0.00"}, {"70", "0", "0"}, "30%", destroyed, 5);
    row("speed -2", -2, 0, 0, {"-2.00", "0.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    row("speed -2.01", -2.01, 0, 0, {"-2.01", "0.00", "0.00"}, {"2", "0", "0"}, "98%", excellent, 1);
    row("speed -4", -4, 0, 0, {"-4.00", "0.00", "0.00"}, {"2", "0", "0"}, "98%", excellent, 1);
    row("speed -4.01", -4.01, 0, 0, {"-4.01", "0.00", "0.00"}, {"12", "0", "0"}, "88%", notBad, 3);
    row("speed -6", -6, 0, 0, {"-6.00", "0.00", "0.00"}, {"12", "0", "0"}, "88%", notBad, 3);
    row("speed -6.01", -6.01, 0, 0, {"-6.01", "0.00", "0.00"}, {"32", "0", "0"}, "68%", practice, 4);
    row("speed -8", -8, 0, 0, {"-8.00", "0.00", "0.00"}, {"32", "0", "0"}, "68%", practice, 4);
    row("speed -8.01", -8.01, 0, 0, {"-8.01", "0.00", "0.00"}, {"82", "0", "0"}, "18%", destroyed, 5);
    row("speed -10", -10, 0, 0, {"-10.00", "0.00", "0.00"}, {"82", "0", "0"}, "18%", destroyed, 5);
    row("speed -10.01", -10.01, 0, 0, {"-10.01", "0.00", "0.00"}, {"182", "0", "0"}, "0%", destroyed, 5);

    // Phase bands: free at exactly 0 and in the last 10 degrees before the wrap.
    row("phase 0", 0, 0, 0, {"0.00", "0.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    // Any phase above exactly 0 and up to 5 degrees costs 10, so 0.01 scores 90%; 90 is not above
    // 90, so grade 3 rather than 2.
    row("phase 0.01", 0, 0, 0.01, {"0.00", "0.01", "0.00"}, {"0", "10", "0"}, "90%", notBad, 3);
    row("phase 5", 0, 0, 5, {"0.00", "5.00", "0.00"}, {"0", "10", "0"}, "90%", notBad, 3);
    row("phase 5.01", 0, 0, 5.01, {"0.00", "5.01", "0.00"}, {"0", "20", "0"}, "80%", practice, 4);
    row("phase 10", 0, 0, 10, {"0.00", "10.00", "0.00"}, {"0", "20", "0"}, "80%", practice, 4);
    row("phase 10.01", 0, 0, 10.01, {"0.00", "10.01", "0.00"}, {"0", "40", "0"}, "60%", practice, 4);
    row("phase 15", 0, 0, 15, {"0.00", "15.00", "0.00"}, {"0", "40", "0"}, "60%", practice, 4);
    row("phase 15.01", 0, 0, 15.01, {"0.00", "15.01", "0.00"}, {"0", "140", "0"}, "0%", destroyed, 5);
    // Everything from just above 15 up to just under 330 degrees costs 140, so the score clamps at
    // 0%.
    row("phase 329.99", 0, 0, 329.99, {"0.00", "329.99", "0.00"}, {"0", "140", "0"}, "0%", destroyed, 5);
    row("phase 330", 0, 0, 330, {"0.00", "330.00", "0.00"}, {"0", "30", "0"}, "70%", practice, 4);
    row("phase 339.99", 0, 0, 339.99, {"0.00", "339.99", "0.00"}, {"0", "30", "0"}, "70%", practice, 4);
    row("phase 340", 0, 0, 340, {"0.00", "340.00", "0.00"}, {"0", "10", "0"}, "90%", notBad, 3);
    row("phase 350", 0, 0, 350, {"0.00", "350.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    row("phase 359.9", 0, 0, 359.9, {"0.00", "359.90", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    // Phases at or beyond 350, including 400 past the wrap, and any negative phase cost nothing.
    row("phase 400", 0, 0, 400, {"0.00", "400.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);
    row("phase -5", 0, 0, -5, {"0.00", "-5.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1);

    // Voltage bands, symmetric about zero.
    row("volt 0.2", 0, 0.2, 0, {"0.00", "0.00", "0.20"}, {"0", "0", "0"}, "100%", excellent, 1);
    row("volt -0.2", 0, -0.2, 0, {"0.00", "0.00", "-0.20"}, {"0", "0", "0"}, "100%", excellent, 1);
    // Each 0.2 V band outward raises the voltage penalty: 10, 30, 70, then 170 beyond 0.8.
    row("volt 0.21", 0, 0.21, 0, {"0.00", "0.00", "0.21"}, {"0", "0", "10"}, "90%", notBad, 3);
    row("volt -0.21", 0, -0.21, 0, {"0.00", "0.00", "-0.21"}, {"0", "0", "10"}, "90%", notBad, 3);
    row("volt 0.4", 0, 0.4, 0, {"0.00", "0.00", "0.40"}, {"0", "0", "10"}, "90%", notBad, 3);
    row("volt 0.41", 0, 0.41, 0, {"0.00", "0.00", "0.41"}, {"0", "0", "30"}, "70%", practice, 4);
    row("volt -0.41", 0, -0.41, 0, {"0.00", "0.00", "-0.41"}, {"0", "0", "30"}, "70%", practice, 4);
    row("volt 0.6", 0, 0.6, 0, {"0.00", "0.00", "0.60"}, {"0", "0", "30"}, "70%", practice, 4);
    row("volt -0.61", 0, -0.61, 0, {"0.00", "0.00", "-0.61"}, {"0", "0", "70"}, "30%", destroyed, 5);
    row("volt 0.8", 0, 0.8, 0, {"0.00", "0.00", "0.80"}, {"0", "0", "70"}, "30%", destroyed, 5);
    row("volt -0.8", 0, -0.8, 0, {"0.00", "0.00", "-0.80"}, {"0", "0", "70"}, "30%", destroyed, 5);
    row("volt -0.81", 0, -0.81, 0, {"0.00", "0.00", "-0.81"}, {"0", "0", "170"}, "0%", destroyed, 5);

    // Score edges reachable from real penalties (speed adds 2s, the others 10s).
    row("score 90", 0, 0.3, 0, {"0.00", "0.00", "0.30"}, {"0", "0", "10"}, "90%", notBad, 3);
    // Speed -2.01 costs 2 and voltage 0.3 costs 10, so 100 - 12 = 88%, grade 3.
    row("score 88", -2.01, 0.3, 0, {"-2.01", "0.00", "0.30"}, {"2", "0", "10"}, "88%", notBad, 3);
    row("score 80", 0, 0, 7, {"0.00", "7.00", "0.00"}, {"0", "20", "0"}, "80%", practice, 4);
    row("score 78", -2.01, 0, 7, {"-2.01", "7.00", "0.00"}, {"2", "20", "0"}, "78%", practice, 4);
    row("score 58", -4.5, 0.3, 7, {"-4.50", "7.00", "0.30"}, {"12", "20", "10"}, "58%", practice, 4);
    // 20 + 30 = 50 penalty leaves exactly 50%, which is not above 50, so grade 5.
    row("score 50", 0.5, 0.5, 0, {"0.50", "0.00", "0.50"}, {"20", "0", "30"}, "50%", destroyed, 5);
    row("score 48", -2.01, 0.5, 7, {"-2.01", "7.00", "0.50"}, {"2", "20", "30"}, "48%", destroyed, 5);
    row("score 0", 0.5, 0.7, 3, {"0.50", "3.00", "0.70"}, {"20", "10", "70"}, "0%", destroyed, 5);
    // Penalties 182 + 140 + 170 = 492 would give -392; the label shows 0%, while GradeOf is
    // checked separately with -392.
    row("score -392", -11, 2, 100, {"-11.00", "100.00", "2.00"}, {"182", "140", "170"}, "0%", destroyed, 5);

    // Only a text longer than two characters is a trip.
    row("other of two characters", 0, 0, 0, {"0.00", "0.00", "0.00"}, {"0", "0", "0"}, "100%", excellent, 1,
        QStringLiteral("ab"));
}

void tst_ResultWindow::report()
{
    QFETCH(double, speed);
    QFETCH(double, volt);
    QFETCH(double, phase);
    QFETCH(QString, other);
    QFETCH(QStringList, differences);
    QFETCH(QStringList, penalties);
    QFETCH(QString, scoreText);
    QFETCH(QString, banner);
    QFETCH(int, grade);

    // Each row opens a fresh report; cleanup closes it before the next row.
    ResultWindow *w = openReport(speed, volt, phase, other);

    // Page 0 is the result page; page 1 is the trip page, which an "other" text of three or more
    // characters selects.
    QCOMPARE(w->PagePanel1()->currentIndex(), 0);
    QCOMPARE(w->Label1()->text(), differences[0]);
    QCOMPARE(w->Label3()->text(), differences[1]);
    QCOMPARE(w->Label2()->text(), differences[2]);
    QCOMPARE(w->Label7()->text(), penalties[0]);
    QCOMPARE(w->Label9()->text(), penalties[1]);
    QCOMPARE(w->Label8()->text(), penalties[2]);
    QCOMPARE(w->ScoreLabel()->text(), scoreText);
    QCOMPARE(w->BannerLabel()->text(), banner);
    // score holds the grade number 1 to 5, not the percentage.
    QCOMPARE(w->score, grade);
    // Without a trip the trip label stays empty.
    QCOMPARE(w->Label13()->text(), QString());

    // The report only reads the attempt.
    QCOMPARE(main->ResultSpeed, speed);
    QCOMPARE(main->ResultVolt, volt);
    QCOMPARE(main->ResultPhase, phase);
    QCOMPARE(main->ResultOther, other);
}

void tst_ResultWindow::tripWhateverTheResult()
{
    // Values that would score badly on the result page do not show on a trip.
    ResultWindow *w = openReport(-11, 2, 100, TripMessage);

    // The trip page replaces the result page whatever the differences would have scored.
    QCOMPARE(w->PagePanel1()->currentIndex(), 1);
    QCOMPARE(w->Label13()->text(), TripMessage);
    // The whole message shows; none of it is clipped by its label.
    QVERIFY(QFontMetrics(w->Label13()->font()).horizontalAdvance(TripMessage) <= w->Label13()->width());
    QVERIFY(w->Label13()->font().pointSize() >= 12);
    // A trip reports 0% yet grade 4, so the banner and face are those of "Needs More Practice",
    // not of a 0% score.
    QCOMPARE(w->ScoreLabel()->text(), QStringLiteral("0%"));
    QCOMPARE(w->BannerLabel()->text(), QStringLiteral("Needs More Practice"));
    QCOMPARE(w->score, 4);
    // The hidden result page still holds the differences, with no penalty.
    QCOMPARE(w->Label1()->text(), QStringLiteral("-11.00"));
    QCOMPARE(w->Label3()->text(), QStringLiteral("100.00"));
    QCOMPARE(w->Label2()->text(), QStringLiteral("2.00"));
    QCOMPARE(w->Label7()->text(), QStringLiteral("0"));
    QCOMPARE(w->Label9()->text(), QStringLiteral("0"));
    QCOMPARE(w->Label8()->text(), QStringLiteral("0"));
    // Close hands the window over for deferred deletion; flushing DeferredDelete here lets the
    // next openReport build a new window.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Three characters are already a trip, shown exactly as stored.
    w = openReport(0, 0, 0, QStringLiteral("abc"));
    QCOMPARE(w->PagePanel1()->currentIndex(), 1);
    QCOMPARE(w->Label13()->text(), QStringLiteral("abc"));
    QCOMPARE(w->score, 4);
}

void tst_ResultWindow::grade_data()
{
    QTest::addColumn<double>("percentScore");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("banner");

    // Thresholds are strict: a score must be above 95, 90, 80 or 50 to reach grades 1 to 4, so
    // each boundary row and the row one above it differ by a grade.
    QTest::newRow("100") << 100.0 << 1 << "Excellent Job";
    QTest::newRow("96") << 96.0 << 1 << "Excellent Job";
    // No report row reaches grade 2: penalties come as 2, 10, 12 or more, so no sum lands between
    // 5 and 9, which 91 to 95% would need; GradeOf is tested directly instead.
    QTest::newRow("95") << 95.0 << 2 << "Pretty Good";
    QTest::newRow("91") << 91.0 << 2 << "Pretty Good";
    QTest::newRow("90") << 90.0 << 3 << "Not to Bad";
    QTest::newRow("81") << 81.0 << 3 << "Not to Bad";
    QTest::newRow("80") << 80.0 << 4 << "Needs More Practice";
    QTest::newRow("51") << 51.0 << 4 << "Needs More Practice";
    QTest::newRow("50") << 50.0 << 5 << "Turbine/Generator Destroyed";
    QTest::newRow("0") << 0.0 << 5 << "Turbine/Generator Destroyed";
    // Scores below zero still grade 5, matching the clamped 0% case in the report table.
    QTest::newRow("-392") << -392.0 << 5 << "Turbine/Generator Destroyed";
}

void tst_ResultWindow::grade()
{
    QFETCH(double, percentScore);
    QFETCH(int, grade);
    QFETCH(QString, banner);

    // GradeOf is static, so this checks the grade table without opening a window.
    const ResultWindow::Grading grading = ResultWindow::GradeOf(percentScore);
    QCOMPARE(grading.grade, grade);
    QCOMPARE(QString::fromUtf8(grading.banner), banner);
}

void tst_ResultWindow::layoutInWindowCoordinates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("OKButton") << "OKButton" << QRect(367, 370, 80, 20);
    QTest::newRow("Canvas1") << "Canvas1" << QRect(190, 70, 91, 80);
    QTest::newRow("PagePanel1") << "PagePanel1" << QRect(72, 162, 340, 152);
    QTest::newRow("Label5 on the result page") << "Label5" << QRect(75, 268, 100, 20);
    QTest::newRow("Label8 on the result page") << "Label8" << QRect(309, 269, 100, 20);
    QTest::newRow("Label13 on the trip page") << "Label13" << QRect(92, 223, 300, 32);
}

void tst_ResultWindow::layoutInWindowCoordinates()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    // The attempt values do not matter here; only geometry and title are checked after Show lays
    // the window out.
    ResultWindow *w = openReport(0, 0, 0, QString());
    w->Show();
    QCOMPARE(w->size(), QSize(468, 410));
    QCOMPARE(w->windowTitle(), QStringLiteral("Synchronisation Attempt Report"));
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    // mapTo converts the control's origin into window coordinates through any pages it sits in, so
    // labels on the hidden trip page are checked the same way as on the shown one.
    QCOMPARE(QRect(control->mapTo(w, QPoint(0, 0)), control->size()), geometry);
}

void tst_ResultWindow::okIsTheDefaultAndOnlyFocus()
{
    ResultWindow *w = openReport(0, 0, 0, QString());
    // A default button is what lets Return press OK while the report has focus.
    QVERIFY(w->OKButton()->isDefault());
    QCOMPARE(w->OKButton()->text(), QStringLiteral("OK"));
    // Every other child must refuse Tab focus, so Tab can only ever land on OK; the object name in
    // the failure message points at the one that doesn't.
    const QList<QWidget *> children = w->findChildren<QWidget *>();
    for (QWidget *child : children)
        QVERIFY2(child == w->OKButton() || !(child->focusPolicy() & Qt::TabFocus), qPrintable(child->objectName()));
    // With no close, minimise or maximise buttons, OK is the only way out offered in the title
    // bar.
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes make the window fixed-size at its designed 468 x 410.
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void tst_ResultWindow::bannerDrawnWhole_data()
{
    QTest::addColumn<QString>("banner");
    QTest::newRow("Pretty Good") << "Pretty Good";
    QTest::newRow("Turbine/Generator Destroyed") << "Turbine/Generator Destroyed";
}

void tst_ResultWindow::bannerDrawnWhole()
{
    QFETCH(QString, banner);

    ResultWindow *w = openReport(0, 0, 0, QString());
    // The banner is set by hand to the longest and a descender-heavy text, independent of the
    // score.
    w->BannerLabel()->setText(banner);
    w->Show();

    // Still the designed 18 pt bold, centred where the 428 x 20 box at (20, 27) is.
    const QRect designed(20, 27, 428, 20);
    // The label's box in window coordinates; its centre and width must match the designed box even
    // if its height grows.
    const QRect box(w->BannerLabel()->mapTo(w, QPoint(0, 0)), w->BannerLabel()->size());
    QCOMPARE(w->BannerLabel()->font().pointSize(), 18);
    QVERIFY(w->BannerLabel()->font().bold());
    QCOMPARE(box.center(), designed.center());
    QCOMPARE(box.width(), designed.width());

    // The descenders ("y", "/") reach below the designed box, and every part of
    // the text ends inside the label, clear of its top and bottom rows.
    const QRect around = designed.adjusted(0, -12, 0, 12);
    const QImage shot = w->grab(around).toImage();
    QRect ink;
    // Unites every dark pixel, lightness below 100 of 255, into one bounding rectangle; uniting
    // with an empty QRect yields the first pixel's rectangle.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).lightness() < 100)
                ink |= QRect(x, y, 1, 1);
    // Shifts the ink rectangle from grab coordinates back into window coordinates, where box and
    // designed are measured.
    ink.translate(around.topLeft());
    QVERIFY(!ink.isEmpty());
    // Ink must reach at least y 48, two rows below the designed bottom of 46, proving the label
    // was made taller than 20 rather than clipping descenders.
    QVERIFY2(ink.bottom() >= designed.bottom() + 2, qPrintable(QStringLiteral("ink ends at %1").arg(ink.bottom())));
    QVERIFY2(ink.top() > box.top() && ink.bottom() < box.bottom(),
             qPrintable(QStringLiteral("ink %1..%2 in %3..%4").arg(ink.top()).arg(ink.bottom()).arg(box.top()).arg(box.bottom())));
}

void tst_ResultWindow::faceOfTheGrade_data()
{
    QTest::addColumn<double>("volt");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("grade");

    // Voltage 0.3 costs 10 for 90%, grade 3; phase 7 costs 20 for 80%, grade 4; voltage 1.0 costs
    // 170, grade 5; a trip is grade 4.
    QTest::newRow("grade 1") << 0.0 << 0.0 << QString() << 1;
    QTest::newRow("grade 3") << 0.3 << 0.0 << QString() << 3;
    QTest::newRow("grade 4") << 0.0 << 7.0 << QString() << 4;
    QTest::newRow("grade 5") << 1.0 << 0.0 << QString() << 5;
    QTest::newRow("trip") << 0.0 << 0.0 << TripMessage << 4;
}

void tst_ResultWindow::faceOfTheGrade()
{
    QFETCH(double, volt);
    QFETCH(double, phase);
    QFETCH(QString, other);
    QFETCH(int, grade);

    ResultWindow *w = openReport(0, volt, phase, other);
    QCOMPARE(w->score, grade);
    const QImage face = decodedFace(grade);
    QVERIFY(!face.isNull());

    // The whole face, stretched onto the whole canvas, decoded afresh each time.
    PictureRecorder recorder(QSize(91, 80));
    // Rendering twice records two separate drawImage calls, which the cacheKey check below
    // compares.
    w->Canvas1()->render(&recorder);
    w->Canvas1()->render(&recorder);
    const QList<PictureRecorder::Drawing> drawings = recorder.drawings();
    QCOMPARE(drawings.size(), 2);
    for (const PictureRecorder::Drawing &drawing : drawings) {
        QCOMPARE(drawing.image, face);
        QCOMPARE(drawing.source, QRectF(face.rect()));
        QCOMPARE(drawing.target, QRectF(0, 0, 91, 80));
    }
    // Copies of one QImage share a cacheKey; different keys show that the two paints did not reuse
    // a single decoded image.
    QVERIFY(drawings[0].image.cacheKey() != drawings[1].image.cacheKey());

    // And on screen: the canvas shows the face scaled to 91 x 80.
    QImage shown(91, 80, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    // Empty RenderFlags skip the window background, so the transparent fill keeps only what the
    // canvas itself paints.
    w->Canvas1()->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(face.format(), QImage::Format_ARGB32); // straight, as areaAverage reads it
    // areaAverage and meanDifference come from pixelreference.h; the mean is taken over both
    // images' pixels at 91 x 80.
    const QImage expected = areaAverage(face, shown.size());
    const double mean = meanDifference(shown, expected);
    // Qt draws the face with bilinear filtering, in code it picks by processor;
    // the reference is an exact area average. The two part only along the
    // features' edges: about 1.3 on average. A face one pixel off gives 4.7 or
    // more, another grade's face 15, red and blue swapped 35. (The picture's
    // own pixels and format are pinned exactly by the recorder above.)
    QVERIFY2(mean < 3, qPrintable(QString::number(mean)));
}

void tst_ResultWindow::noFaceOutsideTheGrades_data()
{
    QTest::addColumn<int>("score");
    // 0 is the score field's value before any grade is set; 6 and -1 lie just outside the graded
    // range 1 to 5.
    QTest::newRow("before opening") << 0;
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
}

void tst_ResultWindow::noFaceOutsideTheGrades()
{
    QFETCH(int, score);

    ResultWindow *w = openReport(0, 0, 0, QString());
    // Setting score after opening changes what the canvas paints, since the face is chosen when
    // painting.
    w->score = score;
    PictureRecorder recorder(QSize(91, 80));
    w->Canvas1()->render(&recorder);
    // Outside grades 1 to 5 the canvas draws no image at all rather than indexing past the face
    // table.
    QVERIFY(recorder.drawings().isEmpty());
}

void tst_ResultWindow::oneWindowWhileOpen()
{
    ResultWindow *first = openReport(0, 0, 0, QString());
    // While a report exists, instance() returns that same window instead of building a second one.
    QCOMPARE(ResultWindow::instance(), first);
    QCOMPARE(ResultWindow::existing(), first);
}

void tst_ResultWindow::twoReportsAreTwoWindows()
{
    // A QPointer clears itself when the window is deleted, which the isNull check below relies on.
    QPointer<ResultWindow> first = openReport(0.5, 0, 0, QString());
    first->Show();
    QCOMPARE(first->Label7()->text(), QStringLiteral("20"));
    QTest::mouseClick(first->OKButton(), Qt::LeftButton);
    // existing() is already null after OK, before the deferred deletion has run.
    QCOMPARE(ResultWindow::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // Even an unchanged attempt is reported afresh.
    main->ResultSpeed = 0.5;
    // Only the speed is set again; volt, phase and other keep 0, 0 and empty from the first
    // report, yet instance() builds a new window that computes the penalty again.
    ResultWindow *second = ResultWindow::instance();
    QCOMPARE(second->Label7()->text(), QStringLiteral("20"));
    second->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A different attempt then shows its own values, not the previous window's.
    ResultWindow *third = openReport(-2.01, 0, 0, QString());
    QCOMPARE(third->Label1()->text(), QStringLiteral("-2.01"));
    QCOMPARE(third->Label7()->text(), QStringLiteral("2"));
    QCOMPARE(third->score, 1);
}

void tst_ResultWindow::closeRequestsLeaveItOpen_data()
{
    // Rows come from the shared dialog fixture, one per kind of close request.
    addCloseRequestRows();
}

void tst_ResultWindow::closeRequestsLeaveItOpen()
{
    QFETCH(CloseRequest, request);
    // checkCloseRefused sends the row's request to the report and checks it stays open; cleanup
    // then closes it.
    checkCloseRefused(openReport(0, 0, 0, QString()), request);
}

void tst_ResultWindow::returnPressesOK()
{
    QPointer<ResultWindow> w = openReport(0, 0, 0, QString());
    w->Show();
    // Both spies are created before the key press, so they count only the press that Return
    // causes.
    QSignalSpy closed(w.data(), &DialogWindow::Closed);
    QSignalSpy pressed(w->OKButton(), &QPushButton::clicked);
    // The key goes to the window, not the button; pressing OK through the default-button path is
    // what this checks.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(ResultWindow::existing(), nullptr);
    // Flushing DeferredDelete proves the window deletes itself after closing, via the QPointer
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_ResultWindow::modalWithinMainWindowUntilOK()
{
    QPointer<ResultWindow> w = openReport(0, 0, 0, QString());
    bool wasModal = false;
    // A zero-delay timer fires only once ShowModalWithin's modal loop is processing events, so the
    // checks run while the report is modal; using w as context drops the call if w is already
    // gone.
    QTimer::singleShot(0, w, [&] {
        wasModal = w->isVisible() && w->parentWidget() == main && QApplication::activeModalWidget() == w;
        QTest::mouseClick(w->OKButton(), Qt::LeftButton);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If OK fails to end the loop, the watchdog closes the window after 5 seconds so the test
    // cannot hang.
    connect(&watchdog, &QTimer::timeout, w, [&] { w->Close(); });
    watchdog.start(5000);

    // Blocks in a modal event loop until the window is closed.
    w->ShowModalWithin(main);

    // A still-active single-shot timer means its 5 seconds had not elapsed, so the return came
    // through OK.
    QVERIFY(watchdog.isActive()); // returned through "OK", not the watchdog
    QVERIFY(wasModal);
    // Deletion happens before ShowModalWithin returns, with no DeferredDelete flush in between.
    QVERIFY(w.isNull()); // gone as soon as the modal loop returns
    QCOMPARE(ResultWindow::existing(), nullptr);
}

void tst_ResultWindow::quitIsNotBlockedByTheReport()
{
    QPointer<ResultWindow> w = openReport(0, 0, 0, QString());
    // Opening the modal report from inside exec() makes the quit below arrive while the modal loop
    // is running.
    QTimer::singleShot(0, w, [&] {
        // Queued before the modal loop starts, so it fires inside that loop.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        w->ShowModalWithin(main);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exiting with 1 lets the QCOMPARE below tell a watchdog timeout apart from a real quit, which
    // returns 0.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);

    // Returning 0 means quit reached the application's event loop despite the open modal report.
    QCOMPARE(QCoreApplication::exec(), 0);
    // Any window closed by quitting is deleted here, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

// Supplies main(), which runs the test object's slots in declaration order.
VALMORA_TEST_MAIN(tst_ResultWindow)
#include "tst_resultwindow.moc"
