#pragma once

#include <QtGlobal>

// The moment this program was built, in seconds since 1904-01-01 00:00:00 UTC.
// Written by the build into a generated source file.
extern const qint64 BuildSecondsSince1904;
