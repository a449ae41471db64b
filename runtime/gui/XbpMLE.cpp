#include "runtime/gui/XbpMLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextCursor>

#include <algorithm>

namespace rt {

QWidget* XbpMLE::makeWidget(QWidget* parentWidget) {
    auto* edit = new QPlainTextEdit(parentWidget);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->viewport()->setFocusPolicy(Qt::NoFocus);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setUndoRedoEnabled(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->viewport()->setAcceptDrops(false);
    return edit;
}

EditKeyOptions XbpMLE::keyOptions() const {
    EditKeyOptions o;
    o.multiLine = true;
    o.tabInserts = !ignoreTab;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
        const int lineHeight = std::max(1, QFontMetrics(edit->font()).lineSpacing());
        o.pageLines = std::max(1, edit->viewport()->height() / lineHeight);
    }
    return o;
}

void XbpMLE::showModel() {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        showEditModel(*edit, model());
}

int XbpMLE::displayIndexAt(const QPoint& at) const {
    auto* edit = qobject_cast<QPlainTextEdit*>(widget());
    if (!edit)
        return 0;
    return edit->cursorForPosition(edit->viewport()->mapFrom(edit, at)).position();
}

} // namespace rt
