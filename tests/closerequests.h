#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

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
