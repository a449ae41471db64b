#include "runtime/core/CodePage.h"
#include "runtime/core/CodePoints.h"
#include "runtime/core/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using rt::CodePage;

namespace {

struct Sample {
    CodePage codePage;
    const char* bytes;
    const char* text;
};

// A text in each code page, with the bytes it is written in there.
constexpr Sample kSamples[] = {
    {CodePage::Dos437, "Forl\x8D Citt\x85 \xE1", "Forlì Città ß"},
    {CodePage::Dos737, "\x80\x9F\xE3\xA4\x98", "Αθήνα"},
    {CodePage::Dos850, "Forl\x8D Citt\x85 \x9D", "Forlì Città Ø"},
    {CodePage::Dos852,
     "\x9D\xA2"
     "d\xAB Brno",
     "Łódź Brno"},
    {CodePage::Dos857, "\x98stanbul \xA7", "İstanbul ğ"},
    {CodePage::Dos860, "S\x84o Jo\x84o", "São João"},
    {CodePage::Dos861, "\x8D\xA2r\x8Cur", "Þórður"},
    {CodePage::Dos863,
     "Qu\x82"
     "bec \xAE\xAF",
     "Québec «»"},
    {CodePage::Dos865, "\x92r\x9B \x9Dst", "Ærø Øst"},
    {CodePage::Dos866, "\x8C\xAE\xE1\xAA\xA2\xA0", "Москва"},
    {CodePage::Windows874, "\xE4\xB7\xC2", "ไทย"},
    {CodePage::Windows1250,
     "\xA3\xF3"
     "d\x9F Plze\xF2",
     "Łódź Plzeň"},
    {CodePage::Windows1251, "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва"},
    {CodePage::Windows1252, "Forl\xEC Citt\xE0 \x80", "Forlì Città €"},
    {CodePage::Windows1253, "\xC1\xE8\xDE\xED\xE1", "Αθήνα"},
    {CodePage::Windows1254, "\xDDstanbul \xFE", "İstanbul ş"},
    {CodePage::Windows1255, "\xF9\xEC\xE5\xED", "שלום"},
    {CodePage::Windows1256, "\xD3\xE1\xC7\xE3", "سلام"},
    {CodePage::Windows1257, "R\xEEga \xD0iauliai", "Rīga Šiauliai"},
};

TEST(CodePage, EachCodePageReadsItsOwnText) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(static_cast<int>(s.codePage));
        EXPECT_EQ(rt::fromCodePage(s.bytes, s.codePage), s.text);
    }
}

TEST(CodePage, EveryByteReadsAsACharacterOfItsOwn) {
    // ASCII stays ASCII; each byte from 0x80 on gives one character no other
    // byte gives (so the text writes back byte for byte): a character outside
    // ASCII, or, where the code page defines none, the byte kept as it is.
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(static_cast<int>(s.codePage));
        std::string ascii;
        for (int b = 0; b < 0x80; ++b)
            ascii += static_cast<char>(b);
        EXPECT_EQ(rt::fromCodePage(ascii, s.codePage), ascii);
        std::set<char32_t> seen;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string text = rt::fromCodePage(byte, s.codePage);
            const std::u32string chars = rt::ToChars(text);
            ASSERT_EQ(chars.size(), 1u) << b;
            EXPECT_GE(chars[0], 0x80u) << b;
            if (!rt::isUtf8(text)) {
                EXPECT_EQ(text, byte) << b;
            }
            EXPECT_TRUE(seen.insert(chars[0]).second) << b;
        }
    }
}

TEST(CodePage, BytesACodePageLeavesUndefinedAreKept) {
    EXPECT_EQ(rt::fromCodePage("a\x81z", CodePage::Windows1252), "a\x81z");
    EXPECT_EQ(rt::fromCodePage("\xD5", CodePage::Dos857), "\xD5");
    EXPECT_EQ(rt::ToChars(rt::fromCodePage("\x90", CodePage::Windows1252)),
              std::u32string(1, rt::kEscapedByteBase + 0x90));
}

} // namespace
