#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPainter;
class QPointF;

// One line of text laid out in a font: its glyphs, advance and the font's
// metrics. The same labels recur in every meter picture, so each text is
// shaped once per drawing thread and then only drawn.
class MeterText
{
public:
    static const MeterText &of(const QString &text, const QFont &font);

    qreal advance() const { return width; }
    qreal ascent() const { return fontAscent; }
    qreal descent() const { return fontDescent; }
    qreal lineHeight() const { return fontHeight; }
    qreal averageCharWidth() const { return charWidth; }

    // Draws the text with the painter's pen, its baseline starting at `baseline`.
    void draw(QPainter &painter, const QPointF &baseline) const;

private:
    MeterText(const QString &text, const QFont &font);

    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal fontAscent = 0;
    qreal fontDescent = 0;
    qreal fontHeight = 0;
    qreal charWidth = 0;
    qreal baselineOffset = 0;
};
