#include "runtime/gui/XbpSLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QLineEdit>

#include <climits>

namespace rt {

QWidget* XbpSLE::makeControl(QWidget* box) {
    auto* edit = new QLineEdit(box);
    edit->setMaxLength(INT_MAX); // the model decides the length
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

void XbpSLE::applyToWidget() {
    if (auto* edit = controlAs<QLineEdit>())
        edit->setAlignment(align == XBPSLE_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                           : align == XBPSLE_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
    EditPart::applyToWidget();
}

void XbpSLE::showModel() {
    if (auto* edit = controlAs<QLineEdit>())
        showEditModel(*edit, model());
}

bool XbpSLE::controlMark(QString& text, int& anchor, int& caret) const {
    auto* edit = controlAs<QLineEdit>();
    if (!edit)
        return false;
    text = edit->text();
    caret = edit->cursorPosition();
    anchor = caret;
    if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        anchor = caret == start ? start + edit->selectionLength() : start;
    }
    return true;
}

} // namespace rt
