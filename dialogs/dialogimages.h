#pragma once

// The secondary windows' embedded pictures, PNG files as Base64 text.
// Drawn by tools/artgen; see scripts/artwork.

// The report's faces; GradeFaceImage[grade - 1] for grades 1 to 5.
extern const char *const GradeFaceImage[5];

// The about window's 200 x 199 panel synchroscope.
extern const char *const AboutSynchroscopeImage;
