#include "runtime/gui/XbpPushButton.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/QtBridge.h"

#include <QPushButton>

namespace rt {

bool XbpPushButton::setCaption(const Value& c) {
    caption = c;
    if (!isCreated())
        return false;
    if (auto* b = controlAs<QPushButton>())
        b->setText(captionText(c));
    return true;
}

void XbpPushButton::keyboard(int nKey) {
    if (nKey == KEY_ENTER || nKey == KEY_SPACE) {
        XbpIWindow::keyboard(nKey); // the slot only
        return;
    }
    XbpNativePart::keyboard(nKey);
}

void XbpPushButton::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    clicked_ = false;
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    if (clicked_ && isCreated() && isEnabled())
        PostAppEvent(EVENT_ACTIVATE, Value(), Value(), self());
    clicked_ = false;
}

QWidget* XbpPushButton::makeControl(QWidget* box) {
    auto* b = new QPushButton(box);
    // Only notes the click; the part reports it once the event is handled.
    QObject::connect(b, &QPushButton::clicked, b, [this] { clicked_ = true; });
    return b;
}

void XbpPushButton::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (auto* b = controlAs<QPushButton>()) {
        b->setText(captionText(caption));
        b->lower(); // child parts (an icon) stand over the face
    }
    onPresParamChanged();
}

void XbpPushButton::onPresParamChanged() {
    XbpNativePart::onPresParamChanged();
    if (auto* b = controlAs<QPushButton>())
        b->setFont(toQFont(font()));
}

} // namespace rt
