#include "runtime/gui/Focus.h"

#include "runtime/gui/PartImpl.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {

struct FocusState {
    PartWeak owner;
    const XbpIWindow* announced = nullptr; // got setInputFocus and no killInputFocus since
};

FocusState& focusState() {
    static FocusState s;
    return s;
}

PartRef liveOwner() {
    auto o = focusState().owner.lock();
    return (o && o->isCreated()) ? o : nullptr;
}

bool qualifies(const PartRef& p) {
    return p->isCreated() && p->tabStop && p->isVisible() && p->isEnabled();
}

} // namespace

PartRef SetAppFocus() {
    return liveOwner();
}

PartRef SetAppFocus(const PartRef& x) {
    auto& st = focusState();
    PartRef prev = liveOwner();
    if (x == prev)
        return prev;
    st.owner = x;
    if (prev && st.announced == prev.get()) {
        st.announced = nullptr;
        prev->dispatch(Cb::KillInputFocus);
    }
    if (x && st.owner.lock() == x && st.announced != x.get()) {
        st.announced = x.get();
        restoreQtFocus();
        x->dispatch(Cb::SetInputFocus);
    }
    return prev;
}

void restoreQtFocus() {
    auto owner = liveOwner();
    if (!owner || !QCoreApplication::instance())
        return;
    QWidget* w = owner->widget();
    if (!w || QApplication::activePopupWidget())
        return;
    QWidget* target = w;
    while (target->focusProxy())
        target = target->focusProxy();
    if (QApplication::focusWidget() != target)
        w->setFocus(Qt::OtherFocusReason); // Other: a line edit keeps its selection
}

PartRef nextTabStop(const PartRef& from, bool backward) {
    if (!from)
        return nullptr;
    auto parent = from->parent();
    if (!parent)
        return nullptr;
    const auto sibs = parent->childList();
    auto it = std::find(sibs.begin(), sibs.end(), from);
    if (it == sibs.end())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(sibs.size());
    const auto start = it - sibs.begin();
    for (std::ptrdiff_t k = 1; k < n; ++k) {
        const auto i = ((start + (backward ? -k : k)) % n + n) % n;
        if (qualifies(sibs[static_cast<std::size_t>(i)]))
            return sibs[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

PartRef moveFocusTab(bool backward) {
    auto from = liveOwner();
    auto to = nextTabStop(from, backward);
    if (to)
        SetAppFocus(to);
    return to;
}

void dropFocusSilently(const XbpIWindow* part) {
    auto& st = focusState();
    auto o = st.owner.lock();
    for (auto p = o; p; p = p->parent()) {
        if (p.get() == part) {
            st.owner.reset();
            st.announced = nullptr;
            return;
        }
    }
    if (st.announced == part)
        st.announced = nullptr;
}

} // namespace rt
