#include "instruments/metertext.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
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

// Labels and titles are a handful; value texts come and go, so the table is
// emptied now and then rather than left to grow.
constexpr size_t MostTexts = 512;

} // namespace

MeterText::MeterText(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    runs = layout.glyphRuns();

    const QFontMetricsF metrics(font);
    width = metrics.horizontalAdvance(text);
    fontAscent = metrics.ascent();
    fontDescent = metrics.descent();
    fontHeight = metrics.height();
    charWidth = metrics.averageCharWidth();
    // The runs' glyphs stand on a baseline at the line's ascent.
    baselineOffset = line.isValid() ? line.ascent() : fontAscent;
}

const MeterText &MeterText::of(const QString &text, const QFont &font)
{
    // Glyphs belong to the thread's own font engines, so each drawing thread keeps its own table.
    thread_local std::unordered_map<TextKey, MeterText, TextKeyHash> texts;
    TextKey key{text, font.family(), font.pixelSize(), font.weight(), font.italic()};
    auto found = texts.find(key);
    if (found != texts.end())
        return found->second;
    if (texts.size() >= MostTexts)
        texts.clear();
    return texts.emplace(std::move(key), MeterText(text, font)).first->second;
}

void MeterText::draw(QPainter &painter, const QPointF &baseline) const
{
    const QPointF origin(baseline.x(), baseline.y() - baselineOffset);
    for (const QGlyphRun &run : runs)
        painter.drawGlyphRun(origin, run);
}
