// The reset of the plant and the bus's six disturbance tables.

#include "tests/testmain.h"
#include "tests/tst_enginefixture.h"

#include "app/numbertext.h"
#include "engine/disturbancetables.h"

#include <QSet>

#include <cmath>

using namespace EngineFixture;

namespace {

// Indices of the six tables. The three speed tables come before the three voltage tables, so
// tableOf can split them at VoltL1. TableNames follows the same order.
enum Table { SpeedL1, SpeedL2, SpeedL3, VoltL1, VoltL2, VoltL3 };
const char *const TableNames[] = {"RunSpeedRefL1", "RunSpeedRefL2", "RunSpeedRefL3",
                                  "RunVoltRefL1",  "RunVoltRefL2",  "RunVoltRefL3"};

// Maps a Table index to its engine table. Indices 0–2 give speed levels 1–3 and indices 3–5 give
// voltage levels 1–3. For example, VoltL2 = 4 calls VoltDisturbanceTable(4 − 3 + 1), which is
// level 2.
QVector<double> tableOf(int table)
{
    return table < VoltL1 ? SpeedDisturbanceTable(table + 1) : VoltDisturbanceTable(table - VoltL1 + 1);
}

QString full(double v)
{
    // Seventeen significant digits tell any two doubles apart, so a failure message shows the
    // exact value rather than a rounded one that could look equal to the expected one.
    return QString::number(v, 'g', 17);
}

} // namespace

// Registers QVector<int> as a metatype so ranges_data can use it as a QTest data column.
Q_DECLARE_METATYPE(QVector<int>)

class tst_DisturbanceTables : public QObject
{
    Q_OBJECT

private:
    // One window is shared by every test function. It is created once in initTestCase and reset by
    // init before each test, so no test relies on state left by another.
    MainWindow *window = nullptr;

private slots:
    void initTestCase() { window = quietWindow(); }
    void init() { resetQuietly(window); }
    void cleanup()
    {
        // Stops the update timer, which Initialise starts (resetState checks this), so the shared
        // window does not keep ticking between test functions.
        window->UpdateTimer()->setEnabled(false);
        // Fails if a test left extra windows open, and names them in the message.
        QVERIFY2(strayWindows().isEmpty(), qPrintable(strayWindows().join(u", ")));
    }

    void checkingValues_data();
    void checkingValues();
    void ranges_data();
    void ranges();
    void everyEntryIsTheNearestDouble_data();
    void everyEntryIsTheNearestDouble();
    void swingRepeatsEvery36Entries();

    void resetLoadsTablesAndCursors();
    void resetState();
    void resetLeavesTrainerStateAlone();
    void resetDrawsWholeRanges();
    void turningGearEquilibrium_data();
    void turningGearEquilibrium();
};

void tst_DisturbanceTables::checkingValues_data()
{
    // Each row holds the expected value of entry k in all six tables.
    QTest::addColumn<int>("k");
    QTest::addColumn<QVector<double>>("expected"); // the six tables in declaration order of the rule

    // The rows sample the start and end (0, 109), the speed L1/L2 peak and trough (9, 27) and the
    // swing boundaries (36, 72, 108). At 36 the level 1 voltage is back to 20.8, but at 108 it is
    // 20.8001018375.
    const struct { int k; QVector<double> values; } rows[] = {
        {0, {3000, 3000, 3000, 20.8, 21.6, 21.28}},
        {1, {3000.1736705, 3000.347341, 3000.390911, 20.8217088075, 21.643417615, 21.318417615}},
        {6, {3000.8660935, 3001.732187, 3001.993607, 20.90826166, 21.81652332, 21.46652332}},
        {9, {3001, 3002, 3002.39213, 20.9249999975, 21.849999995, 21.484999995}},
        {18, {2999.9995925, 2999.999185, 3000.783445, 20.7999490825, 21.599898165, 21.189898165}},
        {25, {2999.06011, 2998.12022, 2999.20947, 20.6825142525, 21.365028505, 20.920028505}},
        {27, {2999, 2998, 2999.17639, 20.6750000225, 21.350000045, 20.895000045}},
        {36, {3000.0008145, 3000.001629, 3001.570149, 20.8, 21.6, 21.1}},
        {46, {3000.9847685, 3001.969537, 3003.973757, 20.923096055, 21.84619211, 21.29619211}},
        {54, {2999.9995925, 2999.999185, 3002.351965, 20.7999490825, 21.599898165, 21.009898165}},
        {64, {2999.0153025, 2998.030605, 2999.947685, 20.67691281, 21.35382562, 20.71382562}},
        {67, {2999.2344065, 2998.468813, 3000.255183, 20.704300835, 21.40860167, 20.75360167}},
        {72, {3000.0008145, 3000.001629, 3001.570149, 20.8, 21.6, 20.985}},
        {100, {2999.0153025, 2998.030605, 2998.379165, 20.67691281, 21.35382562, 20.96282562}},
        {108, {3000.0008145, 3000.001629, 3000.001629, 20.8001018375, 21.600203675, 21.273203675}},
        {109, {3000, 3000, 3000, 20.8001018375, 21.600203675, 21.281203675}},
    };
    for (const auto &row : rows)
        QTest::addRow("entry %d", row.k) << row.k << row.values;
}

// Every table must have 110 entries, and entry k must match the expected value bit for bit. A
// one-ulp drift from summing fails here even though it would pass a fuzzy compare.
void tst_DisturbanceTables::checkingValues()
{
    QFETCH(int, k);
    QFETCH(QVector<double>, expected);
    for (int table = SpeedL1; table <= VoltL3; ++table) {
        const QVector<double> values = tableOf(table);
        // The size is checked before at(k), because rows go up to k = 109 and need all 110
        // entries.
        QCOMPARE(values.size(), 110);
        QVERIFY2(sameBits(values.at(k), expected.at(table)),
                 qPrintable(QStringLiteral("%1[%2] = %3, expected %4")
                                .arg(QLatin1String(TableNames[table])).arg(k).arg(full(values.at(k)), full(expected.at(table)))));
    }
}

void tst_DisturbanceTables::ranges_data()
{
    // Each row gives the lowest and highest value over the entries the tick reads, and every index
    // where each is reached, in ascending order.
    QTest::addColumn<int>("table");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<QVector<int>>("lowestAt");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QVector<int>>("highestAt");

    // The level 1 and 2 extremes repeat 36 entries apart (peaks at 9, 45, 81 and troughs at 27,
    // 63, 99). The level 3 rows have a single extreme each.
    QTest::newRow("RunSpeedRefL1") << int(SpeedL1) << 2999.0 << QVector<int>{27, 63, 99} << 3001.0 << QVector<int>{9, 45, 81};
    QTest::newRow("RunSpeedRefL2") << int(SpeedL2) << 2998.0 << QVector<int>{27, 63, 99} << 3002.0 << QVector<int>{9, 45, 81};
    QTest::newRow("RunSpeedRefL3") << int(SpeedL3) << 2998.379165 << QVector<int>{100} << 3003.973757 << QVector<int>{46};
    QTest::newRow("RunVoltRefL1") << int(VoltL1) << 20.6750000225 << QVector<int>{27, 63, 99} << 20.9249999975 << QVector<int>{9, 45, 81};
    QTest::newRow("RunVoltRefL2") << int(VoltL2) << 21.350000045 << QVector<int>{27, 63, 99} << 21.849999995 << QVector<int>{9, 45, 81};
    QTest::newRow("RunVoltRefL3") << int(VoltL3) << 20.71382562 << QVector<int>{64} << 21.486209795 << QVector<int>{8};
}

void tst_DisturbanceTables::ranges()
{
    QFETCH(int, table);
    QFETCH(double, lowest);
    QFETCH(QVector<int>, lowestAt);
    QFETCH(double, highest);
    QFETCH(QVector<int>, highestAt);

    const QVector<double> values = tableOf(table);
    // Takes 109 entries, indices 0–108.
    const QVector<double> read = values.mid(0, 109); // the tick never reads entry 109
    const double low = *std::min_element(read.begin(), read.end());
    const double high = *std::max_element(read.begin(), read.end());
    QVERIFY2(sameBits(low, lowest), qPrintable(full(low)));
    QVERIFY2(sameBits(high, highest), qPrintable(full(high)));
    QVector<int> lowAt, highAt;
    // Exact == is sound here because low and high were taken from this same vector. The indices
    // are collected in ascending order, matching the expected lists.
    for (int k = 0; k < read.size(); ++k) {
        if (read.at(k) == low)
            lowAt << k;
        if (read.at(k) == high)
            highAt << k;
    }
    QCOMPARE(lowAt, lowestAt);
    QCOMPARE(highAt, highestAt);
}

void tst_DisturbanceTables::everyEntryIsTheNearestDouble_data()
{
    QTest::addColumn<int>("table");
    // For example, speed L1 entry 1 is 3000.1736705, which has seven decimals.
    QTest::addColumn<int>("decimals"); // the rule's values have at most this many
    QTest::newRow("RunSpeedRefL1") << int(SpeedL1) << 7;
    QTest::newRow("RunSpeedRefL2") << int(SpeedL2) << 6;
    QTest::newRow("RunSpeedRefL3") << int(SpeedL3) << 6;
    QTest::newRow("RunVoltRefL1") << int(VoltL1) << 10;
    QTest::newRow("RunVoltRefL2") << int(VoltL2) << 9;
    QTest::newRow("RunVoltRefL3") << int(VoltL3) << 9;
}

// An entry summed in floating point lands an ulp or so off the decimal value;
// the nearest double survives a round trip through its decimal text.
void tst_DisturbanceTables::everyEntryIsTheNearestDouble()
{
    QFETCH(int, table);
    QFETCH(int, decimals);
    const QVector<double> values = tableOf(table);
    for (int k = 0; k < values.size(); ++k) {
        // Formatting with exactly `decimals` places and parsing back gives the nearest double to
        // the decimal value. The entry passes only if it already is that double.
        const double back = QString::number(values.at(k), 'f', decimals).toDouble();
        QVERIFY2(sameBits(back, values.at(k)), qPrintable(QStringLiteral("entry %1: %2").arg(k).arg(full(values.at(k)))));
    }
}

// For levels 1 and 2, entries 1–108 are three copies of one 36-entry swing. Entry 0 is left out
// because speed entry 0 (3000) differs from entry 36 (3000.0008145).
void tst_DisturbanceTables::swingRepeatsEvery36Entries()
{
    for (int level = 1; level <= 2; ++level) {
        const QVector<double> speed = SpeedDisturbanceTable(level);
        const QVector<double> volt = VoltDisturbanceTable(level);
        // k runs to 72 so that k + 36 reaches 108, the last entry of the third swing. Entry 109 is
        // not part of the repeat.
        for (int k = 1; k <= 72; ++k) {
            QVERIFY2(sameBits(speed.at(k), speed.at(k + 36)), qPrintable(QStringLiteral("speed L%1 entry %2").arg(level).arg(k)));
            // Entries 36 and 72 end a voltage swing on 0; entry 108 does not.
            if (k != 36 && k != 72)
                QVERIFY2(sameBits(volt.at(k), volt.at(k + 36)), qPrintable(QStringLiteral("volt L%1 entry %2").arg(level).arg(k)));
        }
        // At level 1, entries 36 and 72 are both 20.8, equal to entry 0, while entry 108 is
        // 20.8001018375.
        QVERIFY(volt.at(36) == volt.at(0));
        QVERIFY(volt.at(72) == volt.at(0));
        QVERIFY(volt.at(108) > volt.at(0));
    }
    // The hand-set sample 25 in every swing.
    const QVector<double> speed = SpeedDisturbanceTable(2);
    // These are sample 25 of each swing: 25, 25 + 36 and 25 + 72.
    for (int k : {25, 61, 97})
        QVERIFY(sameBits(speed.at(k), 2998.12022));
}

void tst_DisturbanceTables::resetLoadsTablesAndCursors()
{
    // The cursors are moved and a table is emptied so that the reset has visible work to undo.
    window->RunningSpeedPos = 77;
    window->RunningVoltPos = 12;
    window->RunSpeedRefL3.clear();
    resetQuietly(window);

    // The pointers are listed in Table order so that tableOf(table) lines up with tables[table].
    const QVector<double> *tables[] = {&window->RunSpeedRefL1, &window->RunSpeedRefL2, &window->RunSpeedRefL3,
                                       &window->RunVoltRefL1,  &window->RunVoltRefL2,  &window->RunVoltRefL3};
    for (int table = SpeedL1; table <= VoltL3; ++table) {
        QCOMPARE(tables[table]->size(), 110);
        const QVector<double> expected = tableOf(table);
        for (int k = 0; k < 110; ++k)
            QVERIFY2(sameBits(tables[table]->at(k), expected.at(k)), TableNames[table]);
    }
    QCOMPARE(window->RunningSpeedPos, 0);
    // The voltage cursor restarts at 6, not 0, so speed and voltage read different points of their
    // swings.
    QCOMPARE(window->RunningVoltPos, 6);

    // The first ticks at level 3 read speed entry 0 and voltage entry 6.
    window->FregInstab = 3;
    window->VoltInstab = 3;
    // At level 3, speed takes RunSpeedRefL3[0] = 3000 and voltage takes RunVoltRefL3[6] =
    // 21.46652332, the value in the checkingValues row for entry 6. Then each cursor moves on by
    // one.
    tick(window);
    QVERIFY(sameBits(window->runningSpeed, 3000));
    QVERIFY(sameBits(window->RunningVolt, 21.46652332));
    QCOMPARE(window->RunningSpeedPos, 1);
    QCOMPARE(window->RunningVoltPos, 7);
}

void tst_DisturbanceTables::resetState()
{
    // Leave the plant far from turning gear first: after a closing.
    window->TurbMode = QStringLiteral("SYNC");
    // Every value set here differs from what Initialise should restore, so each comparison below
    // shows a real reset.
    window->SyncON = true;
    window->SpeedDiff = 55;
    window->runningSpeed = 3001;
    window->RunningVolt = 22;
    window->SyncClockPos = 123;
    window->ResultOther = QStringLiteral("Turbine Overspeed TRIP - try again");
    window->SP = 3100;
    window->PV = 3100;
    for (Rectangle *lamp : {window->Rectangle2(), window->Rectangle3(), window->Rectangle4(), window->Rectangle5(),
                            window->Rectangle6(), window->Rectangle7(), window->Rectangle8(), window->Rectangle9()})
        lamp->setFillColor(LampLit());
    window->Rectangle1()->setFillColor(LampOff());
    for (QPushButton *button : {window->SyncOnButton(), window->SyncOffButton(), window->CBCloseButton(),
                                static_cast<QPushButton *>(window->CBOpenButton()), window->ExcitButtonUP(),
                                window->ExcitButtonDOWN()})
        button->setEnabled(true);
    window->TurbineRunUpButton()->setEnabled(false);
    window->SpeedButtonUP()->setEnabled(true);
    window->Label24()->setText(QStringLiteral("50.01"));
    window->Label14()->setText(QStringLiteral("21.3"));
    window->Label19()->setText(QStringLiteral("bus"));

    // Initialise is called directly rather than through resetQuietly, so the update timer it
    // starts can still be checked.
    window->Initialise();

    QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
    QVERIFY(window->UpdateTimer()->Enabled());
    QCOMPARE(window->UpdateTimer()->Period(), 500);
    QCOMPARE(window->SyncON, false);
    QCOMPARE(window->SpeedDiff, 0.0);
    QCOMPARE(window->runningSpeed, 3000.0);
    QCOMPARE(window->RunningVolt, 21.0);
    QCOMPARE(window->SyncClockPos, 0.0);
    // The incoming voltage is 24.5 − 0.5·TapPos + 0.04·ExcitPos. Tap 1 with excitation 20 gives
    // 24.8, and tap 13 with excitation 1 gives 18.04. These are the bounds checked in
    // resetDrawsWholeRanges.
    QVERIFY(sameBits(window->incomingVolt, (24.5 - window->TapPos * 0.5) + window->ExcitPos * 0.04));
    // The controller is seeded at turning speed: SP 35 with PV 0.000001 below it.
    // turningGearEquilibrium relies on this start and checks that PV stays within 0.0001 of 35.
    QVERIFY(sameBits(window->preerror, 0.00013));
    QVERIFY(sameBits(window->error, 0.00013));
    QVERIFY(sameBits(window->SP, 35));
    QVERIFY(sameBits(window->PV, 34.999999));
    QVERIFY(sameBits(window->integral, 874.9999));
    QVERIFY(sameBits(window->Dt, 5));
    QVERIFY(sameBits(window->derivative, 0));
    QVERIFY(sameBits(window->output, 17.49999));
    QVERIFY(sameBits(window->Kp, 1.2));
    QVERIFY(sameBits(window->Ki, 0.02));
    QVERIFY(sameBits(window->Kd, 6));
    QCOMPARE(window->ResultOther, QString());

    // Before the reset, Rectangle1 was off and the other lamps were lit; the reset must undo all
    // of that.
    QCOMPARE(stepLamps(window), QStringLiteral("L......"));
    QCOMPARE(lampOf(window->Rectangle7()), Lamp::Off);
    QCOMPARE(lampOf(window->Rectangle8()), Lamp::Off);

    QCOMPARE(window->Label24()->text(), QStringLiteral("--"));
    QCOMPARE(window->Label14()->text(), QStringLiteral("0"));
    QCOMPARE(window->Label15()->text(), QString::number(window->TapPos));
    QCOMPARE(window->Label19()->text(), QStringLiteral("bus")); // bus read-outs wait for the tick

    QVERIFY(window->TurbineRunUpButton()->isEnabled());
    QVERIFY(!window->SyncOnButton()->isEnabled());
    QVERIFY(!window->SyncOffButton()->isEnabled());
    QVERIFY(!window->CBCloseButton()->isEnabled());
    QVERIFY(!window->CBOpenButton()->isEnabled());
    QVERIFY(!window->ExcitButtonUP()->isEnabled());
    QVERIFY(!window->ExcitButtonDOWN()->isEnabled());
    QVERIFY(window->SpeedButtonUP()->isEnabled()); // the first tick decides these
    QVERIFY(window->TapButtonUP()->isEnabled());
    QVERIFY(window->TapButtonDOWN()->isEnabled());
}

void tst_DisturbanceTables::resetLeavesTrainerStateAlone()
{
    // Every value set here belongs to the trainer's settings or results rather than to the plant,
    // and a reset must keep them.
    window->ResultSpeed = 1.5;
    window->ResultVolt = -0.25;
    window->ResultPhase = 12.5;
    window->FregInstab = 2;
    window->VoltInstab = 1;
    window->TESTsp = 3.2;
    window->TESTdownsp = 2.6;
    window->incomingSpeed = 2990;
    window->values = 7;
    window->DelayTimer()->setPeriod(2000);
    window->DelayTimer()->setEnabled(true);

    resetQuietly(window); // stops the delay timer only after the reset
    // The delay timer is re-enabled and Initialise is called directly, to show that Initialise
    // itself does not stop it.
    window->DelayTimer()->setEnabled(true);
    window->Initialise();
    QVERIFY(window->DelayTimer()->Enabled());
    window->DelayTimer()->setEnabled(false);
    // Both timers are stopped so that neither fires while the remaining fields are compared.
    window->UpdateTimer()->setEnabled(false);

    QCOMPARE(window->ResultSpeed, 1.5);
    QCOMPARE(window->ResultVolt, -0.25);
    QCOMPARE(window->ResultPhase, 12.5);
    QCOMPARE(window->FregInstab, 2);
    QCOMPARE(window->VoltInstab, 1);
    QCOMPARE(window->TESTsp, 3.2);
    QCOMPARE(window->TESTdownsp, 2.6);
    QCOMPARE(window->incomingSpeed, 2990.0);
    QCOMPARE(window->values, 7.0);
}

void tst_DisturbanceTables::resetDrawsWholeRanges()
{
    QSet<int> taps, excitations, targets;
    // Initialise draws TapPos from 1–13, ExcitPos from 1–20 and RunUpTarget from 2950–2990 (41
    // values). The loop redraws until every value of all three has been seen, or 3000 draws have
    // been made, and checks every draw against its bounds.
    for (int i = 0; i < 3000 && (taps.size() < 13 || excitations.size() < 20 || targets.size() < 41); ++i) {
        window->Initialise();
        QVERIFY(window->TapPos >= 1 && window->TapPos <= 13);
        QVERIFY(window->ExcitPos >= 1 && window->ExcitPos <= 20);
        QVERIFY(window->RunUpTarget >= 2950 && window->RunUpTarget <= 2990);
        // A tolerance of 1e-9 allows for the floating-point sum landing a hair outside the exact
        // ends 18.04 and 24.8.
        QVERIFY(window->incomingVolt >= 18.04 - 1e-9 && window->incomingVolt <= 24.8 + 1e-9);
        // A drawn end position lights no limit lamp.
        QCOMPARE(lampOf(window->Rectangle7()), Lamp::Off);
        QCOMPARE(lampOf(window->Rectangle8()), Lamp::Off);
        taps << window->TapPos;
        excitations << window->ExcitPos;
        targets << window->RunUpTarget;
    }
    // Each Initialise leaves the update timer running, so it is stopped before the counts are
    // compared.
    window->UpdateTimer()->setEnabled(false);
    QCOMPARE(taps.size(), 13);
    QCOMPARE(excitations.size(), 20);
    QCOMPARE(targets.size(), 41);
}

void tst_DisturbanceTables::turningGearEquilibrium_data()
{
    QTest::addColumn<int>("level");
    // Level 0 gives an undisturbed bus, and level 3 gives the largest swings in the tables.
    QTest::newRow("steady bus") << 0;
    QTest::newRow("heavy instability") << 3;
}

void tst_DisturbanceTables::turningGearEquilibrium()
{
    QFETCH(int, level);
    window->FregInstab = level;
    window->VoltInstab = level;
    // PV is checked on every one of the 1000 ticks. The mode, lamps, buttons and read-out are
    // checked only on the first and last tick, which shows they hold at turning gear whatever the
    // bus disturbance.
    for (int i = 1; i <= 1000; ++i) {
        tick(window);
        QVERIFY2(std::fabs(window->PV - 35) < 0.0001, qPrintable(QStringLiteral("tick %1: PV %2").arg(i).arg(full(window->PV))));
        if (i == 1 || i == 1000) {
            QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
            QCOMPARE(stepLamps(window), QStringLiteral("L......"));
            QVERIFY(!window->SpeedButtonUP()->isEnabled());
            QVERIFY(!window->SpeedButtonDOWN()->isEnabled());
            QVERIFY(!window->SyncOnButton()->isEnabled());
            QVERIFY(!window->SyncOffButton()->isEnabled());
            QCOMPARE(window->Label24()->text(), QStringLiteral("--"));
        }
    }
    // The incoming speed must also settle at turning speed, within 0.0001 of 35, after the 1000
    // ticks.
    QVERIFY(std::fabs(window->incomingSpeed - 35) < 0.0001);
}

VALMORA_TEST_MAIN(tst_DisturbanceTables)
#include "tst_disturbancetables.moc"
