#include "tools/artgen/pngwriter.h"

#include <libdeflate.h>

#include <memory>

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
    appendBigEndian(chunk, libdeflate_crc32(0, chunk.constData() + 4, size_t(chunk.size() - 4)));
    return chunk;
}

QByteArray zlibCompressed(QByteArrayView data)
{
    // The strongest level: the pictures are compressed once, when generated,
    // and read on every paint.
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(12), &libdeflate_free_compressor);
    Q_ASSERT(compressor);
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor.get(), size_t(data.size()))), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), size_t(data.size()), out.data(), size_t(out.size()));
    Q_ASSERT(size > 0);
    out.truncate(qsizetype(size));
    return out;
}

QByteArray writePng(const QImage &image, int dotsPerInch)
{
    // Straight (not premultiplied) colour, as PNG stores it.
    const QImage rgba = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGBA8888);
    const int width = rgba.width();
    const int height = rgba.height();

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
        rows.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), 4 * qsizetype(width));
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", header);
    png += pngChunk("pHYs", resolution);
    png += pngChunk("IDAT", zlibCompressed(rows));
    png += pngChunk("IEND", {});
    return png;
}
