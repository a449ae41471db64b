#include "runtime/gui/XbpIWindow.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/WindowSystem.h"
#include "runtime/gui/XbpDesktop.h"

#include <QCoreApplication>

#include <algorithm>

// Construction, destruction and the family of a part, and its Qt widget.

namespace rt {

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
    resizeSurface();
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
    if (w && visible_)
        showIfShowable();
}

void XbpIWindow::destroy() {
    if (!created_ || destroying_)
        return;
    auto keep = std::dynamic_pointer_cast<XbpIWindow>(weak_from_this().lock());
    // Only the part the program destroys hands the focus on: inside a
    // parent's destroy the parent does.
    const PartRef heir = keep && !ancestorDestroying() ? focusHeir(keep) : nullptr;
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
    // A presentation space the program still holds no longer points at the part.
    if (impl_->ps)
        psLocked(*impl_->ps, nullptr);
    impl_->ps.reset();
    impl_->lockDepth = 0;
    created_ = false;
    leaveParentList();
    children_.clear();
    destroying_ = false;
    if (heir)
        passFocusTo(heir);
}

bool XbpIWindow::ancestorDestroying() const {
    for (auto p = parent_.lock(); p; p = p->parent_.lock())
        if (p->destroying_)
            return true;
    return false;
}

void XbpIWindow::refuseNotCreated(const std::string& operation) const {
    raiseError(
        RuntimeError(EG_ARG, className() + " not created, or destroyed", 0, Upper(operation)));
}

bool partGiven(const PartRef& part, const std::string& operation) {
    if (part)
        return true;
    raiseError(RuntimeError(EG_ARG, "A window is needed, NIL given", 0, Upper(operation)));
    return false;
}

void XbpIWindow::leaveParentList() {
    auto p = parent_.lock();
    if (!p)
        return;
    auto& list = p->children_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const PartRef& c) { return c.get() == this; }),
               list.end());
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
    leaveParentList();
    parent_ = newParent;
    if (!ownerGiven_)
        owner_ = newParent;
    newParent->children_.push_back(keep);
    colorsChanged(*this);
    if (impl_->widget) {
        impl_->widget->setParent(newParent->widget());
        placeWidget();
        if (visible_)
            showIfShowable();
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

// ---- widget --------------------------------------------------------------------

QWidget* XbpIWindow::makeWidget(QWidget* parentWidget) {
    auto* w = new PartWidget(this, parentWidget);
    if (!parentWidget) {
        // A part on the desktop that is no dialog (a tooltip, a cell hint)
        // floats: no frame, never active, no display focus; XbpDialog makes
        // its own widget a framed window.
        w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    return w;
}

bool XbpIWindow::floating() const {
    QWidget* w = impl_->widget.data();
    return w && w->windowType() == Qt::ToolTip;
}

void XbpIWindow::showIfShowable() {
    QWidget* w = impl_->widget.data();
    if (!w)
        return;
    // A floating window is never shown while it is 0 x 0 (a hint made before
    // its text is known); it appears once it has a size.
    if (floating() && (px(size_.w) <= 0 || px(size_.h) <= 0)) {
        w->hide();
        return;
    }
    w->show();
    if (w->isWindow())
        flushWindowSystem();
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

} // namespace rt
