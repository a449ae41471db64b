#pragma once
// The overwrite editing shared by the time and the date field. Their texts
// are two-character groups with a fixed separator at positions 3 and 6
// ("12:30", "12:30:45", "12/25/09", "12/25/2009"); the last group holds the
// rest. Digits overwrite in place, the caret keeps off the separators, and
// Delete and Backspace pull the digits after them one place left.

#include "controls/entry/TypedFieldTarget.h"

#include <functional>
#include <string>
#include <string_view>

namespace controls::entry {

struct SeparatedLayout {
    char32_t separator = U':';
    int length = 5; // the field's bufferLength
};

// Positions of the separators (the caret stands before one at 3 or 6).
inline constexpr int kFirstSeparator = 3;
inline constexpr int kSecondSeparator = 6;

// The layout with every digit a blank: "  :  ", "  /  /    ".
std::string blankText(const SeparatedLayout& layout);

// The text laid out again without the character at `removed` (1-based):
// only the digits and blanks of positions 1 .. length stay, in their order,
// and are set out as two, separator, two, separator, the rest, padded with
// blanks to the length (and cut to it). A separator or a position outside
// the text removes nothing, so the text comes back in shape.
std::string rebuildWithout(std::string_view text, int removed, const SeparatedLayout& layout);

struct SeparatedRules {
    SeparatedLayout layout;
    // Whether the whole marked text gives way to the blank text on any key
    // (the time field: the text is blank; the date field: it is no date).
    std::function<bool(const std::string& text)> clearsOnAnyKey;
    bool deleteWithSpace = false;
};

// One key of a time or date field:
//  A. only while the field may be edited: a wholly marked text that
//     `clearsOnAnyKey`, or that meets a digit or (with deleteWithSpace) a
//     Space, becomes the blank text; any other mark collapses to a caret at
//     its first end, and a caret that lands before a separator steps left
//     onto the digit and the key is dropped;
//  B. only while the field may be edited: Right stops before a blank or at
//     the end; Delete and Backspace rebuild the text; a digit overwrites the
//     character right of the caret (the digit after a separator when the
//     caret stands before one); other characters up to 64999 are dropped;
//  C. the key, or 0 when dropped or consumed, goes to the entry field's own
//     keyboard exactly once;
//  D. always: a caret whose second end stands before a separator jumps over
//     it, left for Left, right for any other key.
// A field that may not be edited hands every key on unchanged (its entry
// field then lets only navigation and copy keys through).
void separatedKeyboard(TypedFieldTarget& field, int key, const SeparatedRules& rules);

} // namespace controls::entry
