#include "runtime/gui/EditDisplay.h"

#include "runtime/core/CodePoints.h"
#include "runtime/core/Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>

#include <algorithm>

namespace rt {

namespace {
constexpr char32_t kEscapedFirst = 0xDC80; // the characters kept for invalid bytes
constexpr char32_t kEscapedLast = 0xDCFF;

bool hiddenCr(std::u32string_view chars, std::size_t i, bool multiLine) {
    return multiLine && chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n';
}

int displayUnits(char32_t c) {
    return c >= kFirstSupplementary ? 2 : 1;
}

// The widget's property holding the revision of the text it shows.
constexpr char kShownRevision[] = "rtEditShownRevision";

enum class Update {
    Mark,  // the widget shows the model's text
    Edit,  // it shows the text before the model's last change
    Whole, // anything else
};

Update updateFor(const QWidget& w, const EditModel& m) {
    const QVariant shown = w.property(kShownRevision);
    if (!shown.isValid())
        return Update::Whole;
    const auto revision = shown.toULongLong();
    if (revision == m.revision())
        return Update::Mark;
    const EditModel::Change& c = m.lastChange();
    if (revision + 1 == m.revision() && c.revision == m.revision() && c.plainBefore && m.plain())
        return Update::Edit;
    return Update::Whole;
}

void markShown(QWidget& w, const EditModel& m, Update done) {
    if (done != Update::Mark)
        w.setProperty(kShownRevision, QVariant::fromValue<qulonglong>(m.revision()));
}

// The display index of pos, at once when positions and indexes agree.
int displayIndex(const EditModel& m, int pos, bool multiLine) {
    if (m.plain())
        return std::clamp(pos, 1, m.length() + 1) - 1;
    return editDisplayIndex(m.chars(), pos, multiLine);
}

QString insertedText(const EditModel& m, bool multiLine) {
    const EditModel::Change& c = m.lastChange();
    return editDisplayText(
        std::u32string_view(m.chars()).substr(static_cast<std::size_t>(c.from - 1),
                                              static_cast<std::size_t>(c.inserted)),
        multiLine);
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

void forgetShownText(QWidget& edit) {
    edit.setProperty(kShownRevision, QVariant());
}

void showEditModel(QLineEdit& edit, const EditModel& model) {
    const Update update = updateFor(edit, model);
    switch (update) {
    case Update::Mark:
        break;
    case Update::Edit: {
        const EditModel::Change& c = model.lastChange();
        edit.setSelection(c.from - 1, c.removed);
        edit.insert(insertedText(model, false)); // replaces the selection
        break;
    }
    case Update::Whole: {
        const QString text = editDisplayText(model.chars(), false);
        if (edit.text() != text)
            edit.setText(text);
        break;
    }
    }
    markShown(edit, model, update);
    const int anchor = displayIndex(model, model.mark().anchor, false);
    const int caret = displayIndex(model, model.mark().caret, false);
    if (anchor == caret) {
        if (edit.hasSelectedText())
            edit.deselect(); // lays the whole line out again: only when needed
        edit.setCursorPosition(caret);
    } else {
        edit.setSelection(anchor, caret - anchor);
    }
}

void showEditModel(QPlainTextEdit& edit, const EditModel& model) {
    const Update update = updateFor(edit, model);
    switch (update) {
    case Update::Mark:
        break;
    case Update::Edit: {
        const EditModel::Change& c = model.lastChange();
        QTextCursor change(edit.document());
        change.setPosition(c.from - 1);
        change.setPosition(c.from - 1 + c.removed, QTextCursor::KeepAnchor);
        const QString inserted = insertedText(model, true);
        if (inserted.isEmpty())
            change.removeSelectedText();
        else
            change.insertText(inserted);
        break;
    }
    case Update::Whole: {
        const QString text = editDisplayText(model.chars(), true);
        if (edit.toPlainText() != text)
            edit.setPlainText(text);
        break;
    }
    }
    markShown(edit, model, update);
    const int anchor = displayIndex(model, model.mark().anchor, true);
    const int caret = displayIndex(model, model.mark().caret, true);
    const QTextCursor shown = edit.textCursor();
    if (shown.anchor() == anchor && shown.position() == caret)
        return; // the edit moved the widget's caret along already
    QTextCursor cursor(edit.document());
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace rt
