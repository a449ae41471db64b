#pragma once
// The input focus, owned by the runtime (the Qt focus follows it).
//
// SetAppFocus(x): nothing when x already has the focus; otherwise the old
// owner gets killInputFocus (during which SetAppFocus() already answers x),
// then x gets setInputFocus unless the focus moved again meanwhile.
// Synchronous and re-entrant. A refused change (the losing part takes the
// focus back inside killInputFocus) gives x no callback at all. A part that
// is not created (never, or destroyed) cannot take the focus: a runtime
// error, and the focus stays where it is.
//
// Tab rounds. A part may refuse the focus that Tab gave it by sending Tab on
// at once (an entry field whose pre-block answers false). Tab moves that
// follow each other that way, with nothing else dispatched in between, form
// a round; when a round comes back to a part it already passed without any
// part keeping the focus, it ends and the focus stays where the round began.

#include "runtime/gui/XbpIWindow.h"

namespace rt {

// Answers the previous owner (nullptr when none). x nullptr clears the focus
// (the old owner gets killInputFocus).
PartRef SetAppFocus(const PartRef& x);
// The current owner (nullptr when none or destroyed).
PartRef SetAppFocus();

// Tab traversal from the focus owner over its siblings in childList() order,
// wrapping: the next (backward: previous) created sibling with tabStop that
// is visible and enabled. Answers the part that got the focus, or nullptr.
PartRef moveFocusTab(bool backward);
// The same from `from` (the part a Tab key was dispatched to).
PartRef moveFocusTabFrom(const PartRef& from, bool backward);
// The part Tab would reach from `from`, without moving the focus.
PartRef nextTabStop(const PartRef& from, bool backward);

// Puts Qt's focus on the focus owner's widget (its control, through the
// focus proxy) unless a popup is open. The runtime calls it whenever the
// focus changes, after each drain of the queue and when Qt moved its focus.
void restoreQtFocus();

// Drops the focus without callbacks when it lies in `part` or below (destroy).
void dropFocusSilently(const XbpIWindow* part);

// When the focus lies in `part` or below, the part that takes it over once
// `part` is destroyed: the next tab stop after `part` in its form (its
// parent), else the form itself unless that is the desktop. nullptr when the
// focus lies elsewhere or nothing can take it.
PartRef focusHeir(const PartRef& part);
// Gives the heir the focus after the destroy, unless the focus went
// somewhere meanwhile or the heir can no longer take it.
void passFocusTo(const PartRef& heir);

} // namespace rt
