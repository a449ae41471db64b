#pragma once
// What the library's browse does with a key, a navigation step and the
// focus, before any part is involved.

namespace controls {

// The kinds a column can be (a column may be a check and an editing column).
struct ColumnKinds {
    bool check = false;   // derived from XbpCheckCol: changeState()
    bool radio = false;   // derived from XbpRadioCol: settingState()
    bool editing = false; // carries swGetting: keys posted to the column
};

enum class BrowseKeyAction {
    ChangeState,  // the check column's changeState()
    SettingState, // the radio column's settingState()
    PostToColumn, // EVENT_KEYBOARD with the key, posted to the column
    Swallow,      // nothing
    Base,         // the base browse's keyboard
};

// The first rule that applies: check and radio columns take Enter and Space
// while unlocked; editing columns take Enter, Esc and the codes 32 to 255
// while unlocked; a locked browse swallows Enter; everything else goes to
// the base browse. Without a current column (no columns) every key goes to
// the base browse.
BrowseKeyAction browseKeyAction(const ColumnKinds* column, bool locked, int nKey);

// navigate drops the step one column left while the cursor is in the first
// column that is not frozen.
bool navigateDropped(int code, int colPos, int leftColFroz);

// The column a click on cell column `clickedCol` puts the cursor in: a click
// on a frozen column moves the row only (the cursor stays in `colPos`).
int clickedColumnTarget(int clickedCol, int colPos, int leftColFroz);

// Steps right the focus makes so that the cursor leaves the frozen columns:
// never past the last column (every column frozen: as far right as it goes).
int stepsOutOfFrozen(int colPos, int leftColFroz, int colCount);

// setCursorCol's target: the number clamped to 1..colCount (0 without columns).
int cursorColTarget(int wanted, int colCount);

} // namespace controls
