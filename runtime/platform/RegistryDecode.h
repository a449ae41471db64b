#pragma once
// Decoders the registry file's own files share (RegistryParser.cpp,
// RegistryUtf16.cpp, RegistryHexList.cpp); nothing outside this folder
// includes it.

#include <string>
#include <string_view>

namespace rt {

// UTF-16LE bytes to UTF-8 (an odd last byte is dropped, a lone surrogate
// becomes U+FFFD). Zero characters stay zero bytes.
std::string utf16leToUtf8(std::string_view bytes);

// The value of a hex digit (either case); -1 for any other character.
int hexDigit(char c);

// A comma-separated list of hex bytes ("01,ab, 2f"); false when malformed.
bool parseHexList(std::string_view s, std::string& out);

} // namespace rt
