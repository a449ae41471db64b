#include "controls/entry/NumberEditRules.h"

#include "FakeEntryLine.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "services/NumberHelpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace services;
using namespace controls;

namespace {

using entry::Mark;

struct PictureCase {
    int aLength, nDecim;
    bool thousands;
    const char* input;
    const char* show;
};
const PictureCase kPictureCases[] = {
    {10, 0, false, "9999999999", "9999999999"},
    {10, 2, false, "9999999.99", "9999999.99"},
    {10, 2, true, "9999999.99", "9,999,999.99"},
    {10, 0, true, "9999999999", "9,999,999,999"},
    {12, 3, true, "99999999.999", "99,999,999.999"},
    {7, 2, true, "9999.99", "9,999.99"},
    {6, 2, true, "999.99", "999.99"},
    {5, 4, true, "99999", "99,999"},
    {2, 1, false, "99", "99"},
};

TEST(NumberEditRules, Pictures) {
    for (const auto& c : kPictureCases) {
        SCOPED_TRACE(c.show);
        EXPECT_EQ(entry::makePicture(c.aLength, c.nDecim, c.thousands),
                  (entry::NumberPictures{c.input, c.show}));
    }
    EXPECT_EQ(entry::makePicture(0, 0, true), (entry::NumberPictures{"", ""}));
}

TEST(NumberEditRules, TextsInTheItalianForm) {
    const entry::NumberPictures p = entry::makePicture(10, 2, true);
    EXPECT_EQ(entry::numberText(1234567.5, p.show), "1.234.567,50");
    EXPECT_EQ(entry::numberText(1234567.5, p.input), "1234567,50");
    EXPECT_EQ(entry::numberText(1234, p.show), "    1.234,00");
    EXPECT_EQ(entry::numberText(-12.5, p.input), "    -12,50");
    EXPECT_EQ(entry::numberText(25, "9999999999"), "        25");
    EXPECT_EQ(entry::numberText(0.125, "9.99"), "0,13");
    EXPECT_EQ(entry::numberText(2.675, "9.99"), "2,68");
    // The comma of the input form stands at aLength - nDecim.
    EXPECT_EQ(rt::At(",", entry::numberText(3.5, p.input)), 8);

    struct Case {
        const char* text;
        double value;
    } reads[] = {{"1.234,5", 1234.5},
                 {"abc", 0},
                 {"12abc", 12},
                 {"1.5", 15},
                 {"-,29", -0.29},
                 {"  -12,50", -12.5},
                 {"1.234.567,50", 1234567.5},
                 {"", 0}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.text);
        EXPECT_DOUBLE_EQ(entry::numberOfText(r.text), r.value);
    }
}

// The data link is written from what the field shows: whatever the value,
// both forms read back as the value rounded to the picture's decimals, also
// when it is too large for the picture.
TEST(NumberEditRules, EveryPictureReadsBackAsTheShownValue) {
    const double values[] = {
        0,        7,     -7,        0.5,        -0.25,      12.345,     2.675, 999.99,
        -999.995, 99999, 1234567.5, -1234567.5, 9999999.99, 12345678.9, 1e10,  -98765432109.87};
    for (const auto& c : kPictureCases) {
        const entry::NumberPictures p = entry::makePicture(c.aLength, c.nDecim, c.thousands);
        for (const std::string& picture : {p.input, p.show}) {
            const int point = rt::At(".", picture);
            const int dec = point ? static_cast<int>(picture.size()) - point : 0;
            for (double v : values) {
                const std::string shown = entry::numberText(v, picture);
                SCOPED_TRACE(std::to_string(v) + " in " + picture + " -> " + shown);
                EXPECT_DOUBLE_EQ(entry::numberOfText(shown), rt::Round(v, dec));
            }
        }
    }
}

TEST(NumberEditRules, TextsThatReadBackAsTheyShow) {
    struct Case {
        const char* text;
        bool reads;
    } cases[] = {{"", true},       {"   ", true},     {"  -1234,50", true}, {"+7", true},
                 {",5", true},     {"-,", true},      {"12  ", true},       {"5 -1234,50", false},
                 {"-  12", false}, {"1 2", false},    {"1,2,3", false},     {"12-", false},
                 {"--1", false},   {"1.234,5", true}, {"1,234.5", false},   {"a1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(entry::readsAsShown(c.text), c.reads) << '"' << c.text << '"';
}

// Rounding to the picture's decimals is the picture's; digits made up past
// the fifteenth significant one are not.
TEST(NumberEditRules, ValuesThePictureShowsWithTheirOwnDigits) {
    const struct {
        double value;
        const char* picture;
        bool exact;
    } cases[] = {
        {2.675, "9999999.99", true},
        {0.125, "9.99", true},
        {123456789012345.0, "9999999.99", true},
        {12345678901234.5, "9999999.99", true},
        {-1234567.5, "9,999,999.99", true},
        {123456789012345678.0, "9999999.99", false},
        {9007199254740993.0, "9999999999", false},
        {12345678901234.56, "9999999.99", false},
        {1e300, "9999999999", true}, // its shortest form reads back as the same value
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry::showsExactly(c.value, c.picture), c.exact) << c.value << " " << c.picture;
    EXPECT_FALSE(entry::showsExactly(std::numeric_limits<double>::quiet_NaN(), "99"));
}

TEST(NumberEditRules, ScalingReadsBackThroughTheDivision) {
    const double conversion = 100;
    const std::string shown = entry::numberText(0.25 * conversion, "9999999999");
    EXPECT_EQ(rt::AllTrim(shown), "25");
    EXPECT_DOUBLE_EQ(MY_DIVISION(entry::numberOfText("50"), conversion), 0.5);
    EXPECT_DOUBLE_EQ(MY_DIVISION(entry::numberOfText(shown), 0), 0);
}

TEST(NumberEditRules, TextsForSetDataAndTheDataLink) {
    const std::string show = entry::makePicture(10, 1, true).show; // 99,999,999.9
    EXPECT_EQ(entry::numberDataText(1234567.5, 1, show), " 1.234.567,5");
    EXPECT_EQ(entry::numberDataText(0.25, 100, "9999999999"), "        25");
    EXPECT_EQ(entry::numberDataText("12,3 ", 1, show), "12,3 ");
    EXPECT_EQ(entry::numberDataText(rt::Value(), 1, show), std::nullopt);
    EXPECT_EQ(entry::numberDataText(rt::Date::fromYmd(2026, 1, 1), 1, show), std::nullopt);
    // A text in the data link is read in the Italian form, then shown.
    EXPECT_EQ(entry::numberLinkText("1.234,5", 1, show), "     1.234,5");
    EXPECT_EQ(entry::numberLinkText(2.5, 10, show), "        25,0");
    EXPECT_EQ(entry::numberLinkText(rt::Value(), 1, show), std::nullopt);
    EXPECT_EQ(entry::numberLinkText(true, 1, show), std::nullopt);
}

struct NumberKeyCase {
    const char* what;
    std::string text;
    Mark mark;
    std::vector<int> keys;
    std::string outText;
    Mark outMark;
    int beeps = 0;
};

void runKeys(const NumberKeyCase& c, const entry::NumberShape& shape) {
    SCOPED_TRACE(c.what);
    FakeEntryLine line(c.text, c.mark, shape.aLength);
    for (int k : c.keys)
        entry::numberKeyboard(line, k, shape);
    EXPECT_EQ(line.text(), c.outText);
    EXPECT_EQ(line.mark(), c.outMark);
    EXPECT_EQ(line.beeps, c.beeps);
}

TEST(NumberEditRules, KeysWithTwoDecimals) {
    const entry::NumberShape shape{10, 2}; // seven integer places
    const NumberKeyCase cases[] = {
        {"a digit replaces the selected input form", "    -12,50", {1, 11}, {'7'}, "7", {2, 2}},
        {"the seventh integer digit brings the comma",
         "",
         {1, 1},
         {'1', '2', '3', '4', '5', '6', '7'},
         "1234567,",
         {9, 9}},
        {"two decimals, then a beep",
         "",
         {1, 1},
         {'1', '2', '3', '4', '5', '6', '7', '8', '9', '1'},
         "1234567,89",
         {11, 11},
         1},
        {"full integer part: a digit before the comma beeps",
         "    123,45",
         {8, 8},
         {'9'},
         "    123,45",
         {8, 8},
         1},
        {"\".\" inserts the comma", "12", {3, 3}, {'.'}, "12,", {4, 4}},
        {"a comma in front of three digits keeps two of them", "123", {1, 1}, {','}, ",12", {4, 4}},
        {"a second comma does nothing", "1,5", {4, 4}, {',', '.'}, "1,5", {4, 4}},
        {"a comma replaces the selection", "123", {2, 4}, {','}, "1,", {3, 3}},
        {"decimals typed after the comma", "1", {2, 2}, {',', '5'}, "1,5", {4, 4}},
        {"minus next to the figures", "  12", {3, 3}, {'-'}, "  -12", {4, 4}},
        {"minus before blanks would read as 0: refused", "  12", {1, 1}, {'-'}, "  12", {1, 1}, 1},
        {"a digit in the leading blanks would end the number: refused",
         "  -1234,50",
         {1, 1},
         {rt::KEY_DEL, '5'},
         " -1234,50",
         {1, 1},
         1},
        {"Home, Del, minus on 12,50",
         "     12,50",
         {1, 1},
         {rt::KEY_DEL, '-'},
         "    12,50",
         {1, 1},
         1},
        {"a digit before the sign: refused", "  -12", {3, 3}, {'7'}, "  -12", {3, 3}, 1},
        {"a comma in the leading blanks: refused", "   12", {1, 1}, {','}, "   12", {1, 1}, 1},
        {"a digit next to the figures", "   12", {4, 4}, {'7'}, "   712", {5, 5}},
        {"minus after a digit is dropped", "  12", {4, 4}, {'-'}, "  12", {4, 4}},
        {"a second sign is dropped", "-12", {1, 1}, {'+', '-'}, "-12", {1, 1}},
        {"Delete takes the character after the caret", "123", {1, 1}, {rt::KEY_DEL}, "23", {1, 1}},
        {"Delete takes the selection", "123", {3, 1}, {rt::KEY_DEL}, "3", {1, 1}},
        {"letters and blanks are dropped", "12", {3, 3}, {'a', ' ', '/'}, "12", {3, 3}},
        {"Right and Backspace are the entry part's",
         "12",
         {1, 1},
         {rt::KEY_RIGHT, rt::KEY_BACKSPACE},
         "2",
         {1, 1}},
    };
    for (const auto& c : cases)
        runKeys(c, shape);
}

TEST(NumberEditRules, KeysWithoutDecimals) {
    const entry::NumberShape shape{5, 0};
    const NumberKeyCase cases[] = {
        {"no comma without decimals", "12", {3, 3}, {',', '.'}, "12", {3, 3}},
        {"digits up to the typing limit",
         "",
         {1, 1},
         {'1', '2', '3', '4', '5', '6'},
         "12345",
         {6, 6}},
    };
    for (const auto& c : cases)
        runKeys(c, shape);
}

// The cut of surplus decimals counts from the comma just typed. When the
// entry part refused the comma (typing limit), no typed digit is lost.
TEST(NumberEditRules, NoCutWithoutAComma) {
    FakeEntryLine line("1234567890", {3, 3}, 10);
    entry::numberKeyboard(line, ',', {10, 2});
    EXPECT_EQ(line.text(), "1234567890");

    // The comma that follows the last integer digit, refused the same way.
    FakeEntryLine full("123456 890", {7, 8}, 10);
    entry::numberKeyboard(full, '7', {10, 2});
    EXPECT_EQ(full.text(), "1234567890");
}

TEST(NumberEditRules, LeftDeletesThroughAPostedBackspace) {
    FakeEntryLine line("123", {3, 3}, 10);
    entry::numberKeyboard(line, rt::KEY_LEFT, {10, 2});
    EXPECT_EQ(line.postedToSelf, std::vector<int>{rt::KEY_BACKSPACE});
    EXPECT_TRUE(line.baseKeys.empty());
    EXPECT_EQ(line.text(), "123");
}

TEST(NumberEditRules, NavigationGoesToACellGroupParent) {
    const std::vector<int> toParent = {rt::KEY_ENTER, rt::KEY_TAB,       rt::KEY_ESC, rt::KEY_UP,
                                       rt::KEY_DOWN,  rt::KEY_SHIFT_TAB, 0xE0 /* à */};
    const std::vector<int> stay = {rt::KEY_RIGHT, rt::KEY_BACKSPACE, rt::KEY_F1, rt::KEY_F12};
    FakeEntryLine cell("12", {3, 3}, 10);
    cell.cellGroup = true;
    for (int k : toParent)
        entry::numberKeyboard(cell, k, {10, 2});
    for (int k : stay)
        entry::numberKeyboard(cell, k, {10, 2});
    EXPECT_EQ(cell.postedToParent, toParent);
    EXPECT_EQ(cell.baseKeys, stay);

    FakeEntryLine plain("12", {3, 3}, 10);
    for (int k : toParent)
        entry::numberKeyboard(plain, k, {10, 2});
    EXPECT_EQ(plain.baseKeys, toParent);
    EXPECT_TRUE(plain.postedToParent.empty());
}

// A field that is disabled, unfocused or in a disabled window hands every
// key to its entry field: no selection deleted, no comma cut, nothing posted.
TEST(NumberEditRules, NoTextChangesUnlessTheFieldMayBeEdited) {
    FakeEntryLine line("123,456", {1, 4}, 10);
    line.editable = false;
    const std::vector<int> keys = {rt::KEY_DEL, '7', ',', '-', rt::KEY_LEFT};
    for (int k : keys)
        entry::numberKeyboard(line, k, {10, 2});
    EXPECT_EQ(line.text(), "123,456");
    EXPECT_EQ(line.baseKeys, keys);
    EXPECT_TRUE(line.postedToSelf.empty());
    EXPECT_EQ(line.beeps, 0);
}

} // namespace
