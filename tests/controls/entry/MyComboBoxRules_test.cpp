#include "controls/entry/MyComboBoxRules.h"

#include "runtime/gui/EventCodes.h"

#include <gtest/gtest.h>

using namespace controls;

using rt::Array;
using rt::Value;

namespace {
// A value written out, arrays element by element ("{Milano,2}").
std::string show(const Value& v) {
    if (v.isNil())
        return "NIL";
    if (v.isText())
        return '"' + v.text() + '"';
    if (v.isNumber())
        return std::to_string(static_cast<int>(v.number()));
    std::string s = "{";
    for (const auto& e : v.array())
        s += (s.size() > 1 ? "," : "") + show(e);
    return s + "}";
}
const Value kRows = Array{Array{"Roma", 1.0}, Array{"Milano", 2.0}, Array{"Napoli"}, Value(7.0)};
} // namespace

TEST(MyComboBoxRules, RowsAndValuesNeverFailOnShortOrMissingRows) {
    EXPECT_EQ(show(entry::comboRowAt(kRows, 2)), "{\"Milano\",2}");
    for (int bad : {0, -1, 5})
        EXPECT_EQ(show(entry::comboRowAt(kRows, bad)), "{\"\",NIL}") << bad;
    EXPECT_EQ(show(entry::comboRowAt(Value(), 1)), "{\"\",NIL}");
    EXPECT_TRUE(
        entry::comboRowElement(entry::comboRowAt(kRows, 3), 2).isNil()); // a row without a value
    EXPECT_TRUE(
        entry::comboRowElement(entry::comboRowAt(kRows, 4), 1).isNil()); // a row that is no array
    EXPECT_EQ(show(entry::comboRowOfValue(kRows, Value(2.0))), "{2}");
    EXPECT_EQ(show(entry::comboRowOfValue(kRows, Value("2"))), "{}"); // exact: a text is not 2
    EXPECT_EQ(show(entry::comboRowOfValue(kRows, Value())), "{}");
    EXPECT_EQ(show(entry::comboRowOfValue(Value(), Value(1.0))), "{}");
}

TEST(MyComboBoxRules, TextCheckIsAPlainPrefixMatch) {
    const Value rows = Array{Array{"Roma"}, Array{"Milano"}};
    struct Case {
        const char* text;
        bool kept;
    } cases[] = {{"Ro", true},      {"Roma", true}, {"", true},   {"ro", false},
                 {"Romano", false}, {" Ro", false}, {"Mil", true}};
    for (const auto& c : cases)
        EXPECT_EQ(entry::comboTextMatchesARow(rows, c.text), c.kept) << c.text;
    EXPECT_FALSE(entry::comboTextMatchesARow(Value(Array{}), ""));
    EXPECT_EQ(entry::comboFindItem({"Roma", "Milano "}, "MILANO"), 2);
    EXPECT_EQ(entry::comboFindItem({"Roma", "Milano"}, "roma  "), 1);
    EXPECT_EQ(entry::comboFindItem({"Roma", "Milano"}, "Rom"), 0);
    EXPECT_EQ(entry::comboFindItem({"Roma", "  "}, ""), 2); // a blank item matches an empty text
}

TEST(MyComboBoxRules, TheTextLeftInTheEntryChoosesTheRowItEquals) {
    const std::vector<std::string> items = {"Roma", "Milano", "Roma", "Napoli "};
    struct Case {
        const char* text;
        int selected;
        int row;
    } cases[] = {
        {"Milano", 1, 2}, {"Roma", 0, 1},   {"Roma", 3, 3},    // the selected twin stays
        {"Roma", 2, 1},   {"Rom", 1, 0},    {"roma", 1, 0},    // case counts
        {"", 1, 0},       {"Napoli", 4, 0}, {"Napoli ", 0, 4}, // blanks count
        {"Roma", 9, 1},   {"Roma", -1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry::comboRowOfText(items, c.text, c.selected), c.row)
            << '"' << c.text << "\" from " << c.selected;
    EXPECT_EQ(entry::comboRowOfText({}, "", 0), 0);
    // A row longer than the entry counts as far as the entry shows it.
    EXPECT_EQ(entry::comboRowOfText({"Città di Roma", "Città di Rimini"}, "Città", 2, 5), 2);
    EXPECT_EQ(entry::comboRowOfText({"Città di Roma", "Città di Rimini"}, "Città", 0, 5), 1);
    EXPECT_EQ(entry::comboRowOfText({"Città di Roma"}, "Città", 0), 0);
}

TEST(MyComboBoxRules, KeyTranslation) {
    using namespace rt;
    const entry::ComboKeyState closed{}, open{true, true}, disabled{false};
    struct Case {
        int key;
        entry::ComboKeyState s;
        int want;
        bool chosen, returnKB;
    } cases[] = {
        {KEY_ENTER, closed, KEY_TAB, false, true},
        {KEY_ENTER, open, KEY_ENTER, true, false},
        {KEY_UP, closed, KEY_SHIFT_TAB, false, false},
        {KEY_DOWN, closed, KEY_TAB, false, false},
        {KEY_LEFT, closed, KEY_UP, false, false},
        {KEY_RIGHT, closed, KEY_DOWN, false, false},
        {KEY_DOWN, open, KEY_DOWN, false, false},
        {KEY_LEFT, open, KEY_LEFT, false, false},
        {'a', disabled, 0, false, false},
        {KEY_ENTER, disabled, 0, false, false},
        {KEY_TAB, disabled, KEY_TAB, false, false}, // no keyboard trap
        {KEY_SHIFT_TAB, disabled, KEY_SHIFT_TAB, false, false},
        {97, {true, false, true}, 65, false, false},
        {90, {true, false, true}, 90, false, false},
        {255, {true, false, true}, 255, false, false},
        {0xE8, {true, false, true}, 0xC8, false, false}, // è -> È
        {97, {true, false, false, true, 1}, 65, false, false},
        {97, {true, false, false, true, 3}, 97, false, false},
    };
    for (const auto& c : cases) {
        const entry::ComboKeyResult r = entry::comboKeyTranslate(c.key, c.s);
        EXPECT_EQ(r.key, c.want) << c.key;
        EXPECT_EQ(r.postChosen, c.chosen) << c.key;
        EXPECT_EQ(r.returnKB, c.returnKB) << c.key;
    }
}
