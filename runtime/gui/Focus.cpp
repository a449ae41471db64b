#include "runtime/gui/Focus.h"

#include "runtime/gui/PartImpl.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {

namespace {

// The Tab moves of the current round (see Focus.h).
struct TabRound {
    PartWeak origin;              // where the round began
    std::vector<PartWeak> passed; // the parts the round gave the focus to
    bool backward = false;
};

struct FocusState {
    PartWeak owner;
    const XbpIWindow* announced = nullptr; // got setInputFocus and no killInputFocus since
    PartWeak entered;                      // the part that got setInputFocus last
    std::uint64_t enteredAt = 0;           // dispatchesBegun() when its setInputFocus began
    PartWeak tabbedTo;                     // the part the latest Tab move gave the focus to
    TabRound round;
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

bool within(const PartRef& p, const XbpIWindow* part) {
    for (auto q = p; q; q = q->parent())
        if (q.get() == part)
            return true;
    return false;
}

// `from` got the focus from the latest Tab move and sends Tab on from inside
// its entry, or right after it with nothing dispatched in between.
bool refusedTab(const PartRef& from, bool backward) {
    const auto& st = focusState();
    return st.round.backward == backward && st.tabbedTo.lock() == from &&
           st.entered.lock() == from && dispatchesBegun() == st.enteredAt;
}

bool passedInRound(const PartRef& p) {
    const auto& passed = focusState().round.passed;
    return std::any_of(passed.begin(), passed.end(),
                       [&p](const PartWeak& w) { return w.lock() == p; });
}

} // namespace

PartRef SetAppFocus() {
    return liveOwner();
}

PartRef SetAppFocus(const PartRef& x) {
    auto& st = focusState();
    if (x && !x->isCreated()) {
        x->refuseNotCreated("SetAppFocus");
        return liveOwner();
    }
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
        st.entered = x;
        st.enteredAt = dispatchesBegun() + 1; // the entry is the next dispatch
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
    return moveFocusTabFrom(liveOwner(), backward);
}

PartRef moveFocusTabFrom(const PartRef& from, bool backward) {
    auto& st = focusState();
    if (!from)
        return nullptr;
    if (!refusedTab(from, backward))
        st.round = TabRound{from, {}, backward};
    auto to = nextTabStop(from, backward);
    if (to && passedInRound(to)) {
        // A whole round and no part kept the focus: it goes back to where the
        // round began, and stays there when that part sends Tab on again.
        to = st.round.origin.lock();
        if (to == from || (to && !to->isCreated()))
            to = nullptr;
    } else if (to) {
        st.round.passed.push_back(to);
    }
    st.tabbedTo = to;
    if (to)
        SetAppFocus(to);
    return to;
}

void dropFocusSilently(const XbpIWindow* part) {
    auto& st = focusState();
    if (within(st.owner.lock(), part)) {
        st.owner.reset();
        st.announced = nullptr;
        return;
    }
    if (st.announced == part)
        st.announced = nullptr;
}

PartRef focusHeir(const PartRef& part) {
    if (!part || !within(liveOwner(), part.get()))
        return nullptr;
    if (auto next = nextTabStop(part, false))
        return next;
    auto form = part->parent();
    return form && !form->isRoot() && form->isCreated() ? form : nullptr;
}

void passFocusTo(const PartRef& heir) {
    if (!liveOwner() && heir->isCreated())
        SetAppFocus(heir);
}

} // namespace rt
