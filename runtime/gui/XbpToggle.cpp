#include "runtime/gui/XbpToggle.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpStatic.h"

#include <QAbstractButton>
#include <QPalette>

namespace rt {

namespace {
// Room between the indicator and the caption of an autosized toggle.
constexpr double kCaptionGap = 4;
} // namespace

QAbstractButton* XbpToggle::button() const {
    return controlAs<QAbstractButton>();
}

bool XbpToggle::setCaption(const Value& c) {
    caption = c;
    if (!isCreated())
        return false;
    if (QAbstractButton* b = button())
        b->setText(captionText(c));
    return true;
}

void XbpToggle::setEditBuffer(const Value& v) {
    value_ = normalised(v);
    if (QAbstractButton* b = button())
        showValue(*b);
}

void XbpToggle::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    QAbstractButton* b = button();
    if (!b || !isCreated())
        return;
    const Value now = shownValue(*b);
    if (now == value_)
        return;
    value_ = now;
    afterStep();
    PostAppEvent(EVENT_SELECTED, value_, Value(), self());
}

void XbpToggle::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (QAbstractButton* b = button()) {
        b->setText(captionText(caption));
        showValue(*b);
    }
    onPresParamChanged();
}

void XbpToggle::afterCreate() {
    XbpNativePart::afterCreate();
    if (!autoSize)
        return;
    Size s = kIndicatorSize;
    if (caption.isText() && !caption.empty()) {
        const Size text = textMetrics().textSize(font(), XbpStatic::displayText(caption.text()));
        s = {s.w + kCaptionGap + text.w, std::max(s.h, text.h)};
    }
    XbpIWindow::setPosAndSize(currentPos(), s);
}

void XbpToggle::onPresParamChanged() {
    XbpNativePart::onPresParamChanged();
    QAbstractButton* b = button();
    if (!b)
        return;
    QPalette pal = b->palette();
    const QColor fg = toQColor(resolvedForeground(*this));
    const QColor bg = toQColor(resolvedBackground(*this));
    if (fg.isValid())
        pal.setColor(QPalette::WindowText, fg);
    if (bg.isValid())
        pal.setColor(QPalette::Window, bg);
    b->setPalette(pal);
    b->setFont(toQFont(font()));
}

} // namespace rt
