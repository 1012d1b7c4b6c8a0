/*
 * Builds each panel meter as a fresh chart, fills it with rings, zones, scale, texts and a
 * pointer, and returns makeChartPicture() at the caller's ratio. RenderMeter picks the builder by
 * kind number, so nothing is kept between calls.
 */
#include "instruments/meterpictures.h"

#include "instruments/angularmeter.h"
#include "instruments/linearmeter.h"
#include "instruments/metertextbox.h"

namespace {

QImage synchroscope(double value, qreal ratio)
{
    AngularMeter m(200, 200, MeterChart::silverColor(90), 0x00000000, -2);
    m.setRoundedFrame(0x00FFFFFF, 10, -1, -1, -1);
    m.setMeter(100, 100, 90, 0, 360);
    m.setScale(0, 360, 360, 15, 3);
    m.setLineWidth(0, 2, 1, 1);
    m.addRing(0, 140, MeterChart::metalColor(0x009999DD, 90), -1);
    m.addRing(138, 140, 0x006666FF, -1);
    m.addZone(0, 360, 0x0099FF99, -1);
    // Colour 0xFFFF0002 is the palette's text entry, which only the chart resolves; alignment 5
    // centres the box on (100, 125).
    m.addText(100, 125, QStringLiteral("SYNCHROSCOPE"), QStringLiteral("arialbd.ttf"), 9, 0xFFFF0002, 5, 0, false);
    // The 0x40 transparency byte leaves the pointer partly see-through over the dial.
    m.addPointer(value, 0x40333399, -1, 6);
    return m.makeChartPicture(ratio);
}

// The voltmeter and the frequency meter differ only in scale, zone and title.
QImage barMeter(double value, double lowerLimit, double upperLimit, const QString &title, qreal ratio)
{
    LinearMeter m(50, 165, MeterChart::silverColor(90), 0x00000000, -2);
    m.setMeter(25, 30, 15, 100, 4, false);
    m.setScale(lowerLimit, upperLimit, 0.5, 0, 0);
    m.addZone(lowerLimit, upperLimit, 0x00FFFF66, QString());
    m.addPointer(value, 0x00000080, -1);
    // Alignment 8 puts the box's top-centre at (25, 5), centred across the 50-wide chart; edge -1
    // is SameAsFill, so the box has no outline.
    m.addText(25, 5, title, QStringLiteral("arialbd.ttf"), 8, 0x00000088, 8, 0, false)
        ->setBackground(0x009999FF, -1, 0);
    // Two decimals, e.g. 20.5 becomes "20.50".
    const QString valueText = m.formatValue(value, QStringLiteral("2"));
    // Alignment 2 puts the box's bottom-centre at (25, 160), just above the bottom of the 165-high
    // chart: white text on a black box.
    m.addText(25, 160, valueText, QStringLiteral("arial.ttf"), 8, 0x00FFFFFF, 2, 0, false)
        ->setBackground(0x00000000, 0x00000000, -1);
    return m.makeChartPicture(ratio);
}

QImage tapDial(double value, qreal ratio)
{
    AngularMeter m(140, 125, MeterChart::silverColor(90), 0x00000000, 2);
    m.setRoundedFrame(0x00FFFFFF, 10, -1, -1, -1);
    m.setMeter(70, 70, 60, -120, 120);
    m.setScale(1, 13, 1, 1, 1);
    m.addText(70, 105, QStringLiteral("TAP pos"), QStringLiteral("arialbd.ttf"), 12, 0xFFFF0002, 5, 0, false);
    m.addPointer(value, 0x40666699, 0x00000000, 6);
    return m.makeChartPicture(ratio);
}

} // namespace

QImage RenderMeter(int meterKind, double value, qreal devicePixelRatio)
{
    switch (meterKind) {
    case 1:
        return synchroscope(value, devicePixelRatio);
    case 2:
        return barMeter(value, 19, 23, QStringLiteral("kV"), devicePixelRatio);
    case 3:
        return barMeter(value, 49, 51, QStringLiteral("Hz"), devicePixelRatio);
    case 6:
        return tapDial(value, devicePixelRatio);
    default:
        return QImage();
    }
}
