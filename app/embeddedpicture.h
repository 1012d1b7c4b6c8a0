#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

// The program's embedded pictures are PNG files kept as standard Base64 text
// (lines of 76 characters with line feeds between them), decoded on every
// paint. This reader takes exactly the form tools/artgen writes: 8 bits a
// channel, RGBA, not interlaced, every row with filter type 0 (none). Anything
// else, and any damage (a chunk's CRC, the zlib Adler-32, a size that does not
// add up), is refused with the reason instead of giving a wrong picture.
namespace EmbeddedPicture {

// A decoded picture; when the data was refused, a null image and why.
struct Decoded
{
    QImage image;
    QString error;
};

// The picture from its PNG bytes or its Base64 text.
//
// With a non-empty `fit` that is nowhere larger than the picture, the result is
// the picture area-averaged down to exactly that size: each pixel the mean of
// the picture's pixels under it, weighted by how much of each it covers, in
// premultiplied ARGB32 (a transparent pixel adds no colour). Otherwise it is the
// whole picture in straight ARGB32, with the resolution its pHYs chunk gives.
Decoded decodePng(QByteArrayView png, QSize fit = QSize());
Decoded decode(const char *base64, QSize fit = QSize());

// The two stages of a decode, apart so that the benchmark can time them.
// inflate() checks the file and inflates its rows into this thread's working
// memory, which the next decode on the thread overwrites; picture() makes the
// image from them, as decodePng() describes.
struct Rows
{
    quint32 width = 0;
    quint32 height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    const unsigned char *data = nullptr; // each row: its filter byte (0), then RGBA
    QString error;
};
Rows inflatePng(QByteArrayView png);
Rows inflate(const char *base64);
Decoded picture(const Rows &rows, QSize fit = QSize());

// For paint handlers: the whole picture; when it cannot be decoded, a null
// image (which draws nothing) after a qCritical naming the picture (`name`,
// with `[index]` when index >= 0) and the reason.
QImage decodeForPaint(const char *base64, const char *name, int index = -1);

// Draws the picture stretched over `target`. Where the painter only scales,
// the picture is averaged down to the device pixels that target covers and
// drawn onto them 1:1; where that would enlarge it, or the painter rotates,
// shears or mirrors, the whole picture is drawn with smooth (bilinear)
// filtering. A picture that cannot be decoded is reported as by
// decodeForPaint and nothing is drawn.
void drawStretched(QPainter &g, const QRectF &target, const char *base64, const char *name, int index = -1);

} // namespace EmbeddedPicture
