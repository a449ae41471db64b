#include "runtime/gui/XbpPushButton.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/QtBridge.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <functional>

namespace rt {

namespace {

// A push button that draws the style's focus mark while `focused` says so,
// whatever Qt's own focus and keyboard-navigation state.
class FocusMarkedButton : public QPushButton {
public:
    FocusMarkedButton(QWidget* parent, std::function<bool()> focused)
        : QPushButton(parent), focused_(std::move(focused)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (focused_())
            option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        else
            option.state &= ~QStyle::State_HasFocus;
        p.drawControl(QStyle::CE_PushButton, option);
    }

private:
    std::function<bool()> focused_;
};

} // namespace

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

void XbpPushButton::setInputFocus() {
    XbpNativePart::setInputFocus();
    if (auto* b = controlAs<QPushButton>())
        b->update();
}

void XbpPushButton::killInputFocus() {
    XbpNativePart::killInputFocus();
    if (auto* b = controlAs<QPushButton>())
        b->update();
}

void XbpPushButton::setPressedLook(bool pressed) {
    if (auto* b = controlAs<QPushButton>())
        b->setDown(pressed);
}

QWidget* XbpPushButton::makeControl(QWidget* box) {
    auto* b = new FocusMarkedButton(box, [this] { return SetAppFocus().get() == this; });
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
