#include "runtime/gui/XbpDialog.h"

#include "runtime/gui/ChildDialogFrame.h"
#include "runtime/gui/DialogFrame.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/Resources.h"

#include <QIcon>
#include <QWidget>

namespace rt {

XbpDialog::XbpDialog() : drawingArea_(std::make_shared<XbpDrawingArea>()) {}

void XbpDialog::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                     std::optional<Size> size, std::optional<PresParams> pp,
                     std::optional<bool> visible) {
    XbpIWindow::init(parent, owner, pos, size, std::move(pp), visible);
    drawingArea_->init();
}

bool XbpDialog::setTitle(const std::string& t) {
    title = t;
    if (QWidget* w = widget()) {
        w->setWindowTitle(QString::fromStdString(t));
        if (framedByLayer())
            w->update();
    }
    return isCreated();
}

bool XbpDialog::framedByLayer() const {
    const PartRef p = parent();
    return p && !p->isRoot();
}

bool XbpDialog::setIcon(int id) {
    icon = id;
    if (QWidget* w = widget(); w && hasResource(id))
        w->setWindowIcon(QIcon(QString::fromLatin1(resourcePath(id))));
    return isCreated();
}

double XbpDialog::frameBorder() const {
    if (framedByLayer())
        return childFrameBorder(border);
    QWidget* w = widget();
    if (!w || !w->isVisible())
        return 0;
    return (w->frameGeometry().width() - w->width()) / 2.0;
}

double XbpDialog::titleHeight() const {
    if (framedByLayer())
        return titleBar ? kChildTitleHeight : 0;
    QWidget* w = widget();
    if (!w || !w->isVisible())
        return 0;
    return w->frameGeometry().height() - w->height() - 2 * frameBorder();
}

// A window's client area is the whole Qt widget (the window manager's frame
// lies outside it); a dialog inside another window keeps its frame inside.
// The drawing area still answers {0, 0} as its position.
Rect XbpDialog::clientRect() const {
    if (framedByLayer())
        return childClientRect(currentSize(), titleBar, childFrameBorder(border));
    QWidget* w = widget();
    const Size client = w ? Size{double(w->width()), double(w->height())} : currentSize();
    return {0, 0, client.w, client.h};
}

Point XbpDialog::drawingAreaOrigin() const {
    if (framedByLayer()) {
        const Rect r = clientRect();
        return {r.x1, r.y1};
    }
    QWidget* w = widget();
    const FrameMargins m = w ? frameMarginsOf(*w) : FrameMargins{};
    return {double(m.left), double(m.bottom)};
}

void XbpDialog::placeDrawingArea() {
    if (!drawingArea_->isCreated())
        return;
    const Rect r = clientRect();
    drawingArea_->setPosAndSize({r.x1, r.y1}, {r.x2 - r.x1, r.y2 - r.y1});
}

void XbpDialog::drawNative(QPainter& painter, int w, int h) {
    if (framedByLayer())
        drawChildFrame(painter, w, h, {title, icon, titleBar, childFrameBorder(border)});
}

void XbpDialog::applyToWidget() {
    XbpIWindow::applyToWidget();
    QWidget* w = widget();
    if (!w)
        return;
    w->setWindowTitle(QString::fromStdString(title));
    if (icon && hasResource(icon))
        w->setWindowIcon(QIcon(QString::fromLatin1(resourcePath(icon))));
    if (w->isWindow()) {
        Qt::WindowFlags f = Qt::Window;
        if (!minButton || !maxButton || !titleBar || !sysMenu) {
            f |= Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
            if (titleBar)
                f |= Qt::WindowTitleHint;
            if (sysMenu)
                f |= Qt::WindowSystemMenuHint;
            if (minButton)
                f |= Qt::WindowMinimizeButtonHint;
            if (maxButton)
                f |= Qt::WindowMaximizeButtonHint;
        }
        if (w->windowFlags() != f)
            w->setWindowFlags(f);
    }
}

void XbpDialog::afterCreate() {
    const Rect r = clientRect();
    drawingArea_->create(self(), self(), Point{r.x1, r.y1}, Size{r.x2 - r.x1, r.y2 - r.y1},
                         std::nullopt, true);
    if (frameState_ != FRAMESTATE_NORMAL)
        setFrameState(frameState_);
}

void XbpDialog::destroy() {
    XbpIWindow::destroy();
}

bool XbpDialog::setSize(const Size& size, bool repaint) {
    const bool ok = XbpIWindow::setSize(size, repaint);
    placeDrawingArea();
    return ok;
}

bool XbpDialog::setPosAndSize(const Point& pos, const Size& size, bool repaint) {
    const bool ok = XbpIWindow::setPosAndSize(pos, size, repaint);
    placeDrawingArea();
    return ok;
}

bool XbpDialog::setFrameState(int state) {
    if (state < FRAMESTATE_MINIMIZED || state > FRAMESTATE_NORMAL)
        return false;
    frameState_ = state;
    QWidget* w = widget();
    if (!w)
        return false;
    Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == FRAMESTATE_MINIMIZED)
        s |= Qt::WindowMinimized;
    if (state == FRAMESTATE_MAXIMIZED)
        s |= Qt::WindowMaximized;
    w->setWindowState(s);
    return true;
}

int XbpDialog::getFrameState() const {
    QWidget* w = widget();
    if (!w)
        return frameState_;
    if (w->windowState() & Qt::WindowMinimized)
        return FRAMESTATE_MINIMIZED;
    if (w->windowState() & Qt::WindowMaximized)
        return FRAMESTATE_MAXIMIZED;
    return FRAMESTATE_NORMAL;
}

void XbpDialog::windowStateChanged() {
    const int now = getFrameState();
    if (now == frameState_)
        return;
    frameState_ = now;
    if (now == FRAMESTATE_MAXIMIZED)
        PostAppEvent(EVENT_MAXIMIZE, Value(), Value(), self());
    if (now == FRAMESTATE_MINIMIZED)
        PostAppEvent(EVENT_MINIMIZE, Value(), Value(), self());
    const Size s = currentSize();
    dispatch(Cb::ReSize, toValue(s), toValue(s));
}

void XbpDialog::windowResized() {
    XbpIWindow::windowResized();
    placeDrawingArea();
}

void XbpDialog::placeChildren() {
    placeDrawingArea();
    XbpIWindow::placeChildren();
}

void XbpDialog::windowMoved() {
    XbpIWindow::windowMoved();
    fitClientToFrame();
}

// A frame that appears after the window was shown (the window manager frames
// it) makes the client area smaller, so that the whole window keeps the size.
void XbpDialog::fitClientToFrame() {
    QWidget* w = widget();
    if (!w || !w->isWindow() || getFrameState() != FRAMESTATE_NORMAL)
        return;
    const Size client = clientSizeFor(currentSize(), frameMarginsOf(*w));
    const QSize want(px(client.w), px(client.h));
    if (w->size() == want)
        return;
    w->resize(want);
    placeDrawingArea();
    // The dialog keeps its size; its drawing area changed (as after a change
    // of the frame state).
    const Size s = currentSize();
    dispatch(Cb::ReSize, toValue(s), toValue(s));
}

void XbpDialog::close() {
    XbpIWindow::close();
}

} // namespace rt
