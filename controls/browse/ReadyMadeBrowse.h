#pragma once
// What the array browse and the table browse share: their default
// presentation parameters and switches, and installing a source's
// navigation blocks into the browse part.

#include "controls/browse/MyBrowse.h"
#include "runtime/gui/BrowseSource.h"

#include <optional>

namespace controls {

// The six presentation parameters both ready-made browses default to.
rt::PresParams defaultBrowsePresParams();

// init's defaults: hidden, the default presentation parameters, no soft
// tracking, no column sizing by the mouse, a tab stop, no lock button.
void readyMadeInitDefaults(MyBrowse& b, std::optional<rt::PresParams>& pp,
                           std::optional<bool>& visible);

// create's defaults, its own whatever init was given: hidden and the default
// presentation parameters.
void readyMadeCreateDefaults(std::optional<rt::PresParams>& pp, std::optional<bool>& visible);

// The navigation blocks of the source, each evaluated with its argument and
// the browse; goPosBlock only when the source has one.
void installNavigationBlocks(rt::XbpBrowse& b, const rt::BrowseSource& s);

} // namespace controls
