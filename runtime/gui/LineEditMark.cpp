#include "runtime/gui/LineEditMark.h"

#include "runtime/core/Text.h"

#include <QLineEdit>

namespace rt {

std::vector<int> lineEditMark(const QLineEdit& edit) {
    const std::u32string chars = edit.text().toStdU32String();
    const int caret = edit.cursorPosition();
    int anchor = caret;
    if (edit.hasSelectedText())
        anchor = caret == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart();
    return {Utf16ToChar(chars, anchor), Utf16ToChar(chars, caret)};
}

bool setLineEditMark(QLineEdit& edit, const std::vector<int>& mark) {
    if (mark.size() < 2)
        return false;
    const std::u32string chars = edit.text().toStdU32String();
    const int anchor = CharToUtf16(chars, mark[0]);
    const int caret = CharToUtf16(chars, mark[1]);
    if (anchor == caret)
        edit.setCursorPosition(caret);
    else
        edit.setSelection(anchor, caret - anchor);
    return true;
}

} // namespace rt
