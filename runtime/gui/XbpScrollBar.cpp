#include "runtime/gui/XbpScrollBar.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/PointerEvent.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace rt {

namespace {

int commandOf(int action, bool thumbHeld) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_PREVPOS;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_NEXTPOS;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PREVPAGE;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_NEXTPAGE;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return thumbHeld ? SB_SLIDERTRACK : SB_SETPOS;
    default:
        return 0;
    }
}

} // namespace

QScrollBar* XbpScrollBar::bar() const {
    return controlAs<QScrollBar>();
}

bool XbpScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
    if (QScrollBar* b = bar())
        b->setRange(min_, max_);
    return isCreated();
}

bool XbpScrollBar::setScrollBoxSize(int size) {
    box_ = std::max(1, size);
    if (QScrollBar* b = bar())
        b->setPageStep(box_);
    return isCreated();
}

bool XbpScrollBar::setStep(int step) {
    step_ = std::max(1, step);
    if (QScrollBar* b = bar())
        b->setSingleStep(step_);
    return isCreated();
}

int XbpScrollBar::getData() const {
    const QScrollBar* b = bar();
    return b ? b->value() : pos_;
}

bool XbpScrollBar::setData(int position) {
    pos_ = std::clamp(position, min_, max_);
    if (QScrollBar* b = bar())
        b->setValue(pos_); // a program's change: no action, so no request
    return isCreated();
}

bool XbpScrollBar::tracking() const {
    const QScrollBar* b = bar();
    return b && b->isSliderDown();
}

QWidget* XbpScrollBar::makeControl(QWidget* box) {
    auto* b = new QScrollBar(type == SCROLLBAR_VERTICAL ? Qt::Vertical : Qt::Horizontal, box);
    // Only notes what the control does; the requests are queued by
    // handleEvent once the event that caused them is handled. Steps the
    // control repeats on its own while an arrow is held arrive between
    // events and are queued at once, like input.
    QObject::connect(b, &QAbstractSlider::actionTriggered, b,
                     [this](int action) { noteAction(action); });
    QObject::connect(b, &QAbstractSlider::sliderReleased, b, [this] {
        if (QScrollBar* sb = bar())
            post(sb->value(), SB_ENDTRACK);
    });
    return b;
}

void XbpScrollBar::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (QScrollBar* b = bar()) {
        b->setRange(min_, max_);
        b->setPageStep(box_);
        b->setSingleStep(step_);
        b->setValue(pos_);
    }
}

void XbpScrollBar::noteAction(int action) {
    const QScrollBar* b = bar();
    if (!b)
        return;
    // The slider's position already holds the step; its value follows later.
    if (const int command = commandOf(action, b->isSliderDown()))
        post(b->sliderPosition(), command);
}

void XbpScrollBar::post(int position, int command) {
    if (inEvent_) {
        pending_.push_back({position, command});
        return;
    }
    const Value request(Array{Value(position), Value(command)});
    PostAppEvent(type == SCROLLBAR_VERTICAL ? EVENT_VSCROLL : EVENT_HSCROLL, request, Value(),
                 self());
}

bool XbpScrollBar::pressReachesControl() {
    const PartRef served = servedPart.lock();
    if (!served)
        return XbpNativePart::pressReachesControl();
    if (!served->isCreated() || !served->XbpIWindow::isEnabled())
        return false;
    SetAppFocus(served);
    return SetAppFocus() == served;
}

bool XbpScrollBar::wheelToServedPart() {
    const PartRef served = servedPart.lock();
    const NativeInput* in = currentNativeInput(this, EVENT_NATIVEINPUT);
    if (!served || type != SCROLLBAR_VERTICAL || !in || in->event->type() != QEvent::Wheel)
        return false;
    const auto* we = static_cast<const QWheelEvent*>(in->event.get());
    if (!served->widget() || !in->receiver)
        return true;
    if (const auto wheel = wheelParams(*we, in->receiver, *served))
        served->handleEvent(EVENT_WHEEL, wheel->pos, wheel->turn);
    return true;
}

void XbpScrollBar::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    if (nEvent == EVENT_NATIVEINPUT && wheelToServedPart())
        return;
    const bool outer = inEvent_;
    inEvent_ = true;
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    inEvent_ = outer;
    if (outer || !isCreated())
        return;
    std::vector<Request> requests;
    requests.swap(pending_);
    for (const Request& r : requests)
        post(r.position, r.command);
}

void XbpScrollBar::deliverScroll(const Value& scroll) {
    if (!scrolled || !scroll.isArray() || scroll.array().size() < 2)
        return;
    const Array& a = scroll.array();
    scrolled(toInt(a[0].number()), toInt(a[1].number()));
}

void XbpScrollBar::hScroll(const Value& scroll) {
    deliverScroll(scroll);
    XbpNativePart::hScroll(scroll);
}

void XbpScrollBar::vScroll(const Value& scroll) {
    deliverScroll(scroll);
    XbpNativePart::vScroll(scroll);
}

} // namespace rt
