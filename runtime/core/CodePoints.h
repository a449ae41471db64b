#pragma once
// Code point ranges that text decoding and key handling share.

namespace rt {

// The UTF-16 surrogates, U+D800..U+DFFF (the high ones below U+DC00, the low
// ones from it on): code units of a pair, no characters of their own.
inline constexpr char32_t kSurrogateFirst = 0xD800;
inline constexpr char32_t kLowSurrogateFirst = 0xDC00;
inline constexpr char32_t kSurrogateLast = 0xDFFF;

// The first code point beyond the 16-bit plane (two UTF-16 code units), and
// the last code point.
inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

// A byte that is not part of valid UTF-8 reads as one character of its own,
// this base plus the byte (U+DC80..U+DCFF, low surrogates that valid UTF-8
// never holds), and writes back as that byte.
inline constexpr char32_t kEscapedByteBase = kLowSurrogateFirst;

constexpr bool isSurrogate(char32_t cp) {
    return cp >= kSurrogateFirst && cp <= kSurrogateLast;
}

} // namespace rt
