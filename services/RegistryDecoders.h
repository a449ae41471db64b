#pragma once
// Decoders of registry values that the caller has read: a window-metrics font
// description and a "red green blue" colour text.

#include <array>
#include <string>

namespace services {

// Colour components {red, green, blue}.
using RgbColor = std::array<double, 3>;

// The face name of a binary font description (weight at bytes 17-18, italic
// flag at 21-22, UTF-16 face name from byte 29), followed by " Bold" when the
// weight is 700 and " Italic" when the italic flag is 1. Bytes missing from a
// short description read as 0.
std::string ESTRAI_FONT(const std::string& logFont);

// The colour of a text holding three decimal numbers separated by single
// blanks ("212 208 200"). A text with one number gives it as blue ({0,0,255}
// for "255"); the empty text gives {0,0,0}.
RgbColor ESTRAI_COLOR(const std::string& text);

} // namespace services
