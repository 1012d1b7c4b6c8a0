#pragma once

#include "tools/artgen/artwork.h"

// The report's five grade faces and the about window's synchroscope.
ArtworkFile dialogArtwork();
