/*
 * A test paint device whose engine records each image or pixmap drawn on it, with its source and
 * target rectangles, for the test to read through drawings(). All other painting is dropped.
 */
#pragma once

#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>

#include <climits>

// A paint device that keeps every picture drawn on it, with where it went.
class PictureRecorder : public QPaintDevice
{
public:
    struct Drawing
    {
        QImage image;
        QRectF source;
        QRectF target;
    };

    explicit PictureRecorder(QSize size) : size(size) {}

    QList<Drawing> drawings() const { return engine.drawings; }
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size.width();
        case PdmHeight: return size.height();
        // Millimetres at 96 dpi are pixels / 96 × 25.4, so 960 pixels give 254.
        case PdmWidthMM: return size.width() * 254 / 960;
        case PdmHeightMM: return size.height() * 254 / 960;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        // A ratio of 1 means painters on this device use no extra scaling.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
        {
            // Pixmaps are stored as images, so both kinds of drawing compare alike.
            drawings.append({pixmap.toImage(), source, target});
        }
        void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                       Qt::ImageConversionFlags) override
        {
            drawings.append({image, source, target});
        }
        // Shapes that reach the engine as paths are ignored; only pictures are kept.
        void drawPath(const QPainterPath &) override {}
        Type type() const override { return User; }

        QList<Drawing> drawings;
    };

    QSize size;
    // This is mutable because paintEngine() is const, yet drawing must still append to the engine.
    mutable Engine engine;
};
