// Times the meter pictures: each kind alone, at 1x and 2x, and the heaviest
// tick's ten pictures together. The goal: ten pictures and the read-out repaint
// within 5 ms a tick. Run offscreen: build/bench/bench_render [runs]
#include "instruments/meterpictures.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    double median;
    double p99;
    double mean;
};

Figures measure(int runs, const std::function<void(int)> &work)
{
    for (int i = 0; i < 50; ++i) // fonts and glyph caches warm up first
        work(i);

    std::vector<double> micros;
    micros.reserve(runs);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        work(i);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros)
        sum += m;
    const size_t p99 = std::min(micros.size() - 1, size_t(micros.size() * 0.99));
    return {micros[micros.size() / 2], micros[p99], sum / micros.size()};
}

// Values that move from run to run, so that no two pictures in a row are alike.
double valueFor(int kind, int run)
{
    switch (kind) {
    case 1: return (run * 7) % 360;
    case 2: return 19 + (run % 40) * 0.1;
    case 3: return 49 + (run % 40) * 0.05;
    default: return 1 + run % 13;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;

    std::printf("RenderMeter, %d runs each (microseconds)\n", runs);
    std::printf("%-26s %9s %9s %9s\n", "picture", "median", "p99", "mean");

    const struct { const char *name; int kind; } kinds[] = {
        {"1 synchroscope 200x200", 1}, {"2 voltmeter 50x165", 2}, {"3 frequency 50x165", 3}, {"6 tap dial 140x125", 6},
    };
    qint64 sink = 0;
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto &k : kinds) {
            const Figures f = measure(runs, [&](int run) { sink += RenderMeter(k.kind, valueFor(k.kind, run), ratio).width(); });
            std::printf("%-22s @%gx %9.1f %9.1f %9.1f\n", k.name, ratio, f.median, f.p99, f.mean);
        }
    }

    // The heaviest tick: the four meters of its meter step and three read-outs of two pictures each.
    const int tick[] = {1, 2, 3, 6, 2, 3, 2, 3, 2, 3};
    for (qreal ratio : {1.0, 2.0}) {
        const Figures f = measure(runs / 4, [&](int run) {
            for (int kind : tick)
                sink += RenderMeter(kind, valueFor(kind, run), ratio).width();
        });
        std::printf("%-22s @%gx %9.1f %9.1f %9.1f\n", "tick of 10 pictures", ratio, f.median, f.p99, f.mean);
    }
    return sink > 0 ? 0 : 1;
}
