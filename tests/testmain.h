#pragma once

#include "app/marivel.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, which also
// carries the version data and the menu bar. Qt itself gets only the program's
// name; Qt Test reads the command line.
#define VALMORA_TEST_MAIN(TestObject)                         \
    int main(int argc, char **argv)                           \
    {                                                         \
        static int qtArgc = 1;                                \
        static char *qtArgv[] = {argv[0], nullptr};           \
        Marivel app(qtArgc, qtArgv);                          \
        TestObject test;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        return QTest::qExec(&test, argc, argv);               \
    }
