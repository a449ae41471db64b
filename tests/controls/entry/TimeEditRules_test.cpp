#include "controls/entry/TimeEditRules.h"

#include "FakeEntryLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controls;

namespace {

using entry::Mark;
constexpr int kLeft = rt::KEY_LEFT;
constexpr int kRight = rt::KEY_RIGHT;
constexpr int kDel = rt::KEY_DEL;
constexpr int kBackspace = rt::KEY_BACKSPACE;

struct TimeKeyCase {
    const char* what;
    std::string text;
    Mark mark;
    std::vector<int> keys;
    std::string outText;
    Mark outMark;
    bool seconds = false;
    bool deleteWithSpace = false;
};

FakeEntryLine typeInto(const TimeKeyCase& c) {
    FakeEntryLine line(c.text, c.mark, entry::timeLayout(c.seconds).length);
    const entry::SeparatedRules rules = entry::timeRules(c.seconds, c.deleteWithSpace);
    for (int k : c.keys)
        entry::separatedKeyboard(line, k, rules);
    return line;
}

TEST(TimeEditRules, KeySequences) {
    const TimeKeyCase cases[] = {
        {"typing fills a freshly marked blank field",
         "  :  ",
         {1, 6},
         {'1', '2', '3', '0'},
         "12:30",
         {6, 6}},
        {"the caret jumps the separator after the hours",
         "  :  ",
         {1, 6},
         {'1', '2'},
         "12:  ",
         {4, 4}},
        {"a digit replaces a wholly marked time", "08:15", {1, 6}, {'9'}, "9 :  ", {2, 2}},
        {"Space collapses the mark and is dropped", "08:15", {1, 6}, {' '}, "08:15", {1, 1}},
        {"Space clears with deleteWithSpace", "08:15", {1, 6}, {' '}, "  :  ", {1, 1}, false, true},
        {"Right collapses the mark, then moves", "08:15", {1, 6}, {kRight}, "08:15", {2, 2}},
        {"Right stops before a blank digit", "12:  ", {4, 4}, {kRight}, "12:  ", {4, 4}},
        {"Right stops at the end", "12:30", {6, 6}, {kRight}, "12:30", {6, 6}},
        {"Shift+End keeps the whole time marked",
         "12:30",
         {1, 1},
         {rt::KEY_SHIFT + rt::KEY_END},
         "12:30",
         {1, 6}},
        {"Left from 4 lands at 2", "12:30", {4, 4}, {kLeft}, "12:30", {2, 2}},
        {"Right from 2 lands at 4", "12:30", {2, 2}, {kRight}, "12:30", {4, 4}},
        {"Delete pulls the digits left", "12:34", {1, 1}, {kDel}, "23:4 ", {1, 1}},
        {"Backspace after the separator", "12:34", {4, 4}, {kBackspace}, "13:4 ", {2, 2}},
        {"Backspace at the start changes nothing", "12:34", {1, 1}, {kBackspace}, "12:34", {1, 1}},
        {"Delete on the separator removes nothing", "12:34", {3, 3}, {kDel}, "12:34", {4, 4}},
        {"a digit at the end is refused", "12:34", {6, 6}, {'5'}, "12:34", {6, 6}},
        {"letters, colon and full stop are dropped",
         "12:34",
         {2, 2},
         {'a', ':', '.'},
         "12:34",
         {2, 2}},
        {"a mark collapsing before a separator steps left, key dropped",
         "12:34",
         {3, 5},
         {'7'},
         "12:34",
         {2, 2}},
        {"a digit before a separator overwrites the digit after it",
         "12:34",
         {3, 3},
         {'9'},
         "12:94",
         {5, 5}},
        {"Shift+Right ending before a separator collapses past it",
         "12:34",
         {2, 2},
         {rt::KEY_SHIFT + kRight},
         "12:34",
         {4, 4}},
        {"seconds: typing all six digits",
         "  :  :  ",
         {1, 9},
         {'1', '2', '3', '4', '5', '6'},
         "12:34:56",
         {9, 9},
         true},
        {"seconds: Delete crosses both separators",
         "12:34:56",
         {1, 1},
         {kDel},
         "23:45:6 ",
         {1, 1},
         true},
        {"seconds: Backspace after the second separator",
         "12:34:56",
         {7, 7},
         {kBackspace},
         "12:35:6 ",
         {5, 5},
         true},
        {"seconds: Left from 7 lands at 5", "12:34:56", {7, 7}, {kLeft}, "12:34:56", {5, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FakeEntryLine line = typeInto(c);
        EXPECT_EQ(line.text(), c.outText);
        EXPECT_EQ(line.mark(), c.outMark);
        // Whatever a key did, the entry field's keyboard saw it exactly once.
        EXPECT_EQ(line.baseKeys.size(), c.keys.size());
    }
}

TEST(TimeEditRules, KeysTheFieldDoesNotHandleGoOnUnchanged) {
    for (int key : {rt::KEY_TAB, rt::KEY_ENTER, rt::KEY_ESC, rt::KEY_UP, rt::KEY_DOWN, rt::KEY_F5,
                    rt::KEY_SHIFT_TAB, 3 /* Ctrl+C */}) {
        SCOPED_TRACE(key);
        FakeEntryLine line("12:34", {2, 2}, entry::kTimeLength);
        entry::separatedKeyboard(line, key, entry::timeRules(false, false));
        EXPECT_EQ(line.baseKeys, std::vector<int>{key});
        EXPECT_EQ(line.text(), "12:34");
    }
}

// Keys reaching a field that is disabled, has lost the focus or sits in a
// disabled window (typed ahead, then dispatched late) change no text: they go
// to the entry field unchanged, which lets only navigation through.
TEST(TimeEditRules, NoTextChangesUnlessTheFieldMayBeEdited) {
    FakeEntryLine line("12:34", {1, 1}, entry::kTimeLength);
    line.editable = false;
    const std::vector<int> keys = {kDel, kBackspace, '5', ' '};
    for (int k : keys)
        entry::separatedKeyboard(line, k, entry::timeRules(false, true));
    EXPECT_EQ(line.text(), "12:34");
    EXPECT_EQ(line.baseKeys, keys);

    FakeEntryLine blank("  :  ", {1, 6}, entry::kTimeLength);
    blank.editable = false;
    entry::separatedKeyboard(blank, '1', entry::timeRules(false, false));
    EXPECT_EQ(blank.text(), "  :  ");
    EXPECT_EQ(blank.mark(), (Mark{1, 6}));
}

TEST(TimeEditRules, Validity) {
    struct Case {
        const char* text;
        bool seconds;
        bool checkEmpty;
        bool valid;
    } cases[] = {
        {"  :  ", false, false, true},    {"  :  ", false, true, false},
        {"  :  :  ", true, false, true},  {"  :  :  ", true, true, false},
        {"00:00", false, false, true},    {"23:59", false, false, true},
        {"23:59:59", true, false, true},  {"24:00", false, false, false},
        {"29:00", false, false, false},   {"12:60", false, false, false},
        {" 9:30", false, false, false},   {"12:3 ", false, false, false},
        {"23:59:5 ", true, false, false}, {"12:30   ", true, false, false},
        {"7:5  ", false, false, false},   {"12:30", false, true, true},
        {"1a:30", false, false, false},   {"", false, false, true},
        {"12:34", true, false, false},    {"12:34:56", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(entry::timeValid(c.text, c.seconds, c.checkEmpty), c.valid);
    }
}

TEST(TimeEditRules, TextForSetData) {
    struct Case {
        rt::Value value;
        bool seconds;
        const char* text;
    } cases[] = {
        {"12.30", false, "12:30"},
        {"7:5", false, "7:5  "},
        {"12:30:45", false, "12:30"},
        {"12:30", true, "12:30   "},
        {"1230", false, "1230 "},
        {"", false, "     "},
        {rt::Value(), false, "  :  "},
        {rt::Value(), true, "  :  :  "},
        {rt::Value(12.5), false, "  :  "},
        {rt::Value(rt::Date::fromYmd(2026, 1, 2)), true, "  :  :  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(entry::timeText(c.value, c.seconds), c.text);
    }
}

TEST(TimeEditRules, RebuildKeepsOnlyDigitsAndBlanksInShape) {
    const entry::SeparatedLayout time = entry::timeLayout(false);
    EXPECT_EQ(entry::rebuildWithout("12:34", 2, time), "13:4 ");
    EXPECT_EQ(entry::rebuildWithout("12:34", 3, time), "12:34");
    EXPECT_EQ(entry::rebuildWithout("12:34", 9, time), "12:34");
    EXPECT_EQ(entry::rebuildWithout("ab:cd", 1, time), "  :  ");
    EXPECT_EQ(entry::rebuildWithout("1", 0, time), "1 :  ");
    EXPECT_EQ(entry::rebuildWithout("12345678", 1, time), "23:45");
    EXPECT_EQ(entry::blankText(entry::timeLayout(true)), "  :  :  ");
}

} // namespace
