#pragma once

// The speed read-out's embedded pictures, PNG files as Base64 text.
// Drawn by tools/artgen; see scripts/artwork.

// The 330 x 212 bezel.
extern const char *const BezelImage;

// The 460 x 769 seven-segment digit pictures, indexed as below.
extern const char *const DigitImage[22];

namespace DigitPicture {
inline constexpr int Blank = 0;
inline constexpr int Minus = 1;
inline constexpr int Plain(int digit) { return 2 + digit; }    // digits 0 to 9
inline constexpr int Pointed(int digit) { return 12 + digit; } // with the decimal point lit
}
