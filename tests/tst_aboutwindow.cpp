/*
 * Tests the about window through its one-at-a-time access: instance() returns the open window or
 * makes one, and existing() returns it or null once it is closed. initTestCase takes the main
 * window from stillPanelWithoutDialogs() and sends every http and https link to the Browser
 * recorder, so pressing a link only appends to a list. cleanup clears that list and hands any
 * about window still open, with the main window, to the fixture's check, so each test starts
 * without one. Tests that change the version fields put them back with a scope guard. The quit
 * test runs the real event loop and so must stay last.
 */
#include "tests/picturerecorder.h"
#include "tests/dialogfixture.h"
#include "tests/testmain.h"

#include "app/datetext.h"
#include "app/mainwindow.h"
#include "app/windowtimer.h"
#include "dialogs/aboutwindow.h"
#include "dialogs/dialogimages.h"
#include "dialogs/weblinks.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPaintEngine>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>


// Stands in for the web browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Each URL handed to open(), in order; cleared by cleanup() and once inside pressOnALine().
    QList<QUrl> opened;

public slots:
    // Must be a slot: setUrlHandler looks the method up by its name "open".
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots in the order declared, which is why the quit test is kept at the
// end.
class tst_AboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void lines_data();
    void lines();
    void arrayMembers();
    void linkCaptions_data();
    void linkCaptions();
    void pressOnALine_data();
    void pressOnALine();

    void pictureStretchedToTheCanvas();
    void oneWindowWhileOpen();
    void sameLinesAfterReopening();
    void layoutInWindowCoordinates();
    void closeRequestsLeaveItOpen_data();
    void closeRequestsLeaveItOpen();
    void returnPressesOK();

    void quitIsNotBlockedByTheAboutWindow(); // last: quitting closes the main window too

private:
    // Set once in initTestCase and passed to each cleanup check.
    MainWindow *main = nullptr;
    // A member, so it outlives every test that can open a link.
    Browser browser;
};

void tst_AboutWindow::initTestCase()
{
    main = stillPanelWithoutDialogs();
    // Both schemes go to the recorder, so a link of either kind lands in browser.opened instead of
    // a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
}

void tst_AboutWindow::cleanupTestCase()
{
    // Removed before the test object, and browser with it, is destroyed after qExec returns.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void tst_AboutWindow::cleanup()
{
    // Cleared between rows so each row compares only the pages its own presses opened.
    browser.opened.clear();
    closeAndCheckNoneLeft(AboutWindow::existing(), main);
}

void tst_AboutWindow::lines_data()
{
    QTest::addColumn<int>("stageCode");
    QTest::addColumn<QList<int>>("version"); // major, minor, bug
    QTest::addColumn<QString>("versionLine");

    // Major, minor and bug parts shared by every row except the last.
    const QList<int> released{2, 2, 1};
    QTest::newRow("development") << 0 << released << "Version - 2.2.1 Development release";
    QTest::newRow("alpha") << 1 << released << "Version - 2.2.1 ALPHA release";
    QTest::newRow("beta") << 2 << released << "Version - 2.2.1 BETA release";
    QTest::newRow("final") << 3 << released << "Version - 2.2.1 FINAL release";
    // Stage codes outside 0 to 3 give the placeholder "Untitled" instead of a version line.
    QTest::newRow("unknown stage") << 4 << released << "Untitled";
    QTest::newRow("negative stage") << -1 << released << "Untitled";
    // Two-digit parts are printed whole: 10, 0, 17 becomes "10.0.17".
    QTest::newRow("two-digit numbers") << 1 << QList<int>{10, 0, 17} << "Version - 10.0.17 ALPHA release";
}

void tst_AboutWindow::lines()
{
    QFETCH(int, stageCode);
    QFETCH(QList<int>, version);
    QFETCH(QString, versionLine);

    Marivel *app = ApplicationObject();
    // Captures the current values by copy and writes them back when the function exits, also when
    // a failed QCOMPARE returns early, so later tests see the real version.
    const auto restore = qScopeGuard([app, stage = app->StageCode, major = app->MajorVersion,
                                      minor = app->MinorVersion, bug = app->BugVersion] {
        app->StageCode = stage;
        app->MajorVersion = major;
        app->MinorVersion = minor;
        app->BugVersion = bug;
    });
    // Set before instance(): oneWindowWhileOpen shows the line is fixed when the window is made.
    app->StageCode = stageCode;
    app->MajorVersion = version[0];
    app->MinorVersion = version[1];
    app->BugVersion = version[2];

    AboutWindow *w = AboutWindow::instance();

    QCOMPARE(w->InfoLabel(0)->text(), QStringLiteral("Valmora"));
    QCOMPARE(w->InfoLabel(1)->text(), versionLine);
    // Copyright and build date whatever the stage.
    QCOMPARE(w->InfoLabel(2)->text(), QStringLiteral("Copyright - ") + app->Copyright());
    const QString date = AbbreviatedDate(app->BuildTimestamp());
    QCOMPARE(w->InfoLabel(3)->text(), QStringLiteral("Build date - ") + date);
    // No colon means the line carries the date alone, with no time of day.
    QVERIFY2(!date.contains(QLatin1Char(':')), qPrintable(date)); // the date alone
}

void tst_AboutWindow::arrayMembers()
{
    AboutWindow *w = AboutWindow::instance();
    QList<int> creationOrder;
    // findChildren lists children in the order they were added, so this records creation order:
    // index 2 is made last and index 5 never.
    for (Label *member : w->findChildren<Label *>(QStringLiteral("InfoLabel")))
        creationOrder.append(member->Index());
    QCOMPARE(creationOrder, (QList<int>{0, 1, 3, 4, 6, 2}));
    // Index 5 is a gap with no label.
    QCOMPARE(w->InfoLabel(5), nullptr);
    // Stacked 32 pixels apart in index order.
    for (int index : {0, 1, 2, 3, 4, 6})
        QCOMPARE(w->InfoLabel(index)->y(), 44 + 32 * (index == 6 ? 5 : index));
}

void tst_AboutWindow::linkCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    // Captions are checked against the addresses WebLinks holds, not literals.
    QTest::newRow("home page") << 4 << QString::fromLatin1(WebLinks::HomePage.address);
    QTest::newRow("repository") << 6 << QString::fromLatin1(WebLinks::Repository.address);
}

void tst_AboutWindow::linkCaptions()
{
    QFETCH(int, index);
    QFETCH(QString, address);

    const QUrl url(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));

    AboutWindow *w = AboutWindow::instance();
    Label *link = w->InfoLabel(index);
    QCOMPARE(QStringLiteral("https://") + link->text(), address);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(4, 51, 255));
    QVERIFY(link->font().underline());
    // The plain arrow is kept over links, not a pointing hand.
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);

    // The other lines are plain black text.
    Label *title = w->InfoLabel(0);
    QVERIFY(!title->font().underline());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

void tst_AboutWindow::pressOnALine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");

    QTest::newRow("title") << 0 << QString();
    QTest::newRow("version") << 1 << QString();
    QTest::newRow("copyright") << 2 << QString();
    QTest::newRow("build date") << 3 << QString();
    QTest::newRow("home page") << 4 << "https://valmora.org";
    QTest::newRow("repository") << 6 << "https://github.com/valmora-sim/valmora";
}

void tst_AboutWindow::pressOnALine()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    // An empty page means the line is plain text and no page may open.
    const QList<QUrl> expected = page.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(page)};

    AboutWindow *w = AboutWindow::instance();
    // Shown first so the mouse events reach a visible label.
    w->Show();
    Label *line = w->InfoLabel(index);
    const QString text = line->text();

    // The page opens when the button goes down, once; release does nothing.
    QTest::mousePress(line, Qt::LeftButton);
    QCOMPARE(browser.opened, expected);
    QTest::mouseRelease(line, Qt::LeftButton);
    QCOMPARE(browser.opened, expected);
    QCOMPARE(line->text(), text);

    // The label never takes the press.
    browser.opened.clear();
    // Called directly at (3, 4): the list was cleared, yet it equals expected again, so the call
    // opens the page once more while still reporting the press as not taken.
    QCOMPARE(w->InfoLabel_MouseDown(line, 3, 4), false);
    QCOMPARE(browser.opened, expected);
}

void tst_AboutWindow::pictureStretchedToTheCanvas()
{
    AboutWindow *w = AboutWindow::instance();
    // The same PNG data the window draws, decoded here for comparison.
    const QImage picture = QImage::fromData(QByteArray::fromBase64(AboutSynchroscopeImage), "PNG");
    QCOMPARE(picture.size(), QSize(200, 199));

    // Sized like the canvas, whose geometry layoutInWindowCoordinates checks as 205 by 194.
    PictureRecorder recorder(QSize(205, 194));
    w->Canvas1()->render(&recorder);
    // Rendered twice to check that every paint draws the picture, not just the first.
    w->Canvas1()->render(&recorder);
    const QList<PictureRecorder::Drawing> drawings = recorder.drawings();
    QCOMPARE(drawings.size(), 2);
    for (const PictureRecorder::Drawing &drawing : drawings) {
        QCOMPARE(drawing.image, picture);
        QCOMPARE(drawing.source, QRectF(0, 0, 200, 199));
        // The whole 200 by 199 source fills the 205 by 194 target, so the picture is stretched,
        // not kept at its proportions.
        QCOMPARE(drawing.target, QRectF(0, 0, 205, 194));
    }
    // Decoded afresh on every paint.
    QVERIFY(drawings[0].image.cacheKey() != drawings[1].image.cacheKey());
}

void tst_AboutWindow::oneWindowWhileOpen()
{
    Marivel *app = ApplicationObject();
    // Stage 3 gives a line ending " FINAL release".
    const auto restore = qScopeGuard([app, stage = app->StageCode] { app->StageCode = stage; });
    app->StageCode = 3;

    AboutWindow *first = AboutWindow::instance();
    first->Show();
    // Changed between the two calls: a second, new window would read stage 0 and say
    // "Development".
    app->StageCode = 0;
    AboutWindow *second = AboutWindow::instance();
    second->Show();

    QCOMPARE(second, first);
    int shown = 0;
    // Counts visible about windows among all top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += qobject_cast<AboutWindow *>(w) && w->isVisible();
    QCOMPARE(shown, 1);
    // Using it again does not open it again.
    QVERIFY(second->InfoLabel(1)->text().endsWith(QStringLiteral(" FINAL release")));
    // Shown on its own, not modal.
    QCOMPARE(second->parentWidget(), nullptr);
    QCOMPARE(second->windowModality(), Qt::NonModal);
}

void tst_AboutWindow::sameLinesAfterReopening()
{
    // A QPointer becomes null once the window is deleted, which the checks below rely on.
    QPointer<AboutWindow> first = AboutWindow::instance();
    first->Show();
    QStringList lines;
    for (int index : {0, 1, 2, 3, 4, 6})
        lines.append(first->InfoLabel(index)->text());
    QTest::mouseClick(first->PushButton1(), Qt::LeftButton);
    // existing() is null as soon as the button closes it, while the object itself is deleted only
    // later.
    QCOMPARE(AboutWindow::existing(), nullptr);
    // No event loop runs here, so deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    AboutWindow *second = AboutWindow::instance();
    QStringList again;
    for (int index : {0, 1, 2, 3, 4, 6})
        again.append(second->InfoLabel(index)->text());
    QCOMPARE(again, lines);
}

void tst_AboutWindow::layoutInWindowCoordinates()
{
    AboutWindow *w = AboutWindow::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("About Valmora"));
    QCOMPARE(w->size(), QSize(600, 290));
    // Equal minimum and maximum sizes keep the window at 600 by 290.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->PushButton1()->geometry(), QRect(500, 250, 80, 20));
    QCOMPARE(w->Canvas1()->geometry(), QRect(46, 44, 205, 194));
    QCOMPARE(w->InfoLabel(0)->geometry(), QRect(300, 44, 251, 20));
    QCOMPARE(w->InfoLabel(6)->geometry(), QRect(300, 204, 234, 20));
    // None of the close, minimise or maximise title-bar buttons is requested.
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void tst_AboutWindow::closeRequestsLeaveItOpen_data()
{
    // Rows come from the dialog fixture, shared with other dialogs' tests.
    addCloseRequestRows();
}

void tst_AboutWindow::closeRequestsLeaveItOpen()
{
    QFETCH(CloseRequest, request);
    // The fixture sends the request and checks the window stays open.
    checkCloseRefused(AboutWindow::instance(), request);
}

void tst_AboutWindow::returnPressesOK()
{
    QPointer<AboutWindow> w = AboutWindow::instance();
    // Checked before showing: a shown dialog also makes a focused push button its default.
    QVERIFY(w->PushButton1()->isDefault());
    w->Show();
    // Spied before the key press so the one Closed emission is caught.
    QSignalSpy closed(w.data(), &DialogWindow::Closed);
    // Return triggers the default push button, OK, which closes the window.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(AboutWindow::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_AboutWindow::quitIsNotBlockedByTheAboutWindow()
{
    QPointer<AboutWindow> w = AboutWindow::instance();
    w->Show();
    // Queued, so quit runs only once exec() below starts the loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // If quitting is blocked, the watchdog ends the loop with 1 after 5 seconds, failing the
    // comparison instead of hanging.
    watchdog.start(5000);

    // 0 means the queued quit got through with the about window shown.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

// Runs this suite under the program's own application object.
VALMORA_TEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
