/*
 * Table-driven checks of two number-to-text helpers: StringFormat, which follows a pattern of '#',
 * '0', a decimal point and '%', and PlainText, which takes no pattern. Each _data function lists
 * an input with its expected string, and the matching slot fetches one row and compares. The rows
 * pin down rounding, signs, leading zeros, and the absence of grouping and exponents.
 */
#include "app/numbertext.h"
#include "tests/testmain.h"

class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    void pattern_data();
    void pattern();
    void plainText_data();
    void plainText();
};

void tst_NumberText::pattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bus frequency") << 3000.0 / 60 << "#.00" << "50.00";
    // 2999.999 / 60 is about 49.99998, which rounds up to 50.00.
    QTest::newRow("frequency rounds up") << 2999.999 / 60 << "#.00" << "50.00";
    QTest::newRow("frequency just below") << 2997.0 / 60 << "#.00" << "49.95";
    // A '#' before the point drops a zero integer part, while a '0' there keeps it (see "read-out
    // zero keeps its 0").
    QTest::newRow("# drops a lone leading zero") << 0.5 << "#.00" << ".50";
    QTest::newRow("bus voltage") << 21.0 << "#.0" << "21.0";
    QTest::newRow("voltage rounds to nearest") << 21.46652332 << "#.0" << "21.5";
    QTest::newRow("voltage negative") << -3.25 << "#.0" << "-3.3";
    QTest::newRow("read-out turning gear") << 3.5 << "##0.00" << "3.50";
    QTest::newRow("read-out zero keeps its 0") << 0.0 << "##0.00" << "0.00";
    QTest::newRow("read-out small") << 0.53 << "##0.00" << "0.53";
    QTest::newRow("read-out every digit shown") << 1000.0 << "##0.00" << "1000.00";
    // 99.996 rounds to 100.00, one more integer digit than the pattern's three places.
    QTest::newRow("read-out rounding adds a digit") << 99.996 << "##0.00" << "100.00";
    QTest::newRow("read-out negative") << -52.37 << "##0.00" << "-52.37";
    QTest::newRow("read-out negative small") << -0.53 << "##0.00" << "-0.53";
    QTest::newRow("read-out no grouping") << 12345.678 << "##0.00" << "12345.68";
    QTest::newRow("difference zero") << 0.0 << "0.00" << "0.00";
    QTest::newRow("difference negative") << -1.5 << "0.00" << "-1.50";
    QTest::newRow("difference big") << 340.0 << "0.00" << "340.00";
    QTest::newRow("difference rounds") << 2.005000001 << "0.00" << "2.01";
    // -0.001 rounds to zero, and the result is printed without a minus sign.
    QTest::newRow("negative rounding to zero loses its sign") << -0.001 << "0.00" << "0.00";
    // '%' scales the value by 100, so 0.86 gives 86% and 0.604 rounds to 60%.
    QTest::newRow("percent") << 0.86 << "#%" << "86%";
    QTest::newRow("percent whole") << 1.0 << "#%" << "100%";
    QTest::newRow("percent zero reads zero") << 0.0 << "#%" << "0%";
    QTest::newRow("percent rounds") << 0.604 << "#%" << "60%";
}

void tst_NumberText::pattern()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(StringFormat(value, pattern), expected);
}

void tst_NumberText::plainText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("penalty") << 50.0 << "50";
    QTest::newRow("largest penalty") << 182.0 << "182";
    QTest::newRow("negative whole") << -392.0 << "-392";
    QTest::newRow("fraction") << 21.4 << "21.4";
    // With tap 7 and excitation 10 the sum is (24.5 - 3.5) + 0.4. Whatever its last bits come out
    // as in floating point, it must still print as 21.4.
    QTest::newRow("generator voltage sum") << (24.5 - 7 * 0.5) + 10 * 0.04 << "21.4";
    // 3000000 must print in full digits, never in exponent form.
    QTest::newRow("large whole has no exponent") << 3000000.0 << "3000000";
}

void tst_NumberText::plainText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(PlainText(value), expected);
}

VALMORA_TEST_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
