#include "runtime/gui/XbpMLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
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

} // namespace rt
