#pragma once
// The key rules of the library's entry fields, as pure functions: the input
// filters and the dispatch of the single-line field, the keys a disabled
// single-line field lets through, and the keys of the multi-line edit.
//
// Key codes are the runtime's: a character is its code point (32..255 are the
// Latin-1 characters the filters were written for); special keys are
// KEY_VIRTUAL plus the virtual-key code, with the modifier offsets added.
// Characters above 255 (256..65535, and those above U+FFFF, whose codes are
// KEY_TEXT plus the code point) are characters too: the number filter drops
// them, the upper-casing leaves them as they are.

#include <string_view>

namespace controls::entry {

struct SleFilterFlags {
    bool onlyNumber = false;
    bool allUpperCase = false;
    bool upperFirstChar = false;
};

// The input filter: the key as it goes on (0 for a dropped key). The first
// flag set decides: onlyNumber, then allUpperCase, then upperFirstChar.
// `buffer` is the text (UTF-8); markStart the smaller end of the mark.
int filterSleKey(int key, const SleFilterFlags& flags, std::string_view buffer, int markStart);

// True for the keys of the digits 0..9.
constexpr bool isDigitKey(int key) {
    return key >= '0' && key <= '9';
}

// The upper-case key of a character 91..254 (others unchanged).
int upperKey(int key);

enum class SleKeyAction {
    FunctionKey, // F1..F12, Alt+F1..Alt+F12: the registered block, if any; never the base
    Undo,        // Esc
    Previous,    // Up: the base part gets Shift+Tab
    Next,        // Down, Enter, Tab: the base part gets Tab, then swReturnKB := true
    Ordinary,    // the (filtered) key goes to the base part, then the change test
};

// Dispatch of a key in full handling (after the filter).
SleKeyAction sleKeyAction(int key);

// Restricted mode (a disabled field, one without the focus, or one in a
// disabled window): true for the keys handed to the base part unchanged.
bool slePassesRestricted(int key);

enum class MleKeyAction {
    Undo, // enabled, Esc
    Pass, // to the base part unchanged
    Drop, // swallowed
};

// The multi-line edit's keyboard: Esc undoes while enabled, every other key
// goes on; while disabled only movement, marking and copy keys go on (Tab only
// while the part's ignoreTab is set).
MleKeyAction mleKeyAction(int key, bool enabled, bool ignoreTab);

} // namespace controls::entry
