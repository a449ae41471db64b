#include "runtime/gui/XbpIWindow.h"

#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/Resources.h"
#include "runtime/gui/XbpDesktop.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

int px(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The runtime dispatches in progress, innermost last.
struct DispatchRecord {
    const XbpIWindow* part;
    Cb cb;
    bool slotDone;
};
thread_local std::vector<DispatchRecord*> dispatchStack;

struct DispatchGuard {
    DispatchRecord rec;
    explicit DispatchGuard(const XbpIWindow* p, Cb cb) : rec{p, cb, false} {
        dispatchStack.push_back(&rec);
    }
    ~DispatchGuard() { dispatchStack.pop_back(); }
};

const PresParamPair* lastPair(const PresParams& pp, int id) {
    const PresParamPair* found = nullptr;
    for (const auto& p : pp)
        if (p.id == id)
            found = &p;
    return found;
}

constexpr double kWindowGrey = 16777216.0 + 240 + 256.0 * 240 + 65536.0 * 240;

} // namespace

// ---- colours -----------------------------------------------------------------

QRgb toQRgb(double color, QRgb fallback) {
    int r = 0, g = 0, b = 0;
    if (!colorToRGB(color, r, g, b))
        return fallback;
    return qRgb(r, g, b);
}

double groundColor(const XbpIWindow& part) {
    auto parent = part.parent();
    if (!parent || parent->isRoot())
        return kWindowGrey;
    return resolvedBackground(*parent);
}

double resolvedBackground(const XbpIWindow& part) {
    const PresParams& pp = part.presParamList();
    const PresParamPair* p = nullptr;
    if (part.isCreated() && !part.isEnabled())
        p = lastPair(pp, PP_DISABLED_BACKGROUND);
    if (!p)
        p = lastPair(pp, PP_BACKGROUND);
    if (p && p->value.isNumber() && p->value.number() >= 16777216.0)
        return p->value.number();
    return groundColor(part);
}

double resolvedForeground(const XbpIWindow& part) {
    const PresParams& pp = part.presParamList();
    const PresParamPair* p = nullptr;
    if (part.isCreated() && !part.isEnabled())
        p = lastPair(pp, PP_DISABLED_FOREGROUND);
    if (!p)
        p = lastPair(pp, PP_FOREGROUND);
    if (p && p->value.isNumber() && p->value.number() >= 16777216.0)
        return p->value.number();
    return GraMakeRGBColor(0, 0, 0);
}

// The presentation spaces keep the colours they resolved; a change of a part's
// colours or enabling reaches them and the ones of everything below it.
static void colorsChanged(XbpIWindow& part) {
    if (part.impl().ps)
        psColorsChanged(*part.impl().ps);
    for (const auto& c : part.childList())
        colorsChanged(*c);
}

// A job runs without an event loop: the window system's exposures and the
// paints they ask for are handled here (never user input), so that what was
// drawn reaches a real screen. Called at most about 60 times a second.
// The paints it causes only show the retained surfaces: paint callbacks run
// when the program's own event handling runs, not in the middle of a drawing.
static void flushWindowSystem() {
    if (!QCoreApplication::instance() || PartWidget::blitOnlyPainting())
        return;
    PartWidget::BlitOnlyScope scope;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- construction ------------------------------------------------------------

XbpIWindow::XbpIWindow() : impl_(std::make_unique<Impl>()) {}

XbpIWindow::~XbpIWindow() {
    if (impl_->widget && QCoreApplication::instance()) {
        if (auto* pw = dynamic_cast<PartWidget*>(impl_->widget.data()))
            pw->detach();
        delete impl_->widget.data();
    }
}

QWidget* XbpIWindow::widget() const {
    return impl_->widget.data();
}

bool XbpIWindow::isDerivedFrom(const std::string& name) const {
    const std::string n = Lower(name);
    if (n == "object")
        return true;
    for (const auto& c : classChain())
        if (Lower(c) == n)
            return true;
    return false;
}

void XbpIWindow::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                      std::optional<Size> size, std::optional<PresParams> pp,
                      std::optional<bool> visible) {
    initParent_ = parent;
    initOwner_ = owner;
    initPos_ = pos;
    initSize_ = size;
    initPP_ = std::move(pp);
    initVisible_ = visible;
}

void XbpIWindow::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                        std::optional<Size> size, std::optional<PresParams> pp,
                        std::optional<bool> visible) {
    if (created_)
        return;
    ensureGuiApplication();
    if (!parent)
        parent = initParent_.lock();
    if (!owner)
        owner = initOwner_.lock();
    if (!pos)
        pos = initPos_;
    if (!size)
        size = initSize_;
    if (!pp)
        pp = initPP_;
    if (!visible)
        visible = initVisible_;

    const bool isRoot = root_;
    if (!parent && !isRoot)
        parent = AppDesktop();
    parent_ = parent;
    ownerGiven_ = owner != nullptr;
    owner_ = owner ? owner : parent;
    if (pos)
        pos_ = *pos;
    if (size)
        size_ = *size;
    if (pp) {
        pp_ = *pp;
        if (const PresParamPair* f = lastPair(pp_, PP_FONT); f && f->value.isText())
            font_ = Font::fromCompoundName(f->value.text());
    }
    visible_ = visible.value_or(true);
    created_ = true;
    destroying_ = false;
    if (parent)
        parent->children_.push_back(self());
    colorsChanged(*this);

    QWidget* parentWidget = parent ? parent->widget() : nullptr;
    QWidget* w = isRoot ? nullptr : makeWidget(parentWidget);
    impl_->widget = w;
    impl_->surface->resize(px(size_.w), px(size_.h),
                           toQRgb(resolvedBackground(*this), qRgb(240, 240, 240)));
    if (auto* pw = dynamic_cast<PartWidget*>(w)) {
        QPointer<PartWidget> guard(pw);
        impl_->surface->setRepaint([guard] {
            // Inside the part's own paint dispatch the paint event shows the
            // surface itself right afterwards; a repaint now would recurse.
            if (!guard || !guard->part() || guard->part()->impl().inPaint)
                return;
            if (guard->isVisible())
                guard->blit();
            flushWindowSystem();
        });
    }
    paintBackground();
    if (w)
        applyToWidget();
    afterCreate();
    if (w && visible_) {
        w->show();
        if (w->isWindow())
            flushWindowSystem();
    }
}

void XbpIWindow::destroy() {
    if (!created_ || destroying_)
        return;
    auto keep = std::dynamic_pointer_cast<XbpIWindow>(weak_from_this().lock());
    destroying_ = true;
    auto kids = children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        (*it)->destroy();
    dropFocusSilently(this);
    if (impl_->widget) {
        QWidget* w = impl_->widget.data();
        if (auto* pw = dynamic_cast<PartWidget*>(w))
            pw->detach();
        w->hide();
        w->deleteLater();
        impl_->widget = nullptr;
    }
    impl_->surface->setRepaint(nullptr);
    impl_->ps.reset();
    created_ = false;
    if (auto p = parent_.lock()) {
        auto& list = p->children_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const PartRef& c) { return c.get() == this; }),
                   list.end());
    }
    children_.clear();
    destroying_ = false;
}

// ---- family ------------------------------------------------------------------

PartRef XbpIWindow::parent() const {
    if (auto p = parent_.lock())
        return p;
    return initParent_.lock();
}

PartRef XbpIWindow::owner() const {
    if (created_) {
        if (auto o = owner_.lock())
            return o;
        return parent();
    }
    if (auto o = initOwner_.lock())
        return o;
    return parent();
}

bool XbpIWindow::setParent(const PartRef& newParent) {
    if (!newParent || newParent.get() == this)
        return false;
    if (!created_) {
        initParent_ = newParent;
        return true;
    }
    auto keep = self();
    if (auto p = parent_.lock()) {
        auto& list = p->children_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const PartRef& c) { return c.get() == this; }),
                   list.end());
    }
    parent_ = newParent;
    if (!ownerGiven_)
        owner_ = newParent;
    newParent->children_.push_back(keep);
    colorsChanged(*this);
    if (impl_->widget) {
        impl_->widget->setParent(newParent->widget());
        placeWidget();
        if (visible_)
            impl_->widget->show();
    }
    return true;
}

void XbpIWindow::setOwner(const PartRef& newOwner) {
    ownerGiven_ = newOwner != nullptr;
    owner_ = newOwner;
    if (!created_)
        initOwner_ = newOwner;
}

std::vector<PartRef> XbpIWindow::childList() const {
    return children_;
}

Value XbpIWindow::setName(const Value& name) {
    Value old = name_;
    name_ = name;
    return old;
}

Value XbpIWindow::name() const {
    return name_;
}

PartRef XbpIWindow::childFromName(const Value& name) const {
    for (const auto& c : children_)
        if (c->name_ == name)
            return c;
    return nullptr;
}

// ---- geometry ----------------------------------------------------------------

Point XbpIWindow::currentPos() const {
    return pos_;
}
Size XbpIWindow::currentSize() const {
    return size_;
}

Point XbpIWindow::desktopPos() const {
    Point p = currentPos();
    for (auto par = parent(); par && !par->isRoot(); par = par->parent()) {
        const Point pp = par->currentPos();
        p.x += pp.x;
        p.y += pp.y;
    }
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
        impl_->surface->resize(px(size.w), px(size.h),
                               toQRgb(resolvedBackground(*this), qRgb(240, 240, 240)));
        paintBackground();
        placeChildren();
        dispatch(Cb::ReSize, toValue(old), toValue(size));
    }
    if (repaint && impl_->widget)
        impl_->widget->update();
    return true;
}

void XbpIWindow::windowResized() {
    QWidget* w = impl_->widget.data();
    if (!w)
        return;
    const int extraW = w->frameGeometry().width() - w->width();
    const int extraH = w->frameGeometry().height() - w->height();
    const Size now{double(w->width() + extraW), double(w->height() + extraH)};
    if (px(now.w) == px(size_.w) && px(now.h) == px(size_.h))
        return;
    const Size old = size_;
    size_ = now;
    impl_->surface->resize(px(now.w), px(now.h),
                           toQRgb(resolvedBackground(*this), qRgb(240, 240, 240)));
    paintBackground();
    placeChildren();
    dispatch(Cb::ReSize, toValue(old), toValue(now));
}

void XbpIWindow::windowMoved() {
    QWidget* w = impl_->widget.data();
    if (!w)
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
    if (impl_->widget) {
        impl_->widget->show();
        if (impl_->widget->isWindow())
            flushWindowSystem();
    }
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

// ---- presentation parameters ---------------------------------------------------

PresParams XbpIWindow::setPresParam(const PresParams& pp) {
    PresParams old = pp_;
    pp_ = pp;
    colorsChanged(*this);
    if (const PresParamPair* f = lastPair(pp_, PP_FONT); f && f->value.isText())
        font_ = Font::fromCompoundName(f->value.text());
    if (created_) {
        onPresParamChanged();
        applyToWidget();
        paintBackground();
        if (impl_->widget)
            impl_->widget->update();
    }
    return old;
}

PresParams XbpIWindow::presParam() const {
    return pp_;
}

static double setColorPair(PresParams& pp, int id, double color) {
    for (auto& p : pp)
        if (p.id == id) {
            p.value = color;
            return color;
        }
    pp.emplace_back();
    pp.back().id = id;
    pp.back().value = color;
    return color;
}

double XbpIWindow::colorFG() const {
    if (const PresParamPair* p = lastPair(pp_, PP_FOREGROUND); p && p->value.isNumber())
        return p->value.number();
    return resolvedForeground(*this);
}

double XbpIWindow::colorBG() const {
    if (const PresParamPair* p = lastPair(pp_, PP_BACKGROUND); p && p->value.isNumber())
        return p->value.number();
    return resolvedBackground(*this);
}

double XbpIWindow::setColorFG(std::optional<double> color) {
    const double old = colorFG();
    if (color) {
        setColorPair(pp_, PP_FOREGROUND, *color);
        colorsChanged(*this);
        if (created_) {
            onPresParamChanged();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

double XbpIWindow::setColorBG(std::optional<double> color) {
    const double old = colorBG();
    if (color) {
        setColorPair(pp_, PP_BACKGROUND, *color);
        colorsChanged(*this);
        if (created_) {
            onPresParamChanged();
            paintBackground();
            for (const auto& c : children_)
                c->paintBackground();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

Font XbpIWindow::font() const {
    if (font_.isSet())
        return font_;
    if (auto p = parent(); p && !p->isRoot())
        return p->font();
    return defaultFont();
}

Font XbpIWindow::setFont(std::optional<Font> f) {
    const Font old = font();
    if (f) {
        font_ = *f;
        for (auto& p : pp_)
            if (p.id == PP_FONT) {
                p.value = f->compoundName();
                break;
            }
        if (created_) {
            applyToWidget();
            onPresParamChanged();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

std::string XbpIWindow::setFontCompoundName(std::optional<std::string> name) {
    const std::string old = font().compoundName();
    if (name)
        setFont(Font::fromCompoundName(*name));
    return old;
}

// ---- presentation space ------------------------------------------------------

std::shared_ptr<XbpPresSpace> XbpIWindow::lockPS() {
    if (!impl_->ps) {
        impl_->ps = std::make_shared<XbpPresSpace>();
        impl_->ps->create(self());
    }
    if (impl_->lockDepth++ == 0)
        psLocked(*impl_->ps, this);
    return impl_->ps;
}

void XbpIWindow::unlockPS(const std::shared_ptr<XbpPresSpace>&) {
    if (impl_->lockDepth > 0 && --impl_->lockDepth == 0 && impl_->ps)
        psLocked(*impl_->ps, nullptr);
    if (created_)
        impl_->surface->present();
}

double XbpIWindow::pixelAt(int x, int y) const {
    auto& s = *impl_->surface;
    if (!created_ || x < 0 || y < 0 || x >= s.width() || y >= s.height())
        return COLOR_DEFAULT;
    const QRgb p = s.pixel(x, y);
    return GraMakeRGBColor(qRed(p), qGreen(p), qBlue(p));
}

void XbpIWindow::paintBackground() {
    impl_->surface->fill(toQRgb(resolvedBackground(*this), qRgb(240, 240, 240)));
}

void XbpIWindow::drawNative(QPainter&, int, int) {}

// ---- widget --------------------------------------------------------------------

QWidget* XbpIWindow::makeWidget(QWidget* parentWidget) {
    return new PartWidget(this, parentWidget);
}

void XbpIWindow::applyToWidget() {
    QWidget* w = impl_->widget.data();
    if (!w)
        return;
    placeWidget();
    w->setEnabled(enabled_);
    w->setFont(toQFont(font()));
    if (trackPointer_)
        w->setAttribute(Qt::WA_Hover, true);
}

// ---- slots and dispatch --------------------------------------------------------

void XbpIWindow::setSlot(Cb cb, Value block) {
    slots_[static_cast<size_t>(cb)] = std::move(block);
}
Value XbpIWindow::slot(Cb cb) const {
    return slots_[static_cast<size_t>(cb)];
}

void XbpIWindow::runSlot(Cb cb, const Value& mp1, const Value& mp2) {
    if (dispatchStack.empty())
        return;
    DispatchRecord* top = dispatchStack.back();
    if (top->part != this || top->cb != cb || top->slotDone)
        return;
    top->slotDone = true;
    const Value block = slots_[static_cast<size_t>(cb)];
    if (!block.isBlock())
        return;
    Value me;
    if (auto s = std::dynamic_pointer_cast<XbpIWindow>(
            const_cast<XbpIWindow*>(this)->weak_from_this().lock()))
        me = Value(s);
    block.eval({mp1, mp2, me});
}

void XbpIWindow::dispatch(Cb cb, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    bool done = false;
    {
        DispatchGuard guard(this, cb);
        switch (cb) {
        case Cb::Keyboard:
            keyboard(static_cast<int>(mp1.number()));
            break;
        case Cb::LbDown:
            lbDown(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::LbUp:
            lbUp(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::LbClick:
            lbClick(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::LbDblClick:
            lbDblClick(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::RbDown:
            rbDown(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::RbUp:
            rbUp(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::RbClick:
            rbClick(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::Enter:
            enter(pointFrom(mp1).value_or(Point{}));
            break;
        case Cb::Leave:
            leave();
            break;
        case Cb::Paint:
            paint(rectFrom(mp1));
            break;
        case Cb::Close:
            close();
            break;
        case Cb::SetInputFocus:
            setInputFocus();
            break;
        case Cb::KillInputFocus:
            killInputFocus();
            break;
        case Cb::SetDisplayFocus:
            setDisplayFocus();
            break;
        case Cb::KillDisplayFocus:
            killDisplayFocus();
            break;
        case Cb::Activate:
            activate();
            break;
        case Cb::Selected:
            selected(mp1);
            break;
        case Cb::ItemChosen:
            itemChosen(mp1);
            break;
        case Cb::ReSize:
            reSize(sizeFrom(mp1).value_or(Size{}), sizeFrom(mp2).value_or(Size{}));
            break;
        case Cb::Move:
            move(pointFrom(mp1).value_or(Point{}), pointFrom(mp2).value_or(Point{}));
            break;
        case Cb::Count_:
            break;
        }
        done = guard.rec.slotDone;
        if (!done) {
            // The override skipped the base: the slot runs now, with the event's values.
            guard.rec.slotDone = true;
            const Value block = slots_[static_cast<size_t>(cb)];
            if (block.isBlock()) {
                Value me;
                if (auto s = std::dynamic_pointer_cast<XbpIWindow>(keep))
                    me = Value(s);
                block.eval({mp1, mp2, me});
            }
        }
    }
}

void XbpIWindow::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    switch (nEvent) {
    case EVENT_KEYBOARD:
        dispatch(Cb::Keyboard, mp1);
        break;
    case EVENT_LBDOWN: {
        auto keep = weak_from_this().lock();
        impl_->lbDownReached = false;
        dispatch(Cb::LbDown, mp1);
        if (focusOnClick() && impl_->lbDownReached && created_ && isEnabled())
            SetAppFocus(self());
        break;
    }
    case EVENT_LBUP:
        dispatch(Cb::LbUp, mp1);
        break;
    case EVENT_LBCLICK:
        dispatch(Cb::LbClick, mp1);
        break;
    case EVENT_LBDBLCLICK:
        dispatch(Cb::LbDblClick, mp1);
        break;
    case EVENT_RBDOWN:
        dispatch(Cb::RbDown, mp1);
        break;
    case EVENT_RBUP:
        dispatch(Cb::RbUp, mp1);
        break;
    case EVENT_RBCLICK:
        dispatch(Cb::RbClick, mp1);
        break;
    case EVENT_ENTER:
        dispatch(Cb::Enter, mp1);
        break;
    case EVENT_LEAVE:
        dispatch(Cb::Leave);
        break;
    case EVENT_PAINT:
        dispatch(Cb::Paint, mp1);
        break;
    case EVENT_CLOSE:
        dispatch(Cb::Close);
        break;
    case EVENT_SETINPUTFOCUS:
        dispatch(Cb::SetInputFocus);
        break;
    case EVENT_KILLINPUTFOCUS:
        dispatch(Cb::KillInputFocus);
        break;
    case EVENT_SETDISPLAYFOCUS:
        dispatch(Cb::SetDisplayFocus);
        break;
    case EVENT_KILLDISPLAYFOCUS:
        dispatch(Cb::KillDisplayFocus);
        break;
    case EVENT_ACTIVATE:
        dispatch(Cb::Activate);
        break;
    case EVENT_SELECTED:
        dispatch(Cb::Selected, mp1);
        break;
    case EVENT_ITEMCHOSEN:
        dispatch(Cb::ItemChosen, mp1);
        break;
    case EVENT_RESIZE:
        dispatch(Cb::ReSize, mp1, mp2);
        break;
    case EVENT_MOVE:
        dispatch(Cb::Move, mp1, mp2);
        break;
    default:
        break;
    }
}

// ---- callbacks: default processing, then the slot ------------------------------

void XbpIWindow::keyboard(int nKey) {
    if (nKey == KEY_TAB || nKey == KEY_SHIFT_TAB) {
        if (created_) {
            if (auto to = nextTabStop(self(), nKey == KEY_SHIFT_TAB))
                SetAppFocus(to);
        }
    }
    runSlot(Cb::Keyboard, nKey);
}

void XbpIWindow::lbDown(const Point& pos) {
    impl_->lbDownReached = true;
    runSlot(Cb::LbDown, toValue(pos));
}
void XbpIWindow::lbUp(const Point& pos) {
    runSlot(Cb::LbUp, toValue(pos));
}
void XbpIWindow::lbClick(const Point& pos) {
    runSlot(Cb::LbClick, toValue(pos));
}
void XbpIWindow::lbDblClick(const Point& pos) {
    runSlot(Cb::LbDblClick, toValue(pos));
}
void XbpIWindow::rbDown(const Point& pos) {
    runSlot(Cb::RbDown, toValue(pos));
}
void XbpIWindow::rbUp(const Point& pos) {
    runSlot(Cb::RbUp, toValue(pos));
}
void XbpIWindow::rbClick(const Point& pos) {
    runSlot(Cb::RbClick, toValue(pos));
}
void XbpIWindow::enter(const Point& pos) {
    runSlot(Cb::Enter, toValue(pos));
}
void XbpIWindow::leave() {
    runSlot(Cb::Leave);
}
void XbpIWindow::paint(const std::optional<Rect>& rect) {
    runSlot(Cb::Paint, rect ? toValue(*rect) : Value());
}
void XbpIWindow::close() {
    runSlot(Cb::Close);
}
void XbpIWindow::setInputFocus() {
    runSlot(Cb::SetInputFocus);
}
void XbpIWindow::killInputFocus() {
    runSlot(Cb::KillInputFocus);
}
void XbpIWindow::setDisplayFocus() {
    runSlot(Cb::SetDisplayFocus);
}
void XbpIWindow::killDisplayFocus() {
    runSlot(Cb::KillDisplayFocus);
}
void XbpIWindow::activate() {
    runSlot(Cb::Activate);
}
void XbpIWindow::selected(const Value& value) {
    runSlot(Cb::Selected, value);
}
void XbpIWindow::itemChosen(const Value& value) {
    runSlot(Cb::ItemChosen, value);
}
void XbpIWindow::reSize(const Size& oldSize, const Size& newSize) {
    runSlot(Cb::ReSize, toValue(oldSize), toValue(newSize));
}
void XbpIWindow::move(const Point& oldPos, const Point& newPos) {
    runSlot(Cb::Move, toValue(oldPos), toValue(newPos));
}

} // namespace rt
