#pragma once
// The entry hook of the combo box and the spin button: a block, or each block
// of an array (its length read again before each element: a block may change
// the shared array), evaluated with the part until one answers false.

#include "runtime/core/Value.h"
#include "runtime/gui/XbpIWindow.h"

namespace controls {

// False when the hook (or one block of it) answers the logical false; any
// other answer, or no hook, lets the part be entered.
bool entryHookAllows(const rt::Value& preBlock, const rt::PartRef& part);

} // namespace controls
