#pragma once
// Cleaning of texts read from files or typed by the user, and normalising of
// font face names.

#include <string>

namespace services {

// `text` with every byte 0 replaced by a blank; the length is unchanged.
std::string TOGLI_CHRZERO(const std::string& text);

// A number written the Italian way ("1.234,56") as the dot-decimal text
// "1234.56": every "." removed, then every "," turned into ".".
std::string UNTRANSF(const std::string& text);

// The face part of a font name: upper case, without "BOLD", "ITALIC",
// "GRASSETTO" and "CORSIVO" (removed wherever they occur, words included),
// without leading and trailing blanks.
std::string MASTER_CHAR(const std::string& faceName);

} // namespace services
