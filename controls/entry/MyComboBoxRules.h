#pragma once
// The library combo box's decisions, apart from Qt: the rows and their
// values, the text check, the search of the typed text, and the key
// translation. Rows are arrays {text, value, ...}; a missing element is NIL.

#include "runtime/core/Value.h"

#include <string>
#include <vector>

namespace controls::entry {

// Row `row` (1-based) of rows, or {"", NIL} when rows hold no such row.
rt::Value comboRowAt(const rt::Value& rows, int row);
// Element n (1-based) of a row; NIL when the row is not an array or too short.
rt::Value comboRowElement(const rt::Value& row, int n);
// {n} for the first row whose value (element 2) equals v exactly, else {}.
rt::Value comboRowOfValue(const rt::Value& rows, const rt::Value& v);
// True when some row's text begins with text (case and blanks count; an
// empty text matches any row). No rows at all: false.
bool comboTextMatchesARow(const rt::Value& rows, const std::string& text);
// The row an editable entry's text chooses when it is left: the selected row
// when its text equals text, else the first row whose text equals it (letter
// case and blanks count, as in the text check); 0 when none does. A row's
// text counts as the entry shows it: its first `shownLength` characters
// (all of it when shownLength is 0 or less).
int comboRowOfText(const std::vector<std::string>& items, const std::string& text, int selected,
                   int shownLength = 0);
// The first item equal to text with trailing blanks removed and upper-cased,
// 1-based; 0 when none.
int comboFindItem(const std::vector<std::string>& items, const std::string& text);

struct ComboKeyState {
    bool enabled = true;
    bool listFocused = false;
    bool allUpperCase = false;
    bool upperFirstChar = false;
    int markStart = 0; // the smaller end of the entry's mark
};
struct ComboKeyResult {
    int key = 0;             // what the base part gets
    bool postChosen = false; // post EVENT_ITEMCHOSEN to the combo first
    bool returnKB = false;   // an Enter became Tab
};
// A disabled combo hands on 0, except Tab and Shift+Tab, which pass so that
// the focus can leave it.
ComboKeyResult comboKeyTranslate(int key, const ComboKeyState& s);

} // namespace controls::entry
