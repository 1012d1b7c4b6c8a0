// Cost of one simulation tick in each phase of an attempt, and whether memory
// grows over many ticks. Run a Release build: bench_tick

#include "app/mainwindow.h"
#include "app/marivel.h"
#include "app/windowtimer.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Holds the turbine at rpm: a pure integral controller at rest.
void holdSpeed(MainWindow *window, double rpm)
{
    window->Kp = 0;
    window->Kd = 0;
    window->Ki = 0.5;
    window->Dt = 5;
    window->SP = rpm;
    window->PV = rpm;
    window->error = 0;
    window->preerror = 0;
    window->integral = rpm;
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4; // 4 KiB pages
}

struct Figures
{
    double medianUs;
    double p99Us;
};

// Times `count` ticks; `prepare` sets the phase up before each, outside the timing.
// With `painted`, the timing also takes in the repaint the tick queues: the
// meters' new backdrops and the read-out, decoding included.
Figures measure(MainWindow *window, int count, const std::function<void()> &prepare, bool painted = false)
{
    std::vector<double> us;
    us.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        window->UpdateTimer_Action(window->UpdateTimer());
        if (painted)
            QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

} // namespace

int main(int, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {argv[0], nullptr};
    Marivel app(qtArgc, qtArgv);
    MainWindow *window = MainWindow::instance();
    auto quiet = [window] {
        window->UpdateTimer()->setEnabled(false);
        window->DelayTimer()->setEnabled(false);
    };
    quiet();
    QCoreApplication::processEvents();

    auto report = [](const char *phase, Figures f) { std::printf("%-40s %10.1f %10.1f\n", phase, f.medianUs, f.p99Us); };
    auto phases = [&](int ticks, bool painted) {
        std::printf("%-40s %10s %10s\n", "phase", "median", "p99");
        window->Initialise();
        quiet();
        report("turning gear", measure(window, ticks, {}, painted));

        report("run-up", measure(window, ticks, [window] {
                   window->TurbMode = QStringLiteral("RUNUP");
                   holdSpeed(window, 1500);
               }, painted));

        window->RunUpTarget = 2960;
        window->TurbMode = QStringLiteral("FSNL");
        holdSpeed(window, 2998); // above 2995: three generator read-outs a tick
        window->UpdateTimer_Action(window->UpdateTimer());
        report("FSNL, three generator read-outs", measure(window, ticks, {}, painted));

        window->SyncOnButton_Action(nullptr);
        window->CBCloseButton_Action(nullptr);
        quiet();
        report("SYNC (breaker closed)", measure(window, ticks, {}, painted));
    };

    std::printf("one tick, 10000 ticks a phase, heavy instability (us):\n");
    phases(10000, false);
    std::printf("\none tick with the repaint it queues, 1000 ticks a phase (us):\n");
    phases(1000, true);

    // Memory over a long run through every phase.
    window->Initialise();
    quiet();
    QCoreApplication::processEvents();
    const long before = residentKiB();
    for (int round = 0; round < 4; ++round) {
        window->Initialise();
        quiet();
        window->TurbineRunUpButton_Action(nullptr);
        for (int i = 0; i < 5000; ++i) {
            if (i == 200)
                window->SyncOnButton_Action(nullptr);
            if (i == 2500) {
                window->CBCloseButton_Action(nullptr);
                quiet();
            }
            window->UpdateTimer_Action(window->UpdateTimer());
            if (i % 500 == 0)
                QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before, %ld KiB after 20000 ticks (%+ld KiB)\n", before, after, after - before);
    return 0;
}
