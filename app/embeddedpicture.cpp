#include "app/embeddedpicture.h"

#include <QPainter>
#include <QRectF>
#include <QtDebug>

#include <libdeflate.h>

#include <algorithm>
#include <climits>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <memory>
#include <vector>

namespace {

// Keeps every size and sum below well inside 32 and 64 bits.
constexpr quint32 MaxSide = 8192;

// Deflate cannot expand data by more than about 1032 times; a header that
// claims more than that of its image data is wrong, and is refused before
// anything that large is allocated.
constexpr quint64 MaxInflation = 1100;

// A block of working memory that only grows.
struct Buffer
{
    std::unique_ptr<unsigned char[]> data;
    size_t capacity = 0;

    unsigned char *reserve(size_t size)
    {
        if (size > capacity) {
            data.reset(new unsigned char[size]);
            capacity = size;
        }
        return data.get();
    }
};

// Working memory for one decode at a time on a thread: the file's bytes, the
// joined image data when it comes in several IDAT chunks, and the inflated
// rows. Every decode overwrites it; it holds no picture from one paint to the
// next. It is kept rather than allocated per decode so that no paint depends
// on the allocator handing the same block back: a fresh mapping of the
// inflated size (1.4 MB for a digit) faults in some 350 pages when first
// written. (glibc mostly does recycle it; bench_readout measured 2 faults a
// repaint that way against none with this.)
struct Scratch
{
    Buffer file;
    Buffer joined;
    Buffer rows;
    libdeflate_decompressor *inflater = nullptr;

    Scratch() = default;
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    ~Scratch() { libdeflate_free_decompressor(inflater); }
};

Scratch &scratch()
{
    thread_local Scratch s;
    return s;
}

quint32 bigEndian(const unsigned char *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

QString chunkName(const unsigned char *type)
{
    QString name;
    for (int i = 0; i < 4; ++i)
        name += QChar::isPrint(type[i]) ? QChar::fromLatin1(char(type[i])) : QLatin1Char('?');
    return name;
}

// ---- Base64 ----

constexpr signed char Invalid = -1;
constexpr signed char Skipped = -2; // the line feed between lines
constexpr signed char Padding = -3;

struct Base64Table
{
    signed char value[256];

    constexpr Base64Table() : value()
    {
        for (signed char &v : value)
            v = Invalid;
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        value[static_cast<unsigned char>('\n')] = Skipped;
        value[static_cast<unsigned char>('=')] = Padding;
    }
};
constexpr Base64Table Base64;

// Standard Base64 with its padding; line feeds are skipped, any other
// character outside the alphabet is refused.
bool fromBase64(const char *text, Buffer &out, size_t &size, QString &error)
{
    const size_t length = std::strlen(text);
    unsigned char *bytes = out.reserve(length / 4 * 3 + 3);
    size_t n = 0;
    quint32 group = 0;
    int have = 0;
    int padding = 0;
    const auto *chars = reinterpret_cast<const unsigned char *>(text);
    for (size_t at = 0; at < length; ++at) {
        // Whole groups of four between line feeds take the short way.
        while (have == 0 && length - at >= 4) {
            const int a = Base64.value[chars[at]], b = Base64.value[chars[at + 1]];
            const int c = Base64.value[chars[at + 2]], d = Base64.value[chars[at + 3]];
            if ((a | b | c | d) < 0)
                break;
            const quint32 four = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
            bytes[n] = static_cast<unsigned char>(four >> 16);
            bytes[n + 1] = static_cast<unsigned char>(four >> 8);
            bytes[n + 2] = static_cast<unsigned char>(four);
            n += 3;
            at += 4;
        }
        if (at == length)
            break;
        const unsigned char c = chars[at];
        const int value = Base64.value[c];
        if (value >= 0 && padding == 0) {
            group = group << 6 | quint32(value);
            if (++have == 4) {
                bytes[n] = static_cast<unsigned char>(group >> 16);
                bytes[n + 1] = static_cast<unsigned char>(group >> 8);
                bytes[n + 2] = static_cast<unsigned char>(group);
                n += 3;
                group = 0;
                have = 0;
            }
            continue;
        }
        if (value == Skipped)
            continue;
        if (value == Padding && have >= 2 && have + padding < 4) {
            ++padding;
            continue;
        }
        if (value == Invalid) {
            const QString shown = c > 0x20 && c < 0x7f ? QString(QLatin1Char(char(c)))
                                                       : QStringLiteral("0x%1").arg(c, 2, 16, QLatin1Char('0'));
            error = QStringLiteral("Base64 text has the character %1 at offset %2").arg(shown).arg(at);
        } else {
            error = QStringLiteral("Base64 text has misplaced padding at offset %1").arg(at);
        }
        return false;
    }
    if (have == 0) {
        size = n;
        return true;
    }
    if (have + padding != 4) {
        error = QStringLiteral("Base64 text ends inside a group of four characters");
        return false;
    }
    // Two characters give one byte, three give two.
    if (have == 2) {
        bytes[n++] = static_cast<unsigned char>(group >> 4);
    } else {
        bytes[n++] = static_cast<unsigned char>(group >> 10);
        bytes[n++] = static_cast<unsigned char>(group >> 2);
    }
    size = n;
    return true;
}

// ---- PNG ----

// What the chunks say: the size, the resolution, and where the image data is.
struct PngLayout
{
    quint32 width = 0;
    quint32 height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    const unsigned char *zlib = nullptr;
    size_t zlibSize = 0;
};

bool readHeader(const unsigned char *data, quint32 length, PngLayout &layout, QString &error)
{
    if (length != 13) {
        error = QStringLiteral("IHDR has %1 bytes, not 13").arg(length);
        return false;
    }
    layout.width = bigEndian(data);
    layout.height = bigEndian(data + 4);
    if (layout.width == 0 || layout.height == 0 || layout.width > MaxSide || layout.height > MaxSide) {
        error = QStringLiteral("size %1 x %2 is out of range").arg(layout.width).arg(layout.height);
        return false;
    }
    const struct
    {
        int at;
        int expected;
        const char *what;
    } fields[] = {
        {8, 8, "bit depth"},
        {9, 6, "colour type (6: RGBA)"},
        {10, 0, "compression method"},
        {11, 0, "filter method"},
        {12, 0, "interlace method"},
    };
    for (const auto &field : fields) {
        if (data[field.at] != field.expected) {
            error = QStringLiteral("%1 is %2; only %3 is read")
                        .arg(QLatin1String(field.what)).arg(data[field.at]).arg(field.expected);
            return false;
        }
    }
    return true;
}

// Walks the chunks: the signature, IHDR first, the IDATs one after another,
// IEND last with nothing after it, every CRC right. Ancillary chunks are
// skipped (pHYs is read); any other critical chunk is refused.
bool readChunks(const unsigned char *png, size_t size, PngLayout &layout, QString &error)
{
    static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(png, Signature, 8) != 0) {
        error = QStringLiteral("not a PNG file: the signature is wrong");
        return false;
    }

    enum { BeforeData, InData, AfterData } data = BeforeData;
    const unsigned char *firstData = nullptr;
    size_t dataChunks = 0;
    size_t dataSize = 0;
    bool first = true;
    size_t at = 8;
    for (;;) {
        if (size - at < 12) {
            error = at == size ? QStringLiteral("the file ends without an IEND chunk")
                               : QStringLiteral("the file ends inside a chunk header at byte %1").arg(at);
            return false;
        }
        const quint32 length = bigEndian(png + at);
        const unsigned char *type = png + at + 4;
        const unsigned char *body = png + at + 8;
        const QString name = chunkName(type);
        if (length > 0x7fffffffu || size - at - 12 < length) {
            error = QStringLiteral("chunk %1 at byte %2 runs past the end of the file").arg(name).arg(at);
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const unsigned char c = type[i] & ~0x20; // upper case
            if (c < 'A' || c > 'Z') {
                error = QStringLiteral("chunk at byte %1 has no valid type").arg(at);
                return false;
            }
        }
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(body + length)) {
            error = QStringLiteral("chunk %1 at byte %2 fails its CRC").arg(name).arg(at);
            return false;
        }

        const bool isData = std::memcmp(type, "IDAT", 4) == 0;
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) {
            error = first ? QStringLiteral("the first chunk is %1, not IHDR").arg(name)
                          : QStringLiteral("a second IHDR chunk at byte %1").arg(at);
            return false;
        }
        if (first) {
            if (!readHeader(body, length, layout, error))
                return false;
            first = false;
        } else if (isData) {
            if (data == AfterData) {
                error = QStringLiteral("IDAT chunks are not one after another (another at byte %1)").arg(at);
                return false;
            }
            if (data == BeforeData)
                firstData = body;
            data = InData;
            ++dataChunks;
            dataSize += length;
        } else {
            if (data == InData)
                data = AfterData;
            if (std::memcmp(type, "IEND", 4) == 0) {
                if (data == BeforeData) {
                    error = QStringLiteral("no IDAT chunk before IEND");
                    return false;
                }
                if (length != 0) {
                    error = QStringLiteral("IEND has %1 bytes of data").arg(length);
                    return false;
                }
                if (at + 12 != size) {
                    error = QStringLiteral("%1 bytes follow IEND").arg(size - at - 12);
                    return false;
                }
                break;
            }
            if (!(type[0] & 0x20)) {
                error = QStringLiteral("unexpected critical chunk %1").arg(name);
                return false;
            }
            if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && body[8] == 1) {
                layout.dotsPerMeterX = int(std::min<quint32>(bigEndian(body), INT_MAX));
                layout.dotsPerMeterY = int(std::min<quint32>(bigEndian(body + 4), INT_MAX));
            }
        }
        at += 12 + size_t(length);
    }

    if (dataChunks == 1) {
        layout.zlib = firstData;
        layout.zlibSize = dataSize;
        return true;
    }
    // Several IDATs: join their data, skipping the chunk framing between them.
    unsigned char *joined = scratch().joined.reserve(dataSize);
    size_t filled = 0;
    for (const unsigned char *chunk = firstData - 8; std::memcmp(chunk + 4, "IDAT", 4) == 0;) {
        const quint32 length = bigEndian(chunk);
        if (length > 0)
            std::memcpy(joined + filled, chunk + 8, length);
        filled += length;
        chunk += 12 + size_t(length);
    }
    layout.zlib = joined;
    layout.zlibSize = dataSize;
    return true;
}

// Inflates the zlib stream into the scratch rows and checks the Adler-32, the
// size (exactly height x (1 + 4 x width) bytes) and every row's filter type.
const unsigned char *inflateRows(const PngLayout &layout, QString &error)
{
    const unsigned char *z = layout.zlib;
    const size_t zSize = layout.zlibSize;
    const size_t stride = 1 + 4 * size_t(layout.width);
    const size_t expected = stride * layout.height;

    if (zSize < 2 + 4) {
        error = QStringLiteral("the image data is too short for a zlib stream");
        return nullptr;
    }
    if ((z[0] & 0x0f) != 8 || (z[0] >> 4) > 7 || (quint32(z[0]) << 8 | z[1]) % 31 != 0 || (z[1] & 0x20)) {
        error = QStringLiteral("the image data has no valid zlib header");
        return nullptr;
    }
    if (expected > quint64(zSize) * MaxInflation) {
        error = QStringLiteral("%1 bytes of image data cannot hold %2 x %3 pixels")
                    .arg(zSize).arg(layout.width).arg(layout.height);
        return nullptr;
    }

    Scratch &s = scratch();
    if (!s.inflater && !(s.inflater = libdeflate_alloc_decompressor())) {
        error = QStringLiteral("out of memory for the decompressor");
        return nullptr;
    }
    unsigned char *rows = s.rows.reserve(expected);
    size_t used = 0;
    size_t inflated = 0;
    switch (libdeflate_deflate_decompress_ex(s.inflater, z + 2, zSize - 2, rows, expected, &used, &inflated)) {
    case LIBDEFLATE_SUCCESS:
        break;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        error = QStringLiteral("the image data inflates to more than the %1 bytes of %2 x %3 pixels")
                    .arg(expected).arg(layout.width).arg(layout.height);
        return nullptr;
    default:
        error = QStringLiteral("the compressed image data is corrupt");
        return nullptr;
    }
    if (inflated != expected) {
        error = QStringLiteral("the image data inflates to %1 bytes; %2 x %3 pixels take %4")
                    .arg(inflated).arg(layout.width).arg(layout.height).arg(expected);
        return nullptr;
    }
    const size_t end = 2 + used;
    if (zSize - end < 4) {
        error = QStringLiteral("the zlib stream ends without its Adler-32");
        return nullptr;
    }
    if (zSize - end > 4) {
        error = QStringLiteral("%1 bytes follow the zlib stream").arg(zSize - end - 4);
        return nullptr;
    }
    if (libdeflate_adler32(1, rows, inflated) != bigEndian(z + end)) {
        error = QStringLiteral("the image data fails its Adler-32 check");
        return nullptr;
    }
    for (quint32 y = 0; y < layout.height; ++y) {
        if (rows[y * stride] != 0) {
            error = QStringLiteral("row %1 has filter type %2; only 0 (none) is read").arg(y).arg(rows[y * stride]);
            return nullptr;
        }
    }
    return rows;
}

// ---- Whole picture ----

// The whole picture, straight or premultiplied.
QImage wholePicture(const EmbeddedPicture::Rows &rows, QImage::Format format)
{
    QImage image(int(rows.width), int(rows.height), format);
    if (image.isNull())
        return image;
    const bool premultiply = format == QImage::Format_ARGB32_Premultiplied;
    const size_t stride = 1 + 4 * size_t(rows.width);
    for (quint32 y = 0; y < rows.height; ++y) {
        const unsigned char *p = rows.data + y * stride + 1;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < rows.width; ++x, p += 4)
            line[x] = premultiply ? qPremultiply(qRgba(p[0], p[1], p[2], p[3])) : qRgba(p[0], p[1], p[2], p[3]);
    }
    if (rows.dotsPerMeterX > 0 && rows.dotsPerMeterY > 0) {
        image.setDotsPerMeterX(rows.dotsPerMeterX);
        image.setDotsPerMeterY(rows.dotsPerMeterY);
    }
    return image;
}

// ---- Area average ----
//
// Along one axis, `source` pixels shrink to `target` (target <= source). In
// units of 1/target of a source pixel, target pixel t spans [t * source,
// (t + 1) * source) and source pixel i spans [i * target, (i + 1) * target),
// so every weight is a whole number: a source pixel wholly inside counts
// `target`, one cut by an edge counts the part inside. A target pixel gathers
// `source` in all.

// Target pixel t: the whole source pixels [first, end), and the weights of the
// cut ones just outside them, first - 1 and end (0 where there is none).
struct Span
{
    quint32 first, end;
    quint32 leadWeight, tailWeight;
};

std::vector<Span> spans(quint32 source, quint32 target)
{
    std::vector<Span> result(target);
    for (quint32 t = 0; t < target; ++t) {
        const quint64 from = quint64(t) * source;
        const quint64 to = from + source;
        Span &s = result[t];
        s.first = quint32((from + target - 1) / target);
        s.end = quint32(to / target);
        s.leadWeight = quint32(quint64(s.first) * target - from);
        s.tailWeight = quint32(to - quint64(s.end) * target);
    }
    return result;
}

// Four 32-bit lanes in the order of a pixel's bytes: red, green, blue, alpha.
// (GCC's and Clang's vector extension: one SIMD register where there is one.)
using Lanes = quint32 __attribute__((vector_size(16)));
using PixelBytes = quint8 __attribute__((vector_size(4)));

// A pixel premultiplied, with its alpha times 255 as well so that opaque
// pixels are simply times 255: red x alpha, green x alpha, blue x alpha,
// 255 x alpha. Clear pixels are all zero, whatever colour they carry.
Lanes premultiplied(const unsigned char *pixel)
{
    PixelBytes bytes;
    std::memcpy(&bytes, pixel, 4);
    const quint32 alpha = pixel[3];
    return __builtin_convertvector(bytes, Lanes) * Lanes{alpha, alpha, alpha, 255};
}

// Adds eight pixels, premultiplied, to their columns.
void addEight(const unsigned char *p, Lanes *columns)
{
#if defined(__SSE2__)
    // The generic code below compiles to byte-by-byte shuffling and a branch
    // on every pixel; this takes four pixels at a time, 16 bits a channel
    // (255 x 255 fits), with no branch.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // Two pixels, red, green, blue, alpha each, times alpha, alpha, alpha, 255.
    auto premultiply = [&](__m128i two) {
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xff), 0xff);
        return _mm_mullo_epi16(two, _mm_or_si128(_mm_andnot_si128(alphaLanes, alphas), alpha255));
    };
    for (int half = 0; half < 2; ++half, p += 16, columns += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i low = premultiply(_mm_unpacklo_epi8(bytes, zero));
        const __m128i high = premultiply(_mm_unpackhi_epi8(bytes, zero));
        columns[0] += Lanes(_mm_unpacklo_epi16(low, zero));
        columns[1] += Lanes(_mm_unpackhi_epi16(low, zero));
        columns[2] += Lanes(_mm_unpacklo_epi16(high, zero));
        columns[3] += Lanes(_mm_unpackhi_epi16(high, zero));
    }
#else
    for (int k = 0; k < 8; ++k) {
        if (p[4 * k + 3] != 0)
            columns[k] += premultiplied(p + 4 * k);
    }
#endif
}

// Adds each pixel of a row, premultiplied, to its column. Clear pixels add
// nothing and are passed over eight at a time where they can be: most of a
// digit is clear.
void addRow(const unsigned char *row, quint32 width, Lanes *columns)
{
    // Alpha is the top byte of each little-endian 32-bit pixel, so of the two
    // in each 64-bit word; on a big-endian machine it is the low byte.
    constexpr quint64 Alphas = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 0xff000000ff000000ull : 0x000000ff000000ffull;
    quint32 i = 0;
    for (; i + 8 <= width; i += 8) {
        const unsigned char *p = row + 4 * size_t(i);
        quint64 words[4];
        std::memcpy(words, p, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & Alphas) != 0)
            addEight(p, columns + i);
    }
    for (; i < width; ++i) {
        const unsigned char *p = row + 4 * size_t(i);
        if (p[3] != 0)
            columns[i] += premultiplied(p);
    }
}

using Floats = float __attribute__((vector_size(16)));
using SignedLanes = qint32 __attribute__((vector_size(16)));

// A premultiplied pixel from red, green, blue and alpha (each 0 to 255.99),
// its colour no more than its alpha.
QRgb toPixel(Floats value)
{
#if defined(__SSE2__)
    // One conversion for all four lanes instead of one for each: this runs for
    // every pixel of the result.
    const __m128i lanes = _mm_cvttps_epi32(__m128(value));
    const __m128i alpha = _mm_shuffle_epi32(lanes, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i over = _mm_cmpgt_epi32(lanes, alpha);
    const __m128i clamped = _mm_or_si128(_mm_and_si128(over, alpha), _mm_andnot_si128(over, lanes));
    // Blue, green, red, alpha: the bytes of a QRgb in memory on this (little-endian) processor.
    const __m128i ordered = _mm_shuffle_epi32(clamped, _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i words = _mm_packs_epi32(ordered, ordered);
    return QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const int alpha = int(value[3]);
    return qRgba(std::min(alpha, int(value[0])), std::min(alpha, int(value[1])), std::min(alpha, int(value[2])), alpha);
#endif
}

QImage averagedPicture(const EmbeddedPicture::Rows &rows, QSize fit)
{
    const quint32 w = rows.width;
    const quint32 h = rows.height;
    const quint32 W = quint32(fit.width());
    const quint32 H = quint32(fit.height());
    QImage image(fit, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    const std::vector<Span> across = spans(w, W);
    const std::vector<Span> down = spans(h, H);
    // Each column's sums under the target row: of the rows wholly inside it,
    // and of the rows cut by its top and bottom edges. The row cut by the
    // bottom edge is the next target row's top one, so it is added up once.
    // Each stays below 65025 x (h / H + 1), so below 2^31.
    std::vector<Lanes> inside(w), top(w), bottom(w);
    // Those three with their weights, in single precision: its rounding is
    // far below one level of the result.
    std::vector<Floats> columns(w);
    const size_t stride = 1 + 4 * size_t(w);
    auto row = [&](quint32 j) { return rows.data + j * stride + 1; };
    auto floats = [](Lanes lanes) { return __builtin_convertvector(SignedLanes(lanes), Floats); };
    // Each target pixel gathers a weight of w x h in all, and 255 x alpha.
    const float scale = float(1.0 / (double(w) * double(h) * 255.0));

    for (quint32 y = 0; y < H; ++y) {
        const Span &d = down[y];
        for (quint32 j = d.first; j < d.end; ++j)
            addRow(row(j), w, inside.data());
        if (d.tailWeight)
            addRow(row(d.end), w, bottom.data());
        const float lead = float(d.leadWeight);
        const float tail = float(d.tailWeight);
        for (quint32 i = 0; i < w; ++i)
            columns[i] = floats(inside[i]) * float(H) + floats(top[i]) * lead + floats(bottom[i]) * tail;

        // Across: the whole columns count W, the cut ones their weight.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < W; ++x) {
            const Span &s = across[x];
            Floats whole{};
            for (quint32 i = s.first; i < s.end; ++i)
                whole += columns[i];
            Floats sum = whole * float(W);
            if (s.leadWeight)
                sum += columns[s.first - 1] * float(s.leadWeight);
            if (s.tailWeight)
                sum += columns[s.end] * float(s.tailWeight);
            line[x] = toPixel(sum * scale + 0.5f);
        }
        std::fill(inside.begin(), inside.end(), Lanes{});
        std::fill(top.begin(), top.end(), Lanes{});
        std::swap(top, bottom);
    }
    return image;
}

EmbeddedPicture::Rows inflateFile(const unsigned char *png, size_t size)
{
    EmbeddedPicture::Rows rows;
    PngLayout layout;
    if (!readChunks(png, size, layout, rows.error))
        return rows;
    const unsigned char *data = inflateRows(layout, rows.error);
    if (!data)
        return rows;
    rows.width = layout.width;
    rows.height = layout.height;
    rows.dotsPerMeterX = layout.dotsPerMeterX;
    rows.dotsPerMeterY = layout.dotsPerMeterY;
    rows.data = data;
    return rows;
}

// Whether the picture can be averaged down to `size`: nowhere larger.
bool fits(QSize size, const EmbeddedPicture::Rows &rows)
{
    return !size.isEmpty() && quint32(size.width()) <= rows.width && quint32(size.height()) <= rows.height;
}

void report(const char *name, int index, const QString &error)
{
    const QString picture = index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
    qCritical("Cannot decode the embedded picture %s: %s", qPrintable(picture), qPrintable(error));
}

} // namespace

namespace EmbeddedPicture {

Rows inflatePng(QByteArrayView png)
{
    return inflateFile(reinterpret_cast<const unsigned char *>(png.data()), size_t(png.size()));
}

Rows inflate(const char *base64)
{
    Buffer &file = scratch().file;
    size_t size = 0;
    Rows rows;
    if (!fromBase64(base64, file, size, rows.error))
        return rows;
    return inflateFile(file.data.get(), size);
}

Decoded picture(const Rows &rows, QSize fit)
{
    Decoded result;
    if (!rows.data) {
        result.error = rows.error;
        return result;
    }
    result.image = fits(fit, rows) ? averagedPicture(rows, fit) : wholePicture(rows, QImage::Format_ARGB32);
    if (result.image.isNull())
        result.error = QStringLiteral("out of memory for the picture");
    return result;
}

Decoded decodePng(QByteArrayView png, QSize fit)
{
    return picture(inflatePng(png), fit);
}

Decoded decode(const char *base64, QSize fit)
{
    return picture(inflate(base64), fit);
}

QImage decodeForPaint(const char *base64, const char *name, int index)
{
    Decoded picture = decode(base64);
    if (picture.image.isNull())
        report(name, index, picture.error);
    return picture.image;
}

void drawStretched(QPainter &g, const QRectF &target, const char *base64, const char *name, int index)
{
    // The device pixels the target covers, when the painter only scales (a
    // high-density screen has two or more to a pixel each way).
    const QTransform toDevice = g.deviceTransform();
    const bool scalesOnly = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    const QSize devicePixels = QSizeF(target.width() * toDevice.m11(), target.height() * toDevice.m22()).toSize();

    const Rows rows = inflate(base64);
    const bool average = scalesOnly && fits(devicePixels, rows);
    const QImage picture = !rows.data ? QImage()
        : average                     ? averagedPicture(rows, devicePixels)
                                      : wholePicture(rows, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        report(name, index, rows.data ? QStringLiteral("out of memory for the picture") : rows.error);
        return;
    }

    g.save();
    if (average) {
        // Exactly onto the device pixels it was made for: with the painter's
        // scale undone Qt blends it straight in, where a scaled draw, even one
        // that comes to 1:1, takes its much slower transforming path.
        const QPointF at = toDevice.map(target.topLeft());
        g.setWorldTransform(QTransform::fromTranslate(qRound(at.x()), qRound(at.y())) * toDevice.inverted() * g.worldTransform());
        g.drawImage(QPoint(0, 0), picture);
    } else {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(target, picture, QRectF(picture.rect()));
    }
    g.restore();
}

} // namespace EmbeddedPicture
