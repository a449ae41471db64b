#pragma once
// Text helpers. Texts are UTF-8 std::string; lengths and positions count bytes
// (positions are 1-based, as the runtime counts them).

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Upper / lower case of ASCII letters and of the accented Latin-1 letters
// (à..þ <-> À..Þ); the byte length never changes.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);

// ASCII letters only, whatever the process locale: file names, drive
// letters, keys and keywords of the runtime's own files.
char upperAscii(char c);
char lowerAscii(char c);
std::string upperAscii(std::string_view s);
std::string lowerAscii(std::string_view s);

// White space of the runtime's own files: blank, tab, CR, LF, VT, FF.
bool isAsciiSpace(char c);
// `s` without leading and trailing white space.
std::string_view trimSpace(std::string_view s);

// Remove leading / trailing / both blanks (spaces).
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string AllTrim(std::string_view s);

// Pad to `len` bytes with `fill`: PadR appends, PadL prepends, PadC centres
// (the extra byte goes right). A longer text is cut to its first `len` bytes.
// A negative len gives "".
std::string PadR(std::string_view s, int len, char fill = ' ');
std::string PadL(std::string_view s, int len, char fill = ' ');
std::string PadC(std::string_view s, int len, char fill = ' ');

// Every occurrence of `search` replaced by `replace`, scanning left to right
// without re-scanning replaced text. An empty search changes nothing.
std::string StrTran(std::string_view s, std::string_view search, std::string_view replace);

// Position (1-based) of the first / last occurrence of `search` in `s`; 0 when
// absent or when search is empty.
int At(std::string_view search, std::string_view s);
int RAt(std::string_view search, std::string_view s);

// Substrings, clamped to the text (never fail).
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// From 1-based `start` (a negative start counts from the end), `count` bytes
// (all the rest when count < 0 is given as the default).
std::string SubStr(std::string_view s, int start, int count = -1);

std::string Replicate(std::string_view s, int times);
std::string Space(int n);

// The number written in `len` places with `dec` decimals, padded on the left
// with "0" (a minus sign comes first: StrZero(-5, 3) is "-05"). Overflow gives
// `len` stars.
std::string StrZero(double n, int len, int dec = 0);

// ---- Character positions ----------------------------------------------------
// Edit parts count characters (code points), as Len does: "città" has 5. These
// are the only conversions between character, byte and UTF-16 positions.
// A byte that is not part of valid UTF-8 decodes to one character
// U+DC80..U+DCFF (the byte plus 0xDC00) and encodes back to that same byte, so
// ToChars and FromChars always round-trip.
std::u32string ToChars(std::string_view utf8);
std::string FromChars(std::u32string_view chars);
// Whether every byte of `bytes` is part of valid UTF-8 (nothing escaped).
bool isUtf8(std::string_view bytes);
// The number of characters of a UTF-8 text.
int CharLen(std::string_view utf8);
// Byte offset (0-based) of the 1-based character position `pos`, clamped to
// 1..length + 1 (length + 1 gives the text's byte size).
std::size_t CharToByte(std::string_view utf8, int pos);
// 1-based position of the character that holds byte `offset` (0-based);
// offsets at or past the end give length + 1.
int ByteToChar(std::string_view utf8, std::size_t offset);
// 0-based UTF-16 index of the 1-based position `pos` (clamped to 1..length + 1),
// and back: a UTF-16 index inside a surrogate pair gives the pair's character.
int CharToUtf16(std::u32string_view chars, int pos);
int Utf16ToChar(std::u32string_view chars, int index16);

// Code-page conversions: OEM and ANSI are both UTF-8 here, so both are identity.
std::string ConvToOemCP(std::string_view s);
std::string ConvToAnsiCP(std::string_view s);

} // namespace rt
