#pragma once
// The application's event queue: a FIFO of {event, mp1, mp2, target}.
// PostAppEvent appends and runs nothing; NextAppEvent peeks; AppEvent takes
// (processing Qt input meanwhile, which the layer's event filter translates
// into queued events). dispatchAppEvent delivers one event: a live target
// gets handleEvent; a destroyed target drops it; an event without a target
// goes to the application's default handling (Tab / Shift+Tab move the focus
// from the focused part, a key with a SetAppEvent block runs it, anything
// else is dropped) and never to the focused part.

#include "runtime/core/Value.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/XbpIWindow.h"

#include <cstddef>
#include <memory>

namespace rt {

struct NativeInput;

struct AppEventRecord {
    int nEvent = 0;
    Value mp1;
    Value mp2;
    PartWeak target; // empty: no target
    bool hasTarget = false;
    bool toFocusOwner = false; // typed input: the focus owner when dispatched
    std::shared_ptr<const NativeInput> native = nullptr; // the Qt input it came from, if any
};

// Appends; answers true. A nullptr target means "no target".
bool PostAppEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {},
                  const PartRef& target = nullptr);

// Appends an event for `target` unless one of the same code for the same
// target is still waiting (a notice that may be given many times and needs
// handling once); answers whether it appended. Safe from a worker thread.
bool PostAppEventOnce(int nEvent, const PartRef& target);

// The code of the first waiting event without taking it; 0 when empty.
// Events of destroyed targets at the head are dropped first.
int NextAppEvent(Value* mp1 = nullptr, Value* mp2 = nullptr, PartRef* target = nullptr);

// Takes the first event. Waits for input up to nTimeout hundredths of a
// second (0: until an event arrives; negative: does not wait) while Qt input
// is gathered. Answers 0 on time-out. Events of destroyed targets are dropped.
int AppEvent(Value& mp1, Value& mp2, PartRef& target, int nTimeout = 0);

// Delivers one event as described above.
void dispatchAppEvent(int nEvent, const Value& mp1, const Value& mp2, const PartRef& target,
                      bool hasTarget);

// Delivers one queued record: to the target it has now (see NativeInput.h),
// with its Qt input at hand for the part's base callbacks.
void dispatchAppEvent(const AppEventRecord& r);
// Appends a record (the layer's input filter).
void appendAppEvent(AppEventRecord r);

// Gathers pending Qt input and dispatches every queued event (tests, modal
// waits). Answers the number of events dispatched.
std::size_t processAppEvents();

// Drops every waiting event.
void clearAppEvents();
std::size_t pendingAppEvents();

// Key block for an untargeted key: SetAppEvent(nKey, block) answers the old
// block (NIL when none); a NIL block removes it. The block gets (nKey, NIL, NIL).
Value SetAppEvent(int nKey, const Value& block);
Value SetAppEvent(int nKey); // query

// The application window (settable); answers the old one.
PartRef SetAppWindow(const PartRef& window);
PartRef AppWindow();

// The desktop part: the screen, its size the screen size. It lives for the
// rest of the process, and so do the windows on it that are never destroyed.
PartRef AppDesktop();

} // namespace rt
