#include "runtime/gui/XbpPushButton.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/QtBridge.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace rt {

bool XbpPushButton::setCaption(const Value& c) {
    caption = c;
    if (!isCreated())
        return false;
    if (QPushButton* b = control())
        b->setText(c.isText() ? QString::fromStdString(c.text()) : QString());
    return true;
}

void XbpPushButton::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    XbpIWindow::handleEvent(nEvent, mp1, mp2);
    QPushButton* b = control();
    switch (nEvent) {
    case EVENT_LBDOWN:
        if (b && isEnabled())
            b->setDown(true);
        break;
    case EVENT_LBUP:
        if (b)
            b->setDown(false);
        break;
    case EVENT_LBCLICK:
        if (isCreated() && isEnabled())
            PostAppEvent(EVENT_ACTIVATE, Value(), Value(), self());
        break;
    default:
        break;
    }
}

QWidget* XbpPushButton::makeWidget(QWidget* parentWidget) {
    QWidget* box = XbpIWindow::makeWidget(parentWidget);
    auto* b = new QPushButton(box);
    b->setObjectName("native");
    b->setFocusPolicy(Qt::NoFocus);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(box); // the control fills the part
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(b);
    b->lower(); // child parts (an icon) stand over the face
    return box;
}

QPushButton* XbpPushButton::control() const {
    QWidget* w = widget();
    return w ? w->findChild<QPushButton*>("native", Qt::FindDirectChildrenOnly) : nullptr;
}

void XbpPushButton::applyToWidget() {
    XbpIWindow::applyToWidget();
    if (QPushButton* b = control()) {
        b->setText(caption.isText() ? QString::fromStdString(caption.text()) : QString());
    }
    onPresParamChanged();
}

void XbpPushButton::onPresParamChanged() {
    if (QPushButton* b = control())
        b->setFont(toQFont(font()));
}

} // namespace rt
