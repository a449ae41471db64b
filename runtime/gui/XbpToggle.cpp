#include "runtime/gui/XbpToggle.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpStatic.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPalette>

namespace rt {

namespace {
// Room between the indicator and the caption of an autosized toggle.
constexpr double CAPTION_GAP = 4;
} // namespace

bool XbpToggle::setCaption(const Value& c) {
    caption = c;
    if (!isCreated())
        return false;
    if (QAbstractButton* b = control())
        b->setText(c.isText() ? QString::fromStdString(c.text()) : QString());
    return true;
}

Value XbpToggle::setData(const Value& x) {
    Value v = x;
    if (v.isNil()) {
        if (!dataLink.isBlock())
            return value_;
        v = dataLink.eval({Value()});
    }
    value_ = normalised(v);
    if (QAbstractButton* b = control())
        showValue(*b);
    return value_;
}

Value XbpToggle::getData() {
    const Value v = editBuffer();
    if (dataLink.isBlock())
        dataLink.eval({v});
    return v;
}

void XbpToggle::keyboard(int nKey) {
    if (nKey == KEY_SPACE && isCreated() && isEnabled())
        step();
    XbpIWindow::keyboard(nKey);
}

void XbpToggle::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    XbpIWindow::handleEvent(nEvent, mp1, mp2);
    if (nEvent == EVENT_LBCLICK && isCreated() && isEnabled())
        step();
}

void XbpToggle::step() {
    value_ = normalised(stepped(value_));
    if (QAbstractButton* b = control())
        showValue(*b);
    afterStep();
    PostAppEvent(EVENT_SELECTED, value_, Value(), self());
}

QWidget* XbpToggle::makeWidget(QWidget* parentWidget) {
    QWidget* box = XbpIWindow::makeWidget(parentWidget);
    QAbstractButton* b = makeControl(box);
    b->setObjectName("native");
    b->setFocusPolicy(Qt::NoFocus);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(box); // the control fills the part
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(b);
    return box;
}

QAbstractButton* XbpToggle::control() const {
    QWidget* w = widget();
    return w ? w->findChild<QAbstractButton*>("native", Qt::FindDirectChildrenOnly) : nullptr;
}

void XbpToggle::applyToWidget() {
    XbpIWindow::applyToWidget();
    if (QAbstractButton* b = control()) {
        b->setText(caption.isText() ? QString::fromStdString(caption.text()) : QString());
        showValue(*b);
    }
    onPresParamChanged();
}

void XbpToggle::afterCreate() {
    if (autoSize) {
        Size s = INDICATOR_SIZE;
        if (caption.isText() && !caption.empty()) {
            const Size text =
                textMetrics().textSize(font(), XbpStatic::displayText(caption.text()));
            s = {s.w + CAPTION_GAP + text.w, std::max(s.h, text.h)};
        }
        XbpIWindow::setPosAndSize(currentPos(), s);
    }
}

void XbpToggle::onPresParamChanged() {
    QAbstractButton* b = control();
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
