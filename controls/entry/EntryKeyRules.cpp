#include "controls/entry/EntryKeyRules.h"

#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"

#include <algorithm>
#include <array>
#include <string>

namespace controls::entry {

namespace {

using namespace rt;

constexpr int kPlusKey = '+';
constexpr int kMinusKey = '-';
constexpr int kFirstCharAboveLatin1 = kLastLatin1 + 1;
constexpr int kLastUpperAscii = 'Z';             // upper-casing starts above it
constexpr int kLastUppercased = kLastLatin1 - 1; // 255 stays unchanged
constexpr int KEY_ALT_F1 = KEY_ALT + KEY_F1;
constexpr int KEY_ALT_F12 = KEY_ALT + KEY_F12;

constexpr std::array kRestrictedKeys = {
    KEY_TAB,
    KEY_SHIFT_TAB,
    KEY_RIGHT,
    KEY_LEFT,
    KEY_CTRL + KEY_HOME,
    KEY_CTRL + KEY_END,
    KEY_CTRL + KEY_RIGHT,
    KEY_CTRL + KEY_LEFT,
    KEY_CTRL + KEY_INS,
    KEY_SHIFT + KEY_RIGHT,
    KEY_SHIFT + KEY_LEFT,
    KEY_CTRL + KEY_SHIFT + KEY_HOME,
    KEY_CTRL + KEY_SHIFT + KEY_END,
    KEY_CTRL + KEY_SHIFT + KEY_LEFT,
    KEY_CTRL + KEY_SHIFT + KEY_RIGHT,
};

constexpr std::array kMleDisabledKeys = {
    KEY_RIGHT,
    KEY_LEFT,
    KEY_UP,
    KEY_DOWN,
    KEY_PGUP,
    KEY_PGDN,
    KEY_CTRL + KEY_HOME,
    KEY_CTRL + KEY_END,
    KEY_CTRL + KEY_RIGHT,
    KEY_CTRL + KEY_LEFT,
    KEY_CTRL + KEY_UP,
    KEY_CTRL + KEY_DOWN,
    KEY_CTRL + KEY_PGUP,
    KEY_CTRL + KEY_PGDN,
    KEY_CTRL + KEY_INS,
    KEY_SHIFT + KEY_RIGHT,
    KEY_SHIFT + KEY_LEFT,
    KEY_SHIFT + KEY_UP,
    KEY_SHIFT + KEY_DOWN,
    KEY_SHIFT + KEY_PGUP,
    KEY_SHIFT + KEY_PGDN,
    KEY_CTRL + KEY_SHIFT + KEY_HOME,
    KEY_CTRL + KEY_SHIFT + KEY_END,
    KEY_CTRL + KEY_SHIFT + KEY_RIGHT,
    KEY_CTRL + KEY_SHIFT + KEY_LEFT,
    KEY_CTRL + KEY_SHIFT + KEY_UP,
    KEY_CTRL + KEY_SHIFT + KEY_DOWN,
    KEY_CTRL + KEY_SHIFT + KEY_PGUP,
    KEY_CTRL + KEY_SHIFT + KEY_PGDN,
    KEY_SHIFT_TAB,
};

int numberFilter(int key, std::string_view buffer, int markStart) {
    if ((key == kPlusKey || key == kMinusKey) && buffer.find_first_of("+-") == buffer.npos) {
        // The sign goes in only where blanks alone stand before the mark.
        const std::u32string chars = ToChars(buffer);
        const auto before = static_cast<std::size_t>(std::max(0, markStart - 1));
        const std::u32string_view head =
            std::u32string_view(chars).substr(0, std::min(before, chars.size()));
        return head.find_first_not_of(U' ') == head.npos ? key : 0;
    }
    if (key >= kFirstPrintable && key <= kLastLatin1 && !isDigitKey(key))
        return 0;
    if (keyChar(key) >= kFirstCharAboveLatin1)
        return 0;
    return key;
}

} // namespace

int upperKey(int key) {
    if (key <= kLastUpperAscii || key > kLastUppercased)
        return key;
    const std::u32string up =
        ToChars(Upper(FromChars(std::u32string(1, static_cast<char32_t>(key)))));
    return up.size() == 1 ? static_cast<int>(up[0]) : key;
}

int filterSleKey(int key, const SleFilterFlags& flags, std::string_view buffer, int markStart) {
    if (flags.onlyNumber)
        return numberFilter(key, buffer, markStart);
    if (flags.allUpperCase)
        return upperKey(key);
    if (flags.upperFirstChar)
        return markStart == 1 ? upperKey(key) : key;
    return key;
}

SleKeyAction sleKeyAction(int key) {
    if ((key >= KEY_F1 && key <= KEY_F12) || (key >= KEY_ALT_F1 && key <= KEY_ALT_F12))
        return SleKeyAction::FunctionKey;
    switch (key) {
    case KEY_ESC:
        return SleKeyAction::Undo;
    case KEY_UP:
        return SleKeyAction::Previous;
    case KEY_DOWN:
    case KEY_ENTER:
    case KEY_TAB:
        return SleKeyAction::Next;
    default:
        return SleKeyAction::Ordinary;
    }
}

bool slePassesRestricted(int key) {
    return std::find(kRestrictedKeys.begin(), kRestrictedKeys.end(), key) != kRestrictedKeys.end();
}

MleKeyAction mleKeyAction(int key, bool enabled, bool ignoreTab) {
    if (enabled)
        return key == KEY_ESC ? MleKeyAction::Undo : MleKeyAction::Pass;
    if (key == KEY_TAB)
        return ignoreTab ? MleKeyAction::Pass : MleKeyAction::Drop;
    const bool listed =
        std::find(kMleDisabledKeys.begin(), kMleDisabledKeys.end(), key) != kMleDisabledKeys.end();
    return listed ? MleKeyAction::Pass : MleKeyAction::Drop;
}

} // namespace controls::entry
