#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>

// References of the tests' own arithmetic for pictures, the same on every
// processor, where Qt's scaling and conversions are not.

// A straight-alpha picture averaged down to `size`, premultiplied, the slow and
// obvious way: every target pixel is a rectangle of the picture, and each pixel
// counts by how much of it lies inside. In double precision from the straight
// colour times alpha, where Qt's premultiplied form would round first, so that
// a clear pixel's own colour adds nothing.
inline QImage areaAverage(const QImage &straight, QSize size)
{
    const double sx = double(straight.width()) / size.width();
    const double sy = double(straight.height()) / size.height();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    for (int ty = 0; ty < size.height(); ++ty) {
        for (int tx = 0; tx < size.width(); ++tx) {
            double sum[4] = {};
            for (int y = int(ty * sy); y < std::min(straight.height(), int(std::ceil((ty + 1) * sy))); ++y) {
                const double cy = std::min(y + 1.0, (ty + 1) * sy) - std::max(double(y), ty * sy);
                for (int x = int(tx * sx); x < std::min(straight.width(), int(std::ceil((tx + 1) * sx))); ++x) {
                    const double cx = std::min(x + 1.0, (tx + 1) * sx) - std::max(double(x), tx * sx);
                    const QRgb p = straight.pixel(x, y);
                    const double a = qAlpha(p) / 255.0;
                    sum[0] += cx * cy * qRed(p) * a;
                    sum[1] += cx * cy * qGreen(p) * a;
                    sum[2] += cx * cy * qBlue(p) * a;
                    sum[3] += cx * cy * qAlpha(p);
                }
            }
            const double area = sx * sy;
            result.setPixel(tx, ty, qRgba(qRound(sum[0] / area), qRound(sum[1] / area), qRound(sum[2] / area), qRound(sum[3] / area)));
        }
    }
    return result;
}

// The mean difference per channel (red, green, blue and alpha), 0 to 255, of
// two premultiplied pictures of one size.
inline double meanDifference(const QImage &x, const QImage &y)
{
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                 + qAbs(qBlue(p[col]) - qBlue(q[col])) + qAbs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    return sum / (4.0 * x.width() * x.height());
}
