#pragma once

#include <QObject>
#include <QPointer>

// A window class used through its implicit instance: at most one window of the
// class at a time, made on first use and made afresh on the first use after it
// closed. The window is registered before its open handler runs, so that handler
// may itself use the implicit instance.
//
// W needs a Closed() signal, raised when it closes for good, and raiseOpen(),
// which runs its open handler.
template <class W>
class ImplicitInstance
{
public:
    static W *instance()
    {
        if (!current) {
            W *window = new W;
            current = window;
            QObject::connect(window, &W::Closed, window, [window] {
                if (current == window)
                    current = nullptr;
            });
            window->raiseOpen();
        }
        return current;
    }

    // The open window, or null; makes nothing.
    static W *existing() { return current.data(); }

private:
    static inline QPointer<W> current;
};
