#include "runtime/core/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text, CaseKeepsByteLength) {
    struct Case {
        const char* in;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"", "", ""},
        {"Arial Bold 12", "ARIAL BOLD 12", "arial bold 12"},
        {"perché è così", "PERCHÉ È COSÌ", "perché è così"},
        {"ÀÉÌÒÙ àéìòù", "ÀÉÌÒÙ ÀÉÌÒÙ", "àéìòù àéìòù"},
        {"× ÷", "× ÷", "× ÷"},       // signs, not letters
        {"a\xC3", "A\xC3", "a\xC3"}, // a cut sequence is left alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rt::Upper(c.in), c.upper);
        EXPECT_EQ(rt::Lower(c.in), c.lower);
    }
}

TEST(Text, Trims) {
    struct Case {
        const char* in;
        const char* l;
        const char* r;
        const char* all;
    } cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"x", "x", "x", "x"},
        {"\tx ", "\tx ", "\tx", "\tx"}, // only blanks are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.in + "'");
        EXPECT_EQ(rt::LTrim(c.in), c.l);
        EXPECT_EQ(rt::RTrim(c.in), c.r);
        EXPECT_EQ(rt::AllTrim(c.in), c.all);
    }
}

TEST(Text, Padding) {
    struct Case {
        const char* in;
        int len;
        const char* r;
        const char* l;
        const char* c;
    } cases[] = {
        {"ab", 5, "ab   ", "   ab", " ab  "},
        {"ab", 6, "ab    ", "    ab", "  ab  "},
        {"abcdef", 3, "abc", "abc", "abc"}, // longer texts are cut to their start
        {"ab", 2, "ab", "ab", "ab"},
        {"ab", 0, "", "", ""},
        {"ab", -4, "", "", ""},
        {"", 3, "   ", "   ", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " " + std::to_string(c.len));
        EXPECT_EQ(rt::PadR(c.in, c.len), c.r);
        EXPECT_EQ(rt::PadL(c.in, c.len), c.l);
        EXPECT_EQ(rt::PadC(c.in, c.len), c.c);
    }
    EXPECT_EQ(rt::PadL("7", 3, '0'), "007");
}

TEST(Text, SearchAndReplace) {
    struct Case {
        const char* s;
        const char* search;
        const char* replace;
        const char* out;
    } cases[] = {
        {"a&b&&", "&", "&&", "a&&b&&&&"}, // replaced text is not scanned again
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"Times New Roman Bold", "BOLD", "", "Times New Roman Bold"}, // case matters
        {"ARIAL BOLD", "BOLD", "", "ARIAL "},
        {"x", "x", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(rt::StrTran(c.s, c.search, c.replace), c.out);
    }
}

TEST(Text, PositionsAndSubstrings) {
    EXPECT_EQ(rt::At("\\", "\\\\SRV01\\Dati"), 1);
    EXPECT_EQ(rt::RAt("\\", "\\\\SRV01\\Dati"), 8);
    EXPECT_EQ(rt::At("x", "abc"), 0);
    EXPECT_EQ(rt::At("", "abc"), 0);
    EXPECT_EQ(rt::RAt("", "abc"), 0);
    EXPECT_EQ(rt::At("abcd", "abc"), 0);

    struct Case {
        int start, count;
        const char* out;
    } cases[] = {
        {1, 3, "abc"}, {3, -1, "cdef"}, {3, 100, "cdef"}, {6, 1, "f"}, {7, 1, ""},
        {0, 2, "ab"},  {-2, -1, "ef"},  {-10, 2, "ab"},   {2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.count));
        EXPECT_EQ(rt::SubStr("abcdef", c.start, c.count), c.out);
    }
    EXPECT_EQ(rt::Left("abc", 2), "ab");
    EXPECT_EQ(rt::Left("abc", 9), "abc");
    EXPECT_EQ(rt::Left("abc", -1), "");
    EXPECT_EQ(rt::Right("abc", 2), "bc");
    EXPECT_EQ(rt::Right("abc", 9), "abc");
    EXPECT_EQ(rt::Replicate("ab", 3), "ababab");
    EXPECT_EQ(rt::Replicate("ab", -1), "");
    EXPECT_EQ(rt::Space(3), "   ");
    EXPECT_EQ(rt::Space(-2), "");
}

TEST(Text, CodePagesAreIdentity) {
    const std::string s = std::string("àèì&\0x", 9);
    EXPECT_EQ(rt::ConvToOemCP(s), s);
    EXPECT_EQ(rt::ConvToAnsiCP(s), s);
}

} // namespace
