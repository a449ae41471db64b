#pragma once
// The native key handling of the edit parts, applied to an EditModel, and the
// clipboard commands. Key codes are the runtime's (EventCodes.h).
//
// Characters (codes 32..65535 but 127, and the codes of characters above
// U+FFFF, see keyChar in EventCodes.h) are typed at the caret, replacing the
// mark. Ctrl+letter arrives as the codes 1..26: Ctrl+H (8), Ctrl+I (9) and
// Ctrl+M (13) are therefore Backspace, Tab and Enter. Keys handled:
//   Left/Right (Ctrl: by word), Home/End (line; Ctrl: text), with Shift they
//   extend the mark; Backspace, Del; Ctrl+Ins and Ctrl+C copy, Shift+Ins and
//   Ctrl+V paste, Shift+Del and Ctrl+X cut, Ctrl+Z undo, Ctrl+A marks all;
//   multi-line only: Up/Down, PgUp/PgDn (with Shift and Ctrl forms), Enter
//   (a line break in the form the text already uses, "\r\n" or "\n"), and Tab
//   (a tab character) when the part asks for it.
// In a multi-line text a "\r\n" pair is stepped over and deleted as one break.
// Key 0 does nothing. Every other key is not the edit's.

#include "runtime/gui/EditModel.h"

#include <string>

namespace rt {

// The clipboard as the edit commands see it (UTF-8 texts).
class EditClipboard {
public:
    virtual ~EditClipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

struct EditKeyOptions {
    bool multiLine = false;
    bool tabInserts = false; // multi-line: Tab types a tab character
    int pageLines = 10;      // lines moved by PgUp / PgDn
};

enum class EditKeyResult {
    NotMine, // the key means nothing to the edit: the caller's default applies
    Done,    // handled (also when it changed nothing: at an end, refused, key 0)
};

EditKeyResult applyEditKey(EditModel& model, int key, const EditKeyOptions& options,
                           EditClipboard& clipboard);

// The clipboard commands; each answers whether it did something. Paste into a
// single-line edit takes the clipboard text up to its first line break; what
// does not fit in bufferLength is left out.
bool editCopy(const EditModel& model, EditClipboard& clipboard);
bool editCut(EditModel& model, EditClipboard& clipboard);
bool editPaste(EditModel& model, EditClipboard& clipboard, bool multiLine);
// The keys that paste: Shift+Ins and Ctrl+V.
bool isPasteKey(int key);

} // namespace rt
