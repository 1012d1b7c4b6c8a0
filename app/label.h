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

    bool Transparent() const { return !opaque; }
    void setTransparent(bool on);

    void setMouseDownHandler(MouseDownHandler handler) { mouseDown = std::move(handler); }

    // Places the label on its designed box, in its parent's coordinates. A box
    // shorter than a line of the label's font would cut the text off (an 18 pt
    // line in a 20 px box loses its descenders), so such a box grows evenly
    // about its designed centre, by whole pixels on both sides, and follows
    // later font changes. A box tall enough stays as designed. An opaque label
    // paints its background over the designed box only, so that around the
    // text nothing but the text is new.
    void setDesignedGeometry(const QRect &box);
    QRect designedGeometry() const { return designed; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The handler receives positions in the designed box, grown or not.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fitDesignedBox();
    bool grown() const { return designed.isValid() && geometry() != designed; }
    // The designed box in the label's own coordinates.
    QRect designedBox() const { return designed.translated(-pos()); }

    const int index;
    bool opaque = true;
    QRect designed;
    MouseDownHandler mouseDown;
};
