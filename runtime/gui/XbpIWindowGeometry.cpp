#include "runtime/gui/XbpIWindow.h"

#include "runtime/gui/PartImpl.h"
#include "runtime/gui/Resources.h"
#include "runtime/gui/XbpDialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

// Geometry (bottom-left coordinates), visibility, enabling and the pointer.

namespace rt {

void XbpIWindow::resizeSurface() {
    impl_->surface->resize(px(size_.w), px(size_.h), backgroundRgb(*this));
}

// ---- geometry ----------------------------------------------------------------

Point XbpIWindow::currentPos() const {
    return pos_;
}
Size XbpIWindow::currentSize() const {
    return size_;
}

// A drawing area answers {0, 0} as its position; where it really lies in its
// dialog (inside the border and the frame) is the dialog's to say.
static Point drawingAreaOffset(const XbpIWindow& part) {
    const auto dlg = std::dynamic_pointer_cast<XbpDialog>(part.parent());
    return dlg && dlg->drawingArea().get() == &part ? dlg->drawingAreaOrigin() : Point{};
}

Point XbpIWindow::desktopPos() const {
    const auto add = [](Point& p, const XbpIWindow& part) {
        const Point pos = part.currentPos(), inside = drawingAreaOffset(part);
        p.x += pos.x + inside.x;
        p.y += pos.y + inside.y;
    };
    Point p;
    add(p, *this);
    for (auto par = parent(); par && !par->isRoot(); par = par->parent())
        add(p, *par);
    return p;
}

void XbpIWindow::placeWidget() {
    QWidget* w = impl_->widget.data();
    if (!w)
        return;
    const int qw = std::max(0, px(size_.w));
    const int qh = std::max(0, px(size_.h));
    if (w->isWindow()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double screenH = screen ? screen->geometry().height() : 768;
        int extraW = 0, extraH = 0;
        if (w->isVisible()) {
            extraW = w->frameGeometry().width() - w->width();
            extraH = w->frameGeometry().height() - w->height();
        }
        w->move(px(pos_.x), px(screenH - pos_.y - size_.h));
        w->resize(std::max(0, qw - extraW), std::max(0, qh - extraH));
        return;
    }
    const double parentH = w->parentWidget() ? w->parentWidget()->height() : 0;
    w->setGeometry(px(pos_.x), px(parentH - pos_.y - size_.h), qw, qh);
}

void XbpIWindow::placeChildren() {
    for (const auto& c : children_)
        c->placeWidget();
}

bool XbpIWindow::setPos(const Point& pos, bool) {
    if (!created_) {
        initPos_ = pos;
        pos_ = pos;
        return false;
    }
    pos_ = pos;
    placeWidget();
    return true;
}

bool XbpIWindow::setSize(const Size& size, bool repaint) {
    return setPosAndSize(pos_, size, repaint);
}

bool XbpIWindow::setPosAndSize(const Point& pos, const Size& size, bool repaint) {
    if (!created_) {
        initPos_ = pos;
        initSize_ = size;
        pos_ = pos;
        size_ = size;
        return false;
    }
    const Size old = size_;
    pos_ = pos;
    size_ = size;
    placeWidget();
    if (!(old == size)) {
        resizeSurface();
        paintBackground();
        placeChildren();
        dispatch(Cb::ReSize, toValue(old), toValue(size));
    }
    if (floating() && visible_)
        showIfShowable();
    if (repaint && impl_->widget)
        impl_->widget->update();
    return true;
}

void XbpIWindow::windowResized() {
    QWidget* w = impl_->widget.data();
    if (!w || floating()) // only the runtime sizes a floating window
        return;
    const int extraW = w->frameGeometry().width() - w->width();
    const int extraH = w->frameGeometry().height() - w->height();
    const Size now{double(w->width() + extraW), double(w->height() + extraH)};
    if (px(now.w) == px(size_.w) && px(now.h) == px(size_.h))
        return;
    const Size old = size_;
    size_ = now;
    resizeSurface();
    paintBackground();
    placeChildren();
    dispatch(Cb::ReSize, toValue(old), toValue(now));
}

void XbpIWindow::windowMoved() {
    QWidget* w = impl_->widget.data();
    if (!w || floating())
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenH = screen ? screen->geometry().height() : 768;
    const Point now{double(w->frameGeometry().x()), screenH - w->frameGeometry().y() - size_.h};
    if (px(now.x) == px(pos_.x) && px(now.y) == px(pos_.y))
        return;
    const Point old = pos_;
    pos_ = now;
    dispatch(Cb::Move, toValue(old), toValue(now));
}

// ---- state -------------------------------------------------------------------

bool XbpIWindow::show() {
    if (!created_)
        return false;
    visible_ = true;
    showIfShowable();
    return true;
}

bool XbpIWindow::hide() {
    if (!created_)
        return false;
    visible_ = false;
    if (impl_->widget)
        impl_->widget->hide();
    return true;
}

bool XbpIWindow::isVisible() const {
    if (!created_ || !visible_)
        return false;
    auto p = parent_.lock();
    return !p || p->isVisible();
}

// Only the stacking changes; childList() keeps the creation order.
bool XbpIWindow::toFront() {
    if (!created_)
        return false;
    if (impl_->widget)
        impl_->widget->raise();
    return true;
}

bool XbpIWindow::toBack() {
    if (!created_)
        return false;
    if (impl_->widget)
        impl_->widget->lower();
    return true;
}

bool XbpIWindow::enable() {
    return setEnabledState(true);
}

bool XbpIWindow::disable() {
    return setEnabledState(false);
}

// The flag changes at once; the widget, colours and background follow once
// the part is created.
bool XbpIWindow::setEnabledState(bool enabled) {
    enabled_ = enabled;
    colorsChanged(*this);
    if (!created_)
        return false;
    if (impl_->widget)
        impl_->widget->setEnabled(enabled);
    onPresParamChanged();
    paintBackground();
    if (impl_->widget)
        impl_->widget->update();
    return true;
}

bool XbpIWindow::isEnabled() const {
    return created_ && enabled_;
}

bool XbpIWindow::invalidateRect(std::optional<Rect> rect) {
    if (!created_)
        return false;
    if (impl_->inPaint)
        impl_->invalidatedInPaint = true;
    QWidget* w = impl_->widget.data();
    if (!w)
        return true;
    if (rect) {
        const int h = w->height();
        const int x1 = px(std::min(rect->x1, rect->x2)), x2 = px(std::max(rect->x1, rect->x2));
        const int y1 = px(std::min(rect->y1, rect->y2)), y2 = px(std::max(rect->y1, rect->y2));
        w->update(QRect(QPoint(x1, h - 1 - y2), QPoint(x2, h - 1 - y1)));
    } else {
        w->update();
    }
    return true;
}

// ---- pointer -----------------------------------------------------------------

bool XbpIWindow::setPointer(const Value&, int id, int type) {
    pointerId_ = id;
    QWidget* w = impl_->widget.data();
    if (!w || type != 1)
        return created_;
    if (id == CURSOR_PROGRAM && hasResource(id)) {
        w->setCursor(QCursor(QPixmap(QString::fromLatin1(resourcePath(id))), 0, 0));
    } else if (id == CURSOR_BUSY) {
        w->setCursor(Qt::BusyCursor);
    } else {
        w->setCursor(Qt::ArrowCursor);
    }
    return created_;
}

bool XbpIWindow::setTrackPointer(bool track) {
    trackPointer_ = track;
    if (impl_->widget)
        impl_->widget->setAttribute(Qt::WA_Hover, track);
    return true;
}

} // namespace rt
