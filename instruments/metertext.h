#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// One line of text laid out in a font: its glyphs and their places, its advance
// and the font's metrics. The same labels recur in every meter picture, so each
// text is shaped once per run and then only drawn.
class MeterText
{
public:
    static MeterText of(const QString &text, const QFont &font);

    qreal advance() const { return width; }
    qreal ascent() const { return fontAscent; }
    qreal descent() const { return fontDescent; }
    qreal lineHeight() const { return fontHeight; }
    qreal averageCharWidth() const { return charWidth; }

    // Draws the text with the painter's pen, its baseline starting at `baseline`.
    void draw(QPainter &painter, const QPointF &baseline) const;

private:
    MeterText(const QString &text, const QFont &font);

    QString text;
    QFont font;
    // The glyphs of the font's own face; empty where the text needed another
    // face too, which is then drawn as plain text.
    QList<quint32> glyphs;
    QList<QPointF> positions; // from the start of the baseline
    qreal width = 0;
    qreal fontAscent = 0;
    qreal fontDescent = 0;
    qreal fontHeight = 0;
    qreal charWidth = 0;
};
