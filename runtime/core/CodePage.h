#pragma once
// The single-byte code pages of the DOS and Windows systems that table files
// come from. A byte below 0x80 is the ASCII character in each of them; each
// code page gives the characters of the bytes 0x80..0xFF.

#include <string>
#include <string_view>

namespace rt {

// Named by their Windows code page numbers.
enum class CodePage {
    Dos437 = 437,       // United States
    Dos737 = 737,       // Greek
    Dos850 = 850,       // Western Europe
    Dos852 = 852,       // Central Europe
    Dos857 = 857,       // Turkish
    Dos860 = 860,       // Portuguese
    Dos861 = 861,       // Icelandic
    Dos863 = 863,       // French Canadian
    Dos865 = 865,       // Nordic
    Dos866 = 866,       // Cyrillic
    Windows874 = 874,   // Thai
    Windows1250 = 1250, // Central Europe
    Windows1251 = 1251, // Cyrillic
    Windows1252 = 1252, // Western Europe (the Windows ANSI code page)
    Windows1253 = 1253, // Greek
    Windows1254 = 1254, // Turkish
    Windows1255 = 1255, // Hebrew
    Windows1256 = 1256, // Arabic
    Windows1257 = 1257, // Baltic
};

// The text (UTF-8) of `bytes` written in `cp`. A byte the code page leaves
// undefined is kept as it is: the runtime's text functions read it as one
// character of its own and write it back unchanged (ToChars, FromChars).
// Each code page gives every other byte a character of its own, so a text
// read this way can be written back byte for byte.
std::string fromCodePage(std::string_view bytes, CodePage cp);

} // namespace rt
