#pragma once

#include "tools/artgen/artwork.h"

// The speed read-out's bezel and its 22 seven-segment digit pictures.
ArtworkFile readoutArtwork();
