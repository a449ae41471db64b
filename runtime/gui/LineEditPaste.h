#pragma once
// Pasting into a Qt line edit that is no edit part's own (the combo box's
// entry, the spin button's edit) by the single-line edit parts' rule
// (editPaste): the clipboard text up to its first line break replaces the
// mark, what does not fit in the edit's maximum length left out
// (layer-internal).

class QLineEdit;

namespace rt {

class EditClipboard;

// Answers whether the text changed; a read-only edit takes nothing.
bool pasteIntoLineEdit(QLineEdit& edit, EditClipboard& clipboard);

} // namespace rt
