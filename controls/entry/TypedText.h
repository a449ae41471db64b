#pragma once
// The typed entry fields' texts as characters. The entry part counts its
// positions in characters (code points), so the key rules do too: they work
// on the characters and hand UTF-8 back to the part.

#include <string>
#include <string_view>

namespace entry {

std::u32string toChars(std::string_view utf8);
std::string fromChars(std::u32string_view chars);

// Number of characters of a UTF-8 text.
int charCount(std::string_view utf8);

} // namespace entry
