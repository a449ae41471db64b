#include "controls/entry/EntryKeyRules.h"

#include "runtime/gui/EventCodes.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

using namespace rt;
using entry::SleFilterFlags;

TEST(EntryKeyRules, NumberFilter) {
    const SleFilterFlags num{.onlyNumber = true};
    struct Case {
        const char* name;
        const char* buffer;
        int markStart;
        int key;
        int expected;
    } cases[] = {
        {"minus with blanks before the caret", "  12", 1, '-', '-'},
        {"minus after two blanks", "  12", 3, '-', '-'},
        {"minus after a digit", "  12", 4, '-', 0},
        {"plus after a digit", "  12", 4, '+', 0},
        {"a second sign anywhere", "-12", 1, '-', 0},
        {"plus with a minus present", "  -12", 1, '+', 0},
        {"dot", "12", 3, '.', 0},
        {"comma", "12", 3, ',', 0},
        {"blank", "12", 3, ' ', 0},
        {"letter", "12", 3, 'a', 0},
        {"accented letter", "12", 3, 0xE0, 0},
        {"character above Latin-1", "12", 3, 0x20AC, 0},
        {"digit", "12", 3, '7', '7'},
        {"backspace", "12", 3, KEY_BACKSPACE, KEY_BACKSPACE},
        {"del", "12", 3, KEY_DEL, KEY_DEL},
        {"left", "12", 3, KEY_LEFT, KEY_LEFT},
        {"enter", "12", 3, KEY_ENTER, KEY_ENTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entry::filterSleKey(c.key, num, c.buffer, c.markStart), c.expected);
    }
}

TEST(EntryKeyRules, UpperCasing) {
    const SleFilterFlags all{.allUpperCase = true};
    const SleFilterFlags first{.upperFirstChar = true};
    const SleFilterFlags both{.onlyNumber = true, .allUpperCase = true};
    EXPECT_EQ(entry::filterSleKey('a', all, "", 1), 'A');
    EXPECT_EQ(entry::filterSleKey('[', all, "", 1), '[');
    EXPECT_EQ(entry::filterSleKey('M', all, "", 5), 'M');
    EXPECT_EQ(entry::filterSleKey(0xE0, all, "", 1), 0xC0);   // à -> À
    EXPECT_EQ(entry::filterSleKey(0xFF, all, "", 1), 0xFF);   // ÿ stays
    EXPECT_EQ(entry::filterSleKey(0x3B1, all, "", 1), 0x3B1); // above Latin-1: unchanged
    EXPECT_EQ(entry::filterSleKey(KEY_LEFT, all, "", 1), KEY_LEFT);
    EXPECT_EQ(entry::filterSleKey('m', first, "", 1), 'M');
    EXPECT_EQ(entry::filterSleKey('m', first, "x", 2), 'm');
    // Only the number filter acts when it is set.
    EXPECT_EQ(entry::filterSleKey('a', both, "", 1), 0);
}

TEST(EntryKeyRules, Dispatch) {
    using entry::SleKeyAction;
    struct Case {
        int key;
        SleKeyAction action;
    } cases[] = {
        {KEY_F1, SleKeyAction::FunctionKey},
        {KEY_F12, SleKeyAction::FunctionKey},
        {KEY_ALT + KEY_F1, SleKeyAction::FunctionKey},
        {KEY_ALT + KEY_F12, SleKeyAction::FunctionKey},
        {KEY_SHIFT + KEY_F1, SleKeyAction::Ordinary},
        {KEY_ESC, SleKeyAction::Undo},
        {KEY_UP, SleKeyAction::Previous},
        {KEY_DOWN, SleKeyAction::Next},
        {KEY_ENTER, SleKeyAction::Next},
        {KEY_TAB, SleKeyAction::Next},
        {KEY_SHIFT_TAB, SleKeyAction::Ordinary},
        {KEY_LEFT, SleKeyAction::Ordinary},
        {'a', SleKeyAction::Ordinary},
        {0, SleKeyAction::Ordinary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(entry::sleKeyAction(c.key), c.action);
    }
}

TEST(EntryKeyRules, RestrictedKeys) {
    const int passed[] = {9,      131081, 65575,  65573,  589860, 589859, 589863, 589861,
                          589869, 196647, 196645, 720932, 720931, 720933, 720935};
    for (int k : passed)
        EXPECT_TRUE(entry::slePassesRestricted(k)) << k;
    const int swallowed[] = {KEY_ENTER,
                             KEY_UP,
                             KEY_DOWN,
                             KEY_HOME,
                             KEY_END,
                             KEY_DEL,
                             KEY_BACKSPACE,
                             KEY_ESC,
                             'a',
                             3 /* Ctrl+C */,
                             KEY_SHIFT + KEY_INS,
                             KEY_F5,
                             0};
    for (int k : swallowed)
        EXPECT_FALSE(entry::slePassesRestricted(k)) << k;
}

TEST(EntryKeyRules, MultiLineKeys) {
    using entry::MleKeyAction;
    EXPECT_EQ(entry::mleKeyAction(KEY_ESC, true, false), MleKeyAction::Undo);
    EXPECT_EQ(entry::mleKeyAction(KEY_ENTER, true, false), MleKeyAction::Pass);
    EXPECT_EQ(entry::mleKeyAction('a', true, false), MleKeyAction::Pass);
    EXPECT_EQ(entry::mleKeyAction(KEY_ESC, false, false), MleKeyAction::Drop);
    const int passed[] = {65575,  65573,  65574,  65576,  65569,  65570,  589860, 589859,
                          589863, 589861, 589862, 589864, 589857, 589858, 589869, 196647,
                          196645, 196646, 196648, 196641, 196642, 720932, 720931, 720935,
                          720933, 720934, 720936, 720929, 720930, 131081};
    for (int k : passed)
        EXPECT_EQ(entry::mleKeyAction(k, false, false), MleKeyAction::Pass) << k;
    const int dropped[] = {'a',
                           KEY_ENTER,
                           KEY_DEL,
                           KEY_BACKSPACE,
                           KEY_HOME,
                           KEY_END,
                           KEY_SHIFT + KEY_HOME,
                           KEY_SHIFT + KEY_END};
    for (int k : dropped)
        EXPECT_EQ(entry::mleKeyAction(k, false, false), MleKeyAction::Drop) << k;
    EXPECT_EQ(entry::mleKeyAction(KEY_TAB, false, false), MleKeyAction::Drop);
    EXPECT_EQ(entry::mleKeyAction(KEY_TAB, false, true), MleKeyAction::Pass);
}

} // namespace
