#pragma once
// The colour sets that the library's controls apply when they take or lose
// the focus or are disabled, and the fix-up of a box's disabled background.
// Each set is built afresh from the PUBLIC colours at every call, so a changed
// colour takes effect at the next application.

#include "runtime/gui/PresParam.h"
#include "runtime/gui/XbpIWindow.h"

namespace controls {

// {2, p_ColFGInput}, {4, p_ColBGInput}, {10, p_ColFGInput}, {12, p_ColBGVideo}
rt::PresParams presParamFocus();
// {2, p_ColFGDisableInput}, {4, p_ColBGDisableInput}, {10, p_ColFGDisableInput},
// {12, p_ColBGDisableInput}
rt::PresParams presParamDisabled();
// {2, p_ColFGVideo}, {4, p_ColBGVideo}, {10, p_ColFGVideo}, {12, p_ColBGVideo}
rt::PresParams presParamVideo();

// The control's current parameters with the first disabled-background pair
// (id 12) replaced by {12, p_ColBGVideo}; without such a pair one is
// appended. The result is not applied.
rt::PresParams CHECK_PRESPARAM(const rt::XbpIWindow& oXbp);

} // namespace controls
