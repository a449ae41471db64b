#include "runtime/gui/EditDisplay.h"

#include "runtime/core/Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace rt {

namespace {
constexpr char32_t kEscapedFirst = 0xDC80; // the characters kept for invalid bytes
constexpr char32_t kEscapedLast = 0xDCFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool hiddenCr(std::u32string_view chars, std::size_t i, bool multiLine) {
    return multiLine && chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n';
}

int displayUnits(char32_t c) {
    return c >= kFirstSupplementary ? 2 : 1;
}
} // namespace

QString editDisplayText(std::u32string_view chars, bool multiLine) {
    std::u32string shown;
    shown.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (hiddenCr(chars, i, multiLine))
            continue;
        const char32_t c = chars[i];
        shown.push_back((c >= kEscapedFirst && c <= kEscapedLast) ? U'\uFFFD' : c);
    }
    return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size()));
}

int editDisplayIndex(std::u32string_view chars, int pos, bool multiLine) {
    if (!multiLine)
        return CharToUtf16(chars, pos);
    int index = 0;
    const auto end = static_cast<std::size_t>(std::max(0, pos - 1));
    for (std::size_t i = 0; i < end && i < chars.size(); ++i)
        if (!hiddenCr(chars, i, multiLine))
            index += displayUnits(chars[i]);
    return index;
}

int editModelPos(std::u32string_view chars, int index, bool multiLine) {
    if (!multiLine)
        return Utf16ToChar(chars, index);
    int shown = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (hiddenCr(chars, i, multiLine)) {
            if (index <= shown) // before the break: before its "\r"
                return static_cast<int>(i) + 1;
            continue;
        }
        shown += displayUnits(chars[i]);
        if (index < shown)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(chars.size()) + 1;
}

void showEditModel(QLineEdit& edit, const EditModel& model) {
    const QString text = editDisplayText(model.chars(), false);
    if (edit.text() != text)
        edit.setText(text);
    const int anchor = editDisplayIndex(model.chars(), model.mark().anchor, false);
    const int caret = editDisplayIndex(model.chars(), model.mark().caret, false);
    if (anchor == caret) {
        edit.deselect();
        edit.setCursorPosition(caret);
    } else {
        edit.setSelection(anchor, caret - anchor);
    }
}

void showEditModel(QPlainTextEdit& edit, const EditModel& model) {
    const QString text = editDisplayText(model.chars(), true);
    if (edit.toPlainText() != text)
        edit.setPlainText(text);
    QTextCursor cursor(edit.document());
    cursor.setPosition(editDisplayIndex(model.chars(), model.mark().anchor, true));
    cursor.setPosition(editDisplayIndex(model.chars(), model.mark().caret, true),
                       QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace rt
