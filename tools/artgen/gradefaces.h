#pragma once

#include <QImage>

// The report window's face for a grade of 1 to 5: a glossy yellow disc 156
// pixels across on a transparent picture, with the grade's expression.
QImage drawGradeFace(int grade);
