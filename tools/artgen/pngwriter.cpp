#include "tools/artgen/pngwriter.h"

#include <zlib.h>

#include <algorithm>

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24));
    out.append(char(value >> 16));
    out.append(char(value >> 8));
    out.append(char(value));
}

} // namespace

QByteArray pngChunk(QByteArrayView type, QByteArrayView data)
{
    Q_ASSERT(type.size() == 4);
    QByteArray chunk;
    appendBigEndian(chunk, quint32(data.size()));
    chunk.append(type);
    chunk.append(data);
    appendBigEndian(chunk, quint32(crc32(0, reinterpret_cast<const Bytef *>(chunk.constData() + 4), uInt(chunk.size() - 4))));
    return chunk;
}

QByteArray zlibCompressed(QByteArrayView data)
{
    // zlib's strongest level. Besides being small, its output of these
    // pictures inflates about a quarter faster than libdeflate's strongest,
    // and they are inflated on every paint.
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("artgen: zlib does not start");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        qFatal("artgen: zlib could not compress a picture");
    out.truncate(qsizetype(stream.total_out));
    return out;
}

QRgb straightColour(QRgb premultiplied)
{
    const uint alpha = qAlpha(premultiplied);
    if (alpha == 255)
        return premultiplied;
    if (alpha == 0)
        return 0;
    auto channel = [alpha](uint c) { return std::min((510 * c + alpha) / (2 * alpha), 255u); };
    return qRgba(int(channel(qRed(premultiplied))), int(channel(qGreen(premultiplied))),
                 int(channel(qBlue(premultiplied))), int(alpha));
}

QByteArray writePng(const QImage &image, int dotsPerInch)
{
    // Qt's own conversion to straight colour is picked by processor and
    // rounds differently on some, so every pixel goes through ours.
    QRgb (*straight)(QRgb) = nullptr;
    switch (image.format()) {
    case QImage::Format_ARGB32_Premultiplied: straight = straightColour; break;
    case QImage::Format_ARGB32: straight = [](QRgb p) { return p; }; break;
    case QImage::Format_RGB32: straight = [](QRgb p) { return p | 0xff000000u; }; break;
    default: qFatal("artgen: a picture in format %d, not one the PNG writer takes", int(image.format()));
    }
    const int width = image.width();
    const int height = image.height();

    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append(char(8)); // bits a channel
    header.append(char(6)); // colour type: truecolour with alpha
    header.append(char(0)); // compression: deflate
    header.append(char(0)); // filter method 0
    header.append(char(0)); // not interlaced

    QByteArray resolution;
    const quint32 dotsPerMeter = quint32(qRound(dotsPerInch / 0.0254));
    appendBigEndian(resolution, dotsPerMeter);
    appendBigEndian(resolution, dotsPerMeter);
    resolution.append(char(1)); // unit: metre

    // Filter type 0 on every row: the reader then copies rows as they are.
    QByteArray rows;
    rows.reserve(qsizetype(height) * (1 + 4 * qsizetype(width)));
    for (int y = 0; y < height; ++y) {
        rows.append(char(0));
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = straight(line[x]);
            const char rgba[4] = {char(qRed(p)), char(qGreen(p)), char(qBlue(p)), char(qAlpha(p))};
            rows.append(rgba, 4);
        }
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", header);
    png += pngChunk("pHYs", resolution);
    png += pngChunk("IDAT", zlibCompressed(rows));
    png += pngChunk("IEND", {});
    return png;
}
