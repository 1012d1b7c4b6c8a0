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
Figures measure(MainWindow *window, int count, const std::function<void()> &prepare)
{
    std::vector<double> us;
    us.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        window->UpdateTimer_Action(window->UpdateTimer());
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

    constexpr int Ticks = 10000;
    std::printf("one tick, %d ticks a phase, heavy instability (us):\n", Ticks);
    std::printf("%-40s %10s %10s\n", "phase", "median", "p99");
    auto report = [](const char *phase, Figures f) { std::printf("%-40s %10.1f %10.1f\n", phase, f.medianUs, f.p99Us); };

    window->Initialise();
    quiet();
    report("turning gear", measure(window, Ticks, {}));

    report("run-up", measure(window, Ticks, [window] {
               window->TurbMode = QStringLiteral("RUNUP");
               holdSpeed(window, 1500);
           }));

    window->RunUpTarget = 2960;
    window->TurbMode = QStringLiteral("FSNL");
    holdSpeed(window, 2998); // above 2995: three generator read-outs a tick
    window->UpdateTimer_Action(window->UpdateTimer());
    report("FSNL, three generator read-outs", measure(window, Ticks, {}));

    window->SyncOnButton_Action(nullptr);
    window->CBCloseButton_Action(nullptr);
    quiet();
    report("SYNC (breaker closed)", measure(window, Ticks, {}));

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
