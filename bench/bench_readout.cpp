// Times one whole repaint of the speed read-out, as the tick's refresh causes
// it: the bezel and the five digits, each decoding its picture afresh, plus the
// caption. Reports median and 99th percentile at device pixel ratios 1 and 2,
// the minor page faults per repaint, and where the time goes.
//
//   bench_readout [runs] [--save DIR]
//
// --save also writes the read-out at 35 and 2999.96 rpm as PNG files to DIR.

#include "app/canvas.h"
#include "app/embeddedpicture.h"
#include "app/mainwindow.h"
#include "app/marivel.h"
#include "instruments/readoutimages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    double median = 0;
    double p99 = 0;
    double faults = 0; // minor page faults per call
};

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Microseconds per call, over `runs` calls after a short warm-up.
Figures measure(int runs, const std::function<void()> &work)
{
    for (int i = 0; i < 5; ++i)
        work();
    std::vector<double> times;
    times.reserve(runs);
    QElapsedTimer timer;
    const long faultsBefore = minorFaults();
    for (int i = 0; i < runs; ++i) {
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const long faults = minorFaults() - faultsBefore;
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, size_t(times.size() * 0.99))], double(faults) / runs};
}

QImage renderReadout(Canvas *gauge, qreal ratio)
{
    QImage image(gauge->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    gauge->render(&image);
    return image;
}

void report(const char *what, const Figures &f, bool faults = false)
{
    std::printf("%-48s median %8.1f us   p99 %8.1f us", what, f.median, f.p99);
    if (faults)
        std::printf("   %.1f minor page faults", f.faults);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 500;
    QString saveDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            saveDir = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    static int qtArgc = 1;
    static char *qtArgv[] = {argv[0], nullptr};
    Marivel app(qtArgc, qtArgv);
    MainWindow *window = MainWindow::instance();
    Canvas *gauge = window->CanvasGauge();

    std::printf("read-out repaint, %d runs each\n", runs);
    window->PV = 2999.96;
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray label = QByteArray("whole read-out at ratio ") + QByteArray::number(ratio);
        report(label.constData(), measure(runs, [&] { renderReadout(gauge, ratio); }), true);
    }

    // Where the time goes. Each line is one step of one picture's paint.
    using namespace EmbeddedPicture;
    const char *const eight = DigitImage[DigitPicture::Plain(8)];
    QImage sink;
    report("one digit, averaged to 38 x 62 (as painted)", measure(runs, [&] { sink = decode(eight, QSize(38, 62)).image; }), true);
    report("one digit, averaged to 76 x 124 (as painted)", measure(runs, [&] { sink = decode(eight, QSize(76, 124)).image; }), true);
    report("  of which Base64, checks and inflating", measure(runs, [&] { (void)inflate(eight); }), true);
    const Rows rows = inflate(eight); // stays valid: nothing else decodes meanwhile
    report("  of which averaging to 38 x 62", measure(runs, [&] { sink = picture(rows, QSize(38, 62)).image; }));
    report("  of which averaging to 76 x 124", measure(runs, [&] { sink = picture(rows, QSize(76, 124)).image; }));
    report("the bezel, averaged to 270 x 161 (as painted)", measure(runs, [&] { sink = decode(BezelImage, QSize(270, 161)).image; }), true);
    report("the bezel, whole (as painted at ratio 2)", measure(runs, [&] { sink = decode(BezelImage).image; }), true);

    // For comparison: Qt's own PNG reader and smooth scaling, as painted before.
    report("Qt's reader: one digit", measure(runs, [&] {
               sink = QImage::fromData(QByteArray::fromBase64(QByteArray(eight)), "PNG");
           }), true);
    report("Qt's reader: the bezel", measure(runs, [&] {
               sink = QImage::fromData(QByteArray::fromBase64(QByteArray(BezelImage)), "PNG");
           }), true);
    const QImage digit = decode(eight).image;
    report("Qt's smooth scaling of one digit to 38 x 62", measure(runs, [&] {
               sink = digit.scaled(38, 62, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
           }));

    if (!saveDir.isEmpty()) {
        const QDir dir(saveDir);
        for (const double pv : {35.0, 2999.96}) {
            window->PV = pv;
            for (const int ratio : {1, 2}) {
                const QString name = QStringLiteral("readout-%1rpm-%2x.png").arg(pv).arg(ratio);
                renderReadout(gauge, ratio).save(dir.filePath(name));
            }
        }
    }

    window->close();
    delete window;
    return 0;
}
