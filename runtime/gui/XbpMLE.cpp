#include "runtime/gui/XbpMLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace rt {

QWidget* XbpMLE::makeControl(QWidget* box) {
    auto* edit = new QPlainTextEdit(box);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setUndoRedoEnabled(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

EditKeyOptions XbpMLE::keyOptions() const {
    EditKeyOptions o;
    o.multiLine = true;
    o.tabInserts = !ignoreTab;
    if (auto* edit = controlAs<QPlainTextEdit>()) {
        const int lineHeight = std::max(1, QFontMetrics(edit->font()).lineSpacing());
        o.pageLines = std::max(1, edit->viewport()->height() / lineHeight);
    }
    return o;
}

void XbpMLE::showModel() {
    if (auto* edit = controlAs<QPlainTextEdit>())
        showEditModel(*edit, model());
}

bool XbpMLE::controlMark(QString& text, int& anchor, int& caret) const {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return false;
    text = edit->toPlainText();
    const QTextCursor cursor = edit->textCursor();
    anchor = cursor.anchor();
    caret = cursor.position();
    return true;
}

int XbpMLE::lineFromChar(int pos) const {
    const std::u32string& chars = model().chars();
    const auto end = std::clamp(pos - 1, 0, int(chars.size()));
    return 1 + static_cast<int>(std::count(chars.begin(), chars.begin() + end, U'\n'));
}

bool XbpMLE::setFirstChar(int pos) {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return false;
    // Without line wrapping the vertical scroll bar counts whole lines.
    edit->verticalScrollBar()->setValue(lineFromChar(pos) - 1);
    return true;
}

int XbpMLE::queryFirstChar() const {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return 1;
    const QTextBlock top = edit->document()->findBlockByNumber(edit->verticalScrollBar()->value());
    return editModelPos(model().chars(), top.isValid() ? top.position() : 0, true);
}

} // namespace rt
