#pragma once

#include <QImage>

// The about window's 200 x 199 picture of a panel synchroscope.
QImage drawAboutSynchroscope();
