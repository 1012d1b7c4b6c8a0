#pragma once

#include "app/dialogwindow.h"
#include "app/mainwindow.h"
#include "app/windowtimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The open main window, standing still (no tick, no report delay) and with no
// dialog open, so that each test makes the dialogs it checks.
inline MainWindow *stillPanelWithoutDialogs()
{
    MainWindow *main = MainWindow::instance();
    main->UpdateTimer()->setEnabled(false);
    main->DelayTimer()->setEnabled(false);
    // The main window's open handler has already made a settings window.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<DialogWindow *>(w))
            dialog->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return main;
}

// Closes the dialog a test left open, then checks that no dialog leaked and
// that no window but the main one is left on screen.
inline void closeAndCheckNoneLeft(DialogWindow *open, const MainWindow *main)
{
    if (open)
        open->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        QVERIFY2(!qobject_cast<DialogWindow *>(w), qPrintable(w->windowTitle() + " leaked"));
        QVERIFY2(!w->isVisible() || w == main, qPrintable(w->objectName() + " left open"));
    }
}

// The three ways a user asks a window to close without pressing its button.
enum class CloseRequest { Escape, CloseCall, CloseEvent };

inline void addCloseRequestRows()
{
    QTest::addColumn<CloseRequest>("request");
    QTest::newRow("Escape") << CloseRequest::Escape;
    QTest::newRow("close()") << CloseRequest::CloseCall;
    QTest::newRow("close event") << CloseRequest::CloseEvent;
}

// Makes the request; a window that may only close through its "OK" refuses it.
inline void requestClose(QWidget *window, CloseRequest request)
{
    switch (request) {
    case CloseRequest::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case CloseRequest::CloseCall:
        QVERIFY(!window->close());
        break;
    case CloseRequest::CloseEvent: {
        QCloseEvent event;
        QCoreApplication::sendEvent(window, &event);
        QVERIFY(!event.isAccepted());
        break;
    }
    }
}

// Makes the request on a shown dialog of class W and checks that it refused:
// still there, still on screen, not closed, still the class's one window.
template <class W>
void checkCloseRefused(W *dialog, CloseRequest request)
{
    QPointer<W> w = dialog;
    w->Show();
    QSignalSpy closed(dialog, &DialogWindow::Closed);
    requestClose(w, request);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(closed.size(), 0);
    QCOMPARE(W::existing(), w.data());
}
