#include "runtime/gui/XbpSpinButton.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/Clipboard.h"
#include "runtime/gui/EditColours.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/LineEditMark.h"
#include "runtime/gui/LineEditPaste.h"
#include "runtime/gui/MonotonicClock.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

// The arrow column: draws two arrows and keeps presses on it away from the
// entry field under it (the part counts them itself).
class SpinArrows : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        p.setPen(palette().mid().color());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawLine(0, height() / 2, width(), height() / 2);
        p.setBrush(palette().buttonText());
        p.setPen(Qt::NoPen);
        const int cx = width() / 2;
        const int q = height() / 4;
        const int d = std::max(2, std::min(width(), height() / 2) / 4);
        p.drawPolygon(QPolygon(
            {QPoint(cx - d, q + d / 2), QPoint(cx + d, q + d / 2), QPoint(cx, q - d / 2)}));
        p.drawPolygon(QPolygon({QPoint(cx - d, 3 * q - d / 2), QPoint(cx + d, 3 * q - d / 2),
                                QPoint(cx, 3 * q + d / 2)}));
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

// The entry field with the arrow column inside its right edge.
class SpinEdit : public QLineEdit {
public:
    explicit SpinEdit(QWidget* parent) : QLineEdit(parent), arrows_(new SpinArrows(this)) {
        const int aw = static_cast<int>(XbpSpinButton::kArrowWidth);
        setTextMargins(0, 0, aw, 0);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLineEdit::resizeEvent(e);
        const int aw = static_cast<int>(XbpSpinButton::kArrowWidth);
        arrows_->setGeometry(std::max(0, width() - aw), 0, std::min(aw, width()), height());
    }

private:
    SpinArrows* arrows_;
};

} // namespace

XbpSpinButton::XbpSpinButton() = default;
XbpSpinButton::~XbpSpinButton() = default;

void XbpSpinButton::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                           std::optional<Size> size, std::optional<PresParams> pp,
                           std::optional<bool> visible) {
    XbpNativePart::create(parent, owner, pos, size, pp, visible);
    if (isCreated() && currentSize().w <= 0)
        setSize({kArrowWidth, currentSize().h});
}

void XbpSpinButton::destroy() {
    stopCounting();
    XbpNativePart::destroy();
}

QWidget* XbpSpinButton::makeControl(QWidget* box) {
    return new SpinEdit(box);
}

void XbpSpinButton::afterCreate() {
    XbpNativePart::afterCreate();
    showValue();
}

void XbpSpinButton::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (auto* e = edit())
        applyEditColours(*this, *e);
}

QLineEdit* XbpSpinButton::edit() const {
    return controlAs<QLineEdit>();
}

int XbpSpinButton::fieldLength() const {
    const auto digits = [](long long v) { return static_cast<int>(std::to_string(v).size()); };
    return std::max({1, bufferLength, digits(min_), digits(max_)});
}

void XbpSpinButton::showValue() {
    if (auto* e = edit()) {
        e->setMaxLength(fieldLength());
        e->setText(QString::number(value_));
        e->setCursorPosition(0);
    }
}

bool XbpSpinButton::setNumLimits(long long minimum, long long maximum) {
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, min_, max_);
    showValue();
    return true;
}

long long XbpSpinButton::readBack() const {
    auto* e = edit();
    if (!e)
        return value_;
    const double typed = Val(e->text().toStdString());
    return std::clamp(toInt<long long>(std::round(typed)), min_, max_);
}

void XbpSpinButton::settle() {
    value_ = readBack();
    if (auto* e = edit(); e && e->text() != QString::number(value_))
        showValue();
}

Value XbpSpinButton::editBuffer() const {
    return Value(readBack());
}

void XbpSpinButton::setEditBuffer(const Value& v) {
    double n = v.isNumber() ? v.number() : v.isText() ? Val(v.text()) : double(value_);
    if (std::isnan(n))
        n = double(value_);
    value_ = std::clamp(toInt<long long>(std::round(n)), min_, max_);
    showValue();
}

Value XbpSpinButton::getData() {
    settle();
    return DataRef::getData();
}

bool XbpSpinButton::spinUp(long long n) {
    setEditBuffer(Value(spinStepped(readBack(), n, min_, max_)));
    return true;
}

bool XbpSpinButton::spinDown(long long n) {
    setEditBuffer(Value(spinStepped(readBack(), -n, min_, max_)));
    return true;
}

std::string XbpSpinButton::editText() const {
    return edit() ? edit()->text().toStdString() : std::to_string(value_);
}

bool XbpSpinButton::setMarked(const std::vector<int>& mark) {
    auto* e = edit();
    return e && setLineEditMark(*e, mark);
}

std::vector<int> XbpSpinButton::queryMarked() const {
    auto* e = edit();
    return e ? lineEditMark(*e) : std::vector<int>{0, 0};
}

void XbpSpinButton::keyboard(int nKey) {
    if (nKey == KEY_UP || nKey == KEY_DOWN) {
        if (isEnabled())
            step(nKey == KEY_UP ? SpinArrow::Up : SpinArrow::Down, 1);
        runSlot(Cb::Keyboard, nKey);
        return;
    }
    if (isPasteKey(nKey)) {
        SystemClipboard clipboard; // the entry field's paste: one line
        if (QLineEdit* e = edit(); e && isEnabled())
            pasteIntoLineEdit(*e, clipboard);
        runSlot(Cb::Keyboard, nKey);
        return;
    }
    XbpNativePart::keyboard(nKey);
}

void XbpSpinButton::step(SpinArrow arrow, long long n) {
    if (arrow == SpinArrow::Up)
        spinUp(n);
    else if (arrow == SpinArrow::Down)
        spinDown(n);
}

void XbpSpinButton::lbDown(const Point& pos) {
    const SpinArrow arrow = spinArrowAt(pos, currentSize(), kArrowWidth);
    if (arrow != SpinArrow::None && isEnabled())
        pressedArrow_ = arrow; // counts once the focus protocol has run
    XbpIWindow::lbDown(pos);   // the slot; the arrow column keeps the press
}

void XbpSpinButton::startCounting(SpinArrow arrow) {
    stopCounting();
    step(arrow, 1);
    counting_ = arrow;
    pressTime_ = monotonicSeconds();
    repeatsDone_ = 0;
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { onTimer(); });
    }
    timer_->start(kTickMilliseconds);
}

void XbpSpinButton::onTimer() {
    if (counting_ == SpinArrow::None || tickPending_)
        return;
    tickPending_ = true;
    PostAppEvent(EVENT_SPINREPEAT, Value(), Value(), self());
}

void XbpSpinButton::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    if (nEvent == EVENT_LBDOWN) {
        // A press on an arrow counts when the part holds the focus after the
        // focus protocol (a refused change keeps the value as it is).
        pressedArrow_ = SpinArrow::None;
        auto keep = weak_from_this().lock();
        XbpNativePart::handleEvent(nEvent, mp1, mp2);
        const SpinArrow arrow = std::exchange(pressedArrow_, SpinArrow::None);
        if (arrow != SpinArrow::None && isCreated() && SetAppFocus().get() == this)
            startCounting(arrow);
        return;
    }
    if (nEvent == EVENT_LBUP)
        stopCounting(); // the button is up, wherever the pointer went
    if (nEvent != EVENT_SPINREPEAT) {
        XbpNativePart::handleEvent(nEvent, mp1, mp2);
        return;
    }
    tickPending_ = false;
    if (counting_ == SpinArrow::None)
        return;
    const int due = spinRepeatsDue(monotonicSeconds() - pressTime_, kRepeatDelay, kRepeatInterval);
    if (due > repeatsDone_) {
        step(counting_, due - repeatsDone_);
        repeatsDone_ = due;
    }
}

void XbpSpinButton::lbUp(const Point& pos) {
    if (counting_ != SpinArrow::None && spinArrowAt(pos, currentSize(), kArrowWidth) == counting_)
        stopCounting();
    XbpNativePart::lbUp(pos);
}

void XbpSpinButton::killInputFocus() {
    settle(); // what leaves the field is a number within the limits, and shown
    XbpNativePart::killInputFocus();
}

void XbpSpinButton::stopCounting() {
    counting_ = SpinArrow::None;
    if (timer_)
        timer_->stop();
}

} // namespace rt
