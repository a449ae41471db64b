#include "runtime/gui/PartWidget.h"

#include "runtime/gui/DeferredPaint.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/XbpIWindow.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rt {

namespace {
constexpr const char* kPartProperty = "vaultPart";
thread_local int blitOnlyDepth = 0;
} // namespace

// The window with the display focus. Qt reports the new active window before
// the old one; the old one is told first, as with the input focus.
static PartWeak& displayFocusOwner() {
    static PartWeak owner;
    return owner;
}

void PartWidget::displayFocusChanged(XbpIWindow* part, bool active) {
    auto self = std::dynamic_pointer_cast<XbpIWindow>(part->weak_from_this().lock());
    if (!self)
        return;
    auto old = displayFocusOwner().lock();
    if (active) {
        if (old == self)
            return;
        displayFocusOwner() = self;
        if (old && old->isCreated())
            old->dispatch(Cb::KillDisplayFocus);
        if (self->isCreated())
            self->dispatch(Cb::SetDisplayFocus);
    } else if (old == self) {
        displayFocusOwner().reset();
        self->dispatch(Cb::KillDisplayFocus);
    }
}

PartWidget::BlitOnlyScope::BlitOnlyScope() {
    ++blitOnlyDepth;
}
PartWidget::BlitOnlyScope::~BlitOnlyScope() {
    --blitOnlyDepth;
}
bool PartWidget::blitOnlyPainting() {
    return blitOnlyDepth > 0;
}

PartWidget::PartWidget(XbpIWindow* part, QWidget* parent) : QWidget(parent), part_(part) {
    setProperty(kPartProperty, QVariant::fromValue(static_cast<void*>(this)));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

XbpIWindow* PartWidget::partOf(QObject* o) {
    if (!o || !o->isWidgetType())
        return nullptr;
    // Up the widget tree to the nearest box of a part; a popup (a combo's
    // list) belongs to the widget that opened it; any other window ends it.
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
        const QVariant v = w->property(kPartProperty);
        if (v.isValid())
            return static_cast<PartWidget*>(v.value<void*>())->part_;
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

void PartWidget::setFill(QWidget* control) {
    fill_ = control;
    if (control)
        control->setGeometry(rect());
}

void PartWidget::blit() {
    blitOnly_ = true;
    repaint();
    blitOnly_ = false;
}

void PartWidget::paintEvent(QPaintEvent* e) {
    if (!part_)
        return;
    auto& im = part_->impl();
    // A repaint that comes while the layer flushes the window system still
    // asks for its callback; it runs once the flush is over.
    if (!blitOnly_ && !im.inPaint) {
        const QRect r = e->rect();
        const double h = height();
        schedulePaint(
            *part_, Rect{double(r.left()), h - 1 - r.bottom(), double(r.right()), h - 1 - r.top()});
    }
    QPainter p(this);
    const QImage& img = part_->impl().surface->image();
    p.drawImage(0, 0, img);
    if (img.width() < width() || img.height() < height()) {
        // Outside the surface (a widget larger than its part): the background.
        p.fillRect(QRect(img.width(), 0, width() - img.width(), height()),
                   QColor::fromRgb(backgroundRgb(*part_)));
        p.fillRect(QRect(0, img.height(), width(), height() - img.height()),
                   QColor::fromRgb(backgroundRgb(*part_)));
    }
    part_->drawNativeLook(p, width(), height());
}

void PartWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fill_)
        fill_->setGeometry(rect());
    if (part_ && isWindow())
        fromQt([this] { part_->windowResized(); });
}

void PartWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (part_ && isWindow())
        fromQt([this] { part_->windowMoved(); });
}

void PartWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (part_)
        fromQt([this] { part_->dispatch(Cb::Close); });
}

void PartWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (!part_ || !isWindow())
        return;
    if (e->type() == QEvent::WindowStateChange)
        fromQt([this] { part_->windowStateChanged(); });
    else if (e->type() == QEvent::ActivationChange && windowType() != Qt::ToolTip)
        fromQt([this] { displayFocusChanged(part_, isActiveWindow()); });
}

} // namespace rt
