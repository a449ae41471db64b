#include "controls/entry/DateEditRules.h"

#include "FakeEntryLine.h"
#include "runtime/core/DateFormat.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controls;

namespace {

using entry::Mark;

// Date settings are the runtime's: each test sets what it needs and puts
// the defaults back.
class DateEditRules : public ::testing::Test {
protected:
    testutil::DateScope dates;
    static void today(int y, int m, int d) {
        rt::setToday([=] { return rt::Date::fromYmd(y, m, d); });
    }
};

TEST_F(DateEditRules, CheckAtFocusLoss) {
    struct Case {
        const char* text;
        bool century;
        int epoch; // 0: the window around today
        int todayYear;
        bool checkEmpty;
        const char* shown;
        bool valid;
    } cases[] = {
        {"12/25/09", false, 0, 2026, false, "12/25/09", true},
        {"1/2/09", false, 0, 2026, false, "01/02/09", true},
        {"12/25/  ", false, 0, 2026, false, "12/25/26", true},
        {"12/25/    ", true, 0, 2026, false, "12/25/2026", true},
        {"12/25/  ", false, 1900, 2026, false, "12/25/26", true},
        // February 29th with the year completed: kept in a leap year, cleared otherwise.
        {"02/29/  ", false, 0, 2024, false, "02/29/24", true},
        {"02/29/    ", true, 0, 2024, false, "02/29/2024", true},
        {"02/29/  ", false, 0, 2026, false, "  /  /  ", true},
        {"02/29/    ", true, 0, 2026, true, "  /  /    ", false},
        // The two-digit year 00 is 2000 (leap) in the window around today,
        // 1900 (not leap) with the window starting in 1900.
        {"02/29/00", false, 0, 2026, false, "02/29/00", true},
        {"02/29/00", false, 1900, 2026, false, "  /  /  ", true},
        {"02/29/00", true, 0, 2026, false, "02/29/2000", true},
        {"12/25/49", true, 1950, 2026, false, "12/25/2049", true},
        {"12/25/50", true, 1950, 2026, false, "12/25/1950", true},
        // Not a date: cleared, accepted unless a date is required.
        {"13/25/09", false, 0, 2026, false, "  /  /  ", true},
        {"02/30/09", false, 0, 2026, false, "  /  /  ", true},
        {"12/  /09", false, 0, 2026, false, "  /  /  ", true},
        // A part left half typed is no date, never a year or day of one digit.
        {"12/25/201 ", true, 0, 2026, false, "  /  /    ", true},
        {"12/25/201 ", true, 0, 2026, true, "  /  /    ", false},
        {"12/25/2 ", false, 0, 2026, false, "  /  /  ", true},
        {"12/2 /09", false, 0, 2026, false, "  /  /  ", true},
        {"1 /25/09", false, 0, 2026, false, "  /  /  ", true},
        {"13/25/09", false, 0, 2026, true, "  /  /  ", false},
        {"  /  /  ", false, 0, 2026, false, "  /  /  ", true},
        {"  /  /  ", false, 0, 2026, true, "  /  /  ", false},
        {"  /  /    ", true, 0, 2026, false, "  /  /    ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" century " + std::to_string(c.century) +
                     " epoch " + std::to_string(c.epoch) + " in " + std::to_string(c.todayYear));
        rt::setCentury(c.century);
        rt::setEpoch(c.epoch);
        today(c.todayYear, 12, 16);
        const entry::DateCheck r = entry::dateCheck(c.text, c.checkEmpty);
        EXPECT_EQ(r.text, c.shown);
        EXPECT_EQ(r.valid, c.valid);
    }
}

struct DateKeyCase {
    const char* what;
    bool century;
    std::string text;
    Mark mark;
    std::vector<int> keys;
    std::string outText;
    Mark outMark;
};

TEST_F(DateEditRules, KeySequences) {
    const int tab = rt::KEY_TAB;
    const DateKeyCase cases[] = {
        {"typing a date jumps both separators",
         false,
         "  /  /  ",
         {1, 9},
         {'1', '2', '2', '5', '0', '9'},
         "12/25/09",
         {9, 9}},
        {"typing a date with the century",
         true,
         "  /  /    ",
         {1, 11},
         {'1', '2', '2', '5', '2', '0', '0', '9'},
         "12/25/2009",
         {11, 11}},
        {"Delete pulls the digits left",
         false,
         "12/25/09",
         {1, 1},
         {rt::KEY_DEL},
         "22/50/9 ",
         {1, 1}},
        {"Delete with the century",
         true,
         "12/25/2009",
         {1, 1},
         {rt::KEY_DEL},
         "22/52/009 ",
         {1, 1}},
        {"Backspace after the first separator",
         false,
         "12/25/09",
         {4, 4},
         {rt::KEY_BACKSPACE},
         "12/50/9 ",
         {2, 2}},
        {"a marked text that is no date clears on any key",
         false,
         "13/25/09",
         {1, 9},
         {tab},
         "  /  /  ",
         {1, 1}},
        {"a marked incomplete date clears on an arrow",
         false,
         "12/  /09",
         {1, 9},
         {rt::KEY_RIGHT},
         "  /  /  ",
         {1, 1}},
        {"a marked valid date only loses its mark",
         false,
         "12/25/09",
         {1, 9},
         {tab},
         "12/25/09",
         {1, 1}},
        {"a digit replaces a marked valid date",
         false,
         "12/25/09",
         {1, 9},
         {'0'},
         "0 /  /  ",
         {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::setCentury(c.century);
        const int length = entry::dateFieldLength();
        FakeEntryLine line(c.text, c.mark, length);
        const entry::SeparatedRules rules = entry::dateRules(length, false);
        for (int k : c.keys)
            entry::separatedKeyboard(line, k, rules);
        EXPECT_EQ(line.text(), c.outText);
        EXPECT_EQ(line.mark(), c.outMark);
        EXPECT_EQ(line.baseKeys.size(), c.keys.size());
    }
}

// A disabled or unfocused field keeps a text that is no date: only the
// focus-owning, enabled field clears it on the first key.
// Wherever the field's text is read (the value, the link's text, the first
// key's reset), a part holding blanks is no date.
TEST_F(DateEditRules, APartHoldingBlanksReadsAsTheEmptyDate) {
    struct Case {
        bool century;
        const char* text;
        rt::Date date;
    } cases[] = {
        {true, "12/25/201 ", {}},
        {true, "12/25/2010", rt::Date::fromYmd(2010, 12, 25)},
        {true, "12/2 /2010", {}},
        {true, "1 /25/2010", {}},
        {true, "12/25/    ", {}},
        {false, "12/25/2 ", {}},
        {false, "12/25/09", rt::Date::fromYmd(2009, 12, 25)},
        {false, "  /  /  ", {}},
    };
    for (const auto& c : cases) {
        rt::setCentury(c.century);
        EXPECT_EQ(entry::fieldDate(c.text), c.date) << c.text;
        if (c.date.empty()) {
            EXPECT_EQ(entry::dateLinkText(c.text),
                      entry::blankText(entry::dateLayout(entry::dateFieldLength())))
                << c.text;
        }
    }
    rt::setCentury(true);
    FakeEntryLine line("12/25/201 ", {1, 11}, entry::kDateLengthWithCentury);
    entry::separatedKeyboard(line, rt::KEY_RIGHT,
                             entry::dateRules(entry::kDateLengthWithCentury, false));
    EXPECT_EQ(line.text(), "  /  /    ");
}

TEST_F(DateEditRules, NoClearingUnlessTheFieldMayBeEdited) {
    FakeEntryLine line("13/25/09", {1, 9}, entry::kDateLength);
    line.editable = false;
    entry::separatedKeyboard(line, rt::KEY_TAB, entry::dateRules(entry::kDateLength, true));
    entry::separatedKeyboard(line, rt::KEY_DEL, entry::dateRules(entry::kDateLength, true));
    EXPECT_EQ(line.text(), "13/25/09");
    EXPECT_EQ(line.baseKeys, (std::vector<int>{rt::KEY_TAB, rt::KEY_DEL}));
}

TEST_F(DateEditRules, TextsForSetDataAndTheDataLink) {
    const rt::Value christmas(rt::Date::fromYmd(2009, 12, 25));
    EXPECT_EQ(entry::dateText(christmas), "12/25/09");
    EXPECT_EQ(entry::dateText("12/25"), "12/25");
    EXPECT_EQ(entry::dateText(rt::Value()), "  /  /  ");
    EXPECT_EQ(entry::dateText(rt::Value(7.0)), "  /  /  ");
    EXPECT_EQ(entry::dateLinkText(christmas), "12/25/09");
    EXPECT_EQ(entry::dateLinkText("12/25/2009"), "12/25/09");
    EXPECT_EQ(entry::dateLinkText("13/25/09"), "  /  /  ");
    EXPECT_EQ(entry::dateLinkText(rt::Value()), "  /  /  ");
    EXPECT_EQ(entry::dateLinkText(rt::Value(true)), "  /  /  ");
    rt::setCentury(true);
    EXPECT_EQ(entry::dateText(christmas), "12/25/2009");
    EXPECT_EQ(entry::dateFieldLength(), entry::kDateLengthWithCentury);
    EXPECT_EQ(entry::blankText(entry::dateLayout(entry::dateFieldLength())), "  /  /    ");
}

} // namespace
