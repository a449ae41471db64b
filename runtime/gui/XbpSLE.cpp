#include "runtime/gui/XbpSLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QLineEdit>
#include <QPoint>

#include <climits>

namespace rt {

QWidget* XbpSLE::makeWidget(QWidget* parentWidget) {
    auto* edit = new QLineEdit(parentWidget);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaxLength(INT_MAX); // the model decides the length
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    return edit;
}

void XbpSLE::applyToWidget() {
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        edit->setAlignment(align == XBPSLE_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                           : align == XBPSLE_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
    EditPart::applyToWidget();
}

void XbpSLE::showModel() {
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        showEditModel(*edit, model());
}

int XbpSLE::displayIndexAt(const QPoint& at) const {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    return edit ? edit->cursorPositionAt(at) : 0;
}

} // namespace rt
