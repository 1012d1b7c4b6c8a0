#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// PNG files in the one form the program's reader takes: 8 bits a channel,
// RGBA, not interlaced, every row stored with filter type 0 (none), in one
// IDAT. The chunks are IHDR, pHYs (the resolution), IDAT and IEND.
// The picture is ARGB32_Premultiplied, ARGB32 or RGB32. The same picture
// always gives the same bytes, whatever processor runs the writer.
QByteArray writePng(const QImage &image, int dotsPerInch);

// One premultiplied pixel in straight colour: each colour channel is
// c * 255 / alpha rounded to the nearest level (halves up), clear pixels
// black. Whole-number arithmetic, so that no processor rounds it otherwise.
QRgb straightColour(QRgb premultiplied);

// The pieces, for tests that build broken files on purpose.

// A chunk: length, type, data and the CRC of type and data.
QByteArray pngChunk(QByteArrayView type, QByteArrayView data);

// A zlib stream (header, deflate data, Adler-32) of the data, at zlib's level 9.
QByteArray zlibCompressed(QByteArrayView data);
