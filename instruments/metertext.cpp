#include "instruments/metertext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <unordered_map>

namespace {

struct TextKey
{
    QString text;
    QString family;
    int pixelSize;
    int weight;
    bool italic;

    bool operator==(const TextKey &) const = default;
};

struct TextKeyHash
{
    size_t operator()(const TextKey &key) const noexcept
    {
        return qHashMulti(0, key.text, key.family, key.pixelSize, key.weight, key.italic);
    }
};

TextKey keyOf(const QString &text, const QFont &font)
{
    return {text, font.family(), font.pixelSize(), font.weight(), font.italic()};
}

// Labels and titles are a handful; value texts come and go, so the table is
// emptied now and then rather than left to grow.
constexpr size_t MostTexts = 1024;

QMutex textsLock;
std::unordered_map<TextKey, MeterText, TextKeyHash> texts;

// A raw font belongs to the thread that made it; the glyphs and their places
// do not, so each drawing thread gets its own raw font for a laid-out text.
QRawFont rawFontFor(const QFont &font)
{
    thread_local std::unordered_map<TextKey, QRawFont, TextKeyHash> rawFonts;
    const TextKey key = keyOf(QString(), font);
    auto found = rawFonts.find(key);
    if (found == rawFonts.end())
        found = rawFonts.emplace(key, QRawFont::fromFont(font)).first;
    return found->second;
}

} // namespace

MeterText::MeterText(const QString &text, const QFont &font)
    : text(text), font(font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The runs' glyphs stand on a baseline at the line's ascent.
    const qreal baseline = line.isValid() ? line.ascent() : 0;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const QRawFont own = QRawFont::fromFont(font);
    if (runs.size() == 1 && runs.front().rawFont().familyName() == own.familyName()
        && runs.front().rawFont().pixelSize() == own.pixelSize()) {
        glyphs = runs.front().glyphIndexes();
        for (const QPointF &p : runs.front().positions())
            positions.append(QPointF(p.x(), p.y() - baseline));
    }

    const QFontMetricsF metrics(font);
    width = metrics.horizontalAdvance(text);
    fontAscent = metrics.ascent();
    fontDescent = metrics.descent();
    fontHeight = metrics.height();
    charWidth = metrics.averageCharWidth();
}

MeterText MeterText::of(const QString &text, const QFont &font)
{
    TextKey key = keyOf(text, font);
    QMutexLocker locker(&textsLock);
    auto found = texts.find(key);
    if (found != texts.end())
        return found->second;
    if (texts.size() >= MostTexts)
        texts.clear();
    return texts.emplace(std::move(key), MeterText(text, font)).first->second;
}

void MeterText::draw(QPainter &painter, const QPointF &baseline) const
{
    if (glyphs.isEmpty()) {
        if (!text.isEmpty()) {
            painter.setFont(font);
            painter.drawText(baseline, text);
        }
        return;
    }
    QGlyphRun run;
    run.setRawFont(rawFontFor(font));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(baseline, run);
}
