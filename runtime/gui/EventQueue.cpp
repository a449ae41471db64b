#include "runtime/gui/EventQueue.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/DeferredPaint.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/XbpDesktop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <QThread>

#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {

namespace {

struct QueueState {
    std::mutex lock; // the queue only: workers post, the GUI thread does the rest
    std::deque<AppEventRecord> queue;
    std::map<int, Value> keyBlocks;
    PartWeak appWindow;
};

QueueState& qs() {
    static QueueState s;
    return s;
}

bool deadTarget(const AppEventRecord& r) {
    if (!r.hasTarget || r.toFocusOwner)
        return false;
    auto t = r.target.lock();
    return !t || !t->isCreated();
}

// The target a record has now, without side effects.
PartRef inputTargetPeek(const AppEventRecord& r) {
    return r.toFocusOwner ? SetAppFocus() : r.target.lock();
}

// The first record, events of destroyed targets at the head dropped first;
// nullopt when the queue is empty. take: removes it.
std::optional<AppEventRecord> head(bool take) {
    auto& st = qs();
    std::vector<AppEventRecord> dropped; // destroyed outside the lock: a destructor may post
    std::lock_guard<std::mutex> hold(st.lock);
    auto& q = st.queue;
    while (!q.empty() && deadTarget(q.front())) {
        dropped.push_back(std::move(q.front()));
        q.pop_front();
    }
    if (q.empty())
        return std::nullopt;
    if (!take)
        return q.front();
    AppEventRecord r = std::move(q.front());
    q.pop_front();
    return r;
}

// Lets Qt process its events, then brings back an exception a slot raised
// inside Qt and runs the paint callbacks Qt asked for.
void letQtRun(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    rethrowFromQt();
    runPendingPaints();
}

// A worker's event: wake the GUI thread waiting in AppEvent. The event
// dispatcher's wake-up is safe from any thread and hands nothing over.
void wakeGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread()))
        d->wakeUp();
}

} // namespace

void appendAppEvent(AppEventRecord r) {
    auto& st = qs();
    {
        std::lock_guard<std::mutex> hold(st.lock);
        st.queue.push_back(std::move(r));
    }
    wakeGuiThread();
}

bool PostAppEventOnce(int nEvent, const PartRef& target) {
    auto& st = qs();
    {
        std::lock_guard<std::mutex> hold(st.lock);
        for (const AppEventRecord& r : st.queue) {
            // Compared by owner, so that no reference is taken here.
            const bool same = !r.target.owner_before(target) && !target.owner_before(r.target);
            if (r.nEvent == nEvent && r.hasTarget && !r.toFocusOwner && same)
                return false;
        }
        AppEventRecord r;
        r.nEvent = nEvent;
        r.target = target;
        r.hasTarget = target != nullptr;
        st.queue.push_back(std::move(r));
    }
    wakeGuiThread();
    return true;
}

bool PostAppEvent(int nEvent, const Value& mp1, const Value& mp2, const PartRef& target) {
    AppEventRecord r;
    r.nEvent = nEvent;
    r.mp1 = mp1;
    r.mp2 = mp2;
    r.target = target;
    r.hasTarget = target != nullptr;
    appendAppEvent(std::move(r));
    return true;
}

int NextAppEvent(Value* mp1, Value* mp2, PartRef* target) {
    const auto first = head(false);
    if (!first)
        return 0;
    const AppEventRecord& r = *first;
    if (mp1)
        *mp1 = r.mp1;
    if (mp2)
        *mp2 = r.mp2;
    if (target)
        *target = inputTargetPeek(r);
    return r.nEvent;
}

int AppEvent(Value& mp1, Value& mp2, PartRef& target, int nTimeout) {
    ensureGuiApplication();
    auto take = [&]() -> int {
        auto first = head(true);
        if (!first)
            return 0;
        const AppEventRecord& r = *first;
        mp1 = r.mp1;
        mp2 = r.mp2;
        target = inputTarget(r);
        noteTakenInput(target, r.native);
        return r.nEvent;
    };
    if (int n = take())
        return n;
    letQtRun(QEventLoop::AllEvents);
    if (int n = take())
        return n;
    if (nTimeout < 0) {
        mp1 = {};
        mp2 = {};
        target = nullptr;
        return 0;
    }
    // The time-out counts on the runtime's monotonic clock (injectable); the
    // timer only wakes the wait when the time left has passed.
    const double deadline = monotonicSeconds() + nTimeout / 100.0;
    QTimer wake;
    wake.setSingleShot(true);
    for (;;) {
        if (nTimeout > 0) {
            const double left = deadline - monotonicSeconds();
            if (!(left > 0))
                break;
            wake.start(toInt(std::ceil(left * 1000)));
        }
        letQtRun(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (int n = take())
            return n;
    }
    mp1 = {};
    mp2 = {};
    target = nullptr;
    return 0;
}

void dispatchAppEvent(int nEvent, const Value& mp1, const Value& mp2, const PartRef& target,
                      bool hasTarget) {
    if (hasTarget) {
        if (target && target->isCreated())
            target->handleEvent(nEvent, mp1, mp2);
        return;
    }
    if (nEvent != EVENT_KEYBOARD)
        return;
    const int key = toInt(mp1.number());
    if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
        moveFocusTab(key == KEY_SHIFT_TAB);
        return;
    }
    auto it = qs().keyBlocks.find(key);
    if (it != qs().keyBlocks.end() && it->second.isBlock()) {
        const Value block = it->second;
        block.eval({key, Value(), Value()});
    }
}

void dispatchAppEvent(const AppEventRecord& r) {
    if (!r.toFocusOwner && !r.native) {
        dispatchAppEvent(r.nEvent, r.mp1, r.mp2, r.target.lock(), r.hasTarget);
        return;
    }
    PartRef target = inputTarget(r);
    if (!target) {
        // Typed input with no focus owner: the application's default handling.
        if (r.nEvent == EVENT_KEYBOARD)
            dispatchAppEvent(r.nEvent, r.mp1, r.mp2, nullptr, false);
        return;
    }
    NativeInputScope scope(target.get(), r.native);
    dispatchAppEvent(r.nEvent, r.mp1, r.mp2, target, true);
}

std::size_t processAppEvents() {
    ensureGuiApplication();
    letQtRun(QEventLoop::AllEvents);
    std::size_t n = 0;
    // Events posted while dispatching are processed too; a bound stops a
    // handler that re-posts forever.
    for (std::size_t guard = 0; guard < 100000; ++guard) {
        auto r = head(true);
        if (!r)
            break;
        dispatchAppEvent(*r);
        ++n;
    }
    restoreQtFocus();
    return n;
}

void clearAppEvents() {
    std::deque<AppEventRecord> gone; // destroyed outside the lock
    std::lock_guard<std::mutex> hold(qs().lock);
    gone.swap(qs().queue);
}
std::size_t pendingAppEvents() {
    std::lock_guard<std::mutex> hold(qs().lock);
    return qs().queue.size();
}

Value SetAppEvent(int nKey, const Value& block) {
    auto& m = qs().keyBlocks;
    Value old;
    if (auto it = m.find(nKey); it != m.end())
        old = it->second;
    if (block.isNil())
        m.erase(nKey);
    else
        m[nKey] = block;
    return old;
}

Value SetAppEvent(int nKey) {
    auto& m = qs().keyBlocks;
    auto it = m.find(nKey);
    return it == m.end() ? Value() : it->second;
}

PartRef SetAppWindow(const PartRef& window) {
    PartRef old = AppWindow();
    qs().appWindow = window;
    return old;
}

PartRef AppWindow() {
    auto w = qs().appWindow.lock();
    return w ? w : AppDesktop();
}

PartRef AppDesktop() {
    // Never destroyed, like the application ensureGuiApplication makes: the
    // windows still open when the program ends are not torn down after main
    // returns, while Qt's own globals are already going (GuiProgram.h).
    static const auto* desktop = new std::shared_ptr<XbpDesktop>(std::make_shared<XbpDesktop>());
    if (!(*desktop)->isCreated())
        (*desktop)->create();
    return *desktop;
}

} // namespace rt
