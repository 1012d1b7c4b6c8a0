#pragma once

#include <QString>

// Which DigitImage picture (DigitPicture index) position 0 to 4 of the speed
// read-out shows for the turbine speed pv, in rpm. The read-out text is
// pv / 10 with two decimals; the positions count from its right end:
// 6th, 5th and 4th character, then the 2nd with the decimal point lit, then the last.
int digitPictureFor(int position, double pv);

// The read-out text for the turbine speed pv, in rpm.
QString readoutText(double pv);
