#pragma once
// The caret of an edit part that overwrites (the time and date fields): a
// block over the character that the next key replaces, instead of a line
// between two characters. Qt draws the caret inverting what is under it, so
// the character stays readable inside the block.

class QWidget;

namespace rt {

// Gives a line edit the block caret (on) or the application's caret again.
void setOverwriteCaret(QWidget& edit, bool on);

} // namespace rt
