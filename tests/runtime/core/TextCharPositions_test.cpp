#include "runtime/core/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextCharPositions, LengthsCountCharactersAndStrayBytesAreNotUtf8) {
    struct Case {
        const char* text;
        int chars;
        bool utf8;
    } cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"città", 5, true},
        {"€ 10", 4, true},
        {"\xF0\x9F\x98\x80x", 2, true}, // a character outside the basic plane
        {"a\xC3", 2, false},            // a cut sequence: the stray byte is one character
        {"\xC0\xAF", 2, false},         // an overlong form is two stray bytes
        {"citt\xE0", 5, false},         // a byte of another code page
        {"\xED\xA0\x80", 3, false},     // a surrogate is no character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::CharLen(c.text), c.chars);
        EXPECT_EQ(static_cast<int>(rt::ToChars(c.text).size()), c.chars);
        EXPECT_EQ(rt::isUtf8(c.text), c.utf8);
    }
}

TEST(TextCharPositions, DecodingRoundTripsEveryByteString) {
    const std::string samples[] = {
        "città", "\xF0\x9F\x98\x80", "a\xC3", "\xFF\xFE", "\xED\xA0\x80", std::string("a\0b", 3),
    };
    for (const auto& s : samples)
        EXPECT_EQ(rt::FromChars(rt::ToChars(s)), s);
}

TEST(TextCharPositions, ByteAndUtf16PositionsMatchCharacterPositions) {
    const std::string s = "cà\xF0\x9F\x98\x80z"; // c, à (2 bytes), emoji (4 bytes, 2 UTF-16), z
    struct Case {
        int pos;
        std::size_t byte;
        int utf16;
    } cases[] = {
        {1, 0, 0}, {2, 1, 1}, {3, 3, 2},
        {4, 7, 4}, {5, 8, 5}, {9, 8, 5}, // past the end: clamped to length + 1
        {0, 0, 0},                       // before the start: clamped to 1
    };
    const auto chars = rt::ToChars(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(rt::CharToByte(s, c.pos), c.byte);
        EXPECT_EQ(rt::CharToUtf16(chars, c.pos), c.utf16);
    }
    EXPECT_EQ(rt::ByteToChar(s, 0), 1);
    EXPECT_EQ(rt::ByteToChar(s, 2), 2); // second byte of à
    EXPECT_EQ(rt::ByteToChar(s, 5), 3); // inside the emoji
    EXPECT_EQ(rt::ByteToChar(s, 8), 5);
    EXPECT_EQ(rt::Utf16ToChar(chars, 3), 3); // low surrogate of the emoji
    EXPECT_EQ(rt::Utf16ToChar(chars, 4), 4);
    EXPECT_EQ(rt::Utf16ToChar(chars, 99), 5);
}

} // namespace
