#pragma once

#include <QLabel>

#include <functional>

// A one-line text. Opaque labels paint the window background behind their text.
// Members of a control array carry their index; other labels have -1.
class Label : public QLabel
{
    Q_OBJECT

public:
    // The handler answers whether the label took the press.
    using MouseDownHandler = std::function<bool(Label *sender, int x, int y)>;

    explicit Label(int index = -1, QWidget *parent = nullptr);

    int Index() const { return index; }

    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on) { setAutoFillBackground(!on); }

    void setMouseDownHandler(MouseDownHandler handler) { mouseDown = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    const int index;
    MouseDownHandler mouseDown;
};
