#pragma once
// The callbacks of the GUI parts and the one table that ties each to its
// event code and its virtual method.
//
// Adding a callback: a member of Cb (before Count_), an event code in
// EventCodes.h, the virtual method with its base body in
// XbpIWindowDispatch.cpp (default processing, then runSlot), and one row in
// callbackTable() (Callbacks.cpp). handleEvent, dispatch and the slots need
// no other change.

#include "runtime/core/Value.h"

#include <cstddef>

namespace rt {

class XbpIWindow;

// The callbacks that have a slot; the comment gives the slot's first arguments.
enum class Cb {
    Keyboard,         // (nKey)
    LbDown,           // ({x, y})
    LbUp,             // ({x, y})
    LbClick,          // ({x, y})
    LbDblClick,       // ({x, y})
    RbDown,           // ({x, y})
    RbUp,             // ({x, y})
    RbClick,          // ({x, y})
    Enter,            // ({x, y})
    Leave,            // ()
    Paint,            // ({x1, y1, x2, y2} or NIL)
    Close,            // ()
    SetInputFocus,    // ()
    KillInputFocus,   // ()
    SetDisplayFocus,  // ()
    KillDisplayFocus, // ()
    Activate,         // ()
    Selected,         // (value)
    ItemSelected,     // (value): a list or combo row chosen (Enter, double click)
    ItemMarked,       // ({row, col}): the cursor of a list or browse moved
    HScroll,          // ({position, command}): a horizontal scroll request
    VScroll,          // ({position, command}): a vertical scroll request
    Navigate,         // (code, data): a cursor move asked for by key, mouse or scroll bar
    Wheel,            // ({x, y}, {horizontal, vertical}): the mouse wheel turned
    ReSize,           // (old {w, h}, new {w, h})
    Move,             // (old {x, y}, new {x, y})
    Count_
};

inline constexpr std::size_t kCallbackCount = static_cast<std::size_t>(Cb::Count_);

struct CallbackEntry {
    Cb cb;
    int event; // the EVENT_* code handleEvent maps to the callback
    const char* name;
    // Calls the part's virtual callback method with the event's values.
    void (*call)(XbpIWindow& part, const Value& mp1, const Value& mp2);
};

// The entry of a callback (always found for a member other than Count_).
const CallbackEntry& callbackEntry(Cb cb);
// The entry for an event code; nullptr when no callback answers the event.
const CallbackEntry* callbackForEvent(int nEvent);

} // namespace rt
