#pragma once
// What the array browse and the table browse share: their default
// presentation parameters and switches, and installing a source's
// navigation blocks into the browse part.

#include "runtime/gui/BrowseSource.h"
#include "runtime/gui/XbpBrowse.h"

#include <optional>

// The six presentation parameters both ready-made browses default to.
rt::PresParams defaultBrowsePresParams();

// init's defaults: hidden, the default presentation parameters, no soft
// tracking, no column sizing by the mouse, a tab stop.
void readyMadeInitDefaults(rt::XbpBrowse& b, std::optional<rt::PresParams>& pp,
                           std::optional<bool>& visible);

// The navigation blocks of the source, each evaluated with its argument and
// the browse; goPosBlock only when the source has one.
void installNavigationBlocks(rt::XbpBrowse& b, const rt::BrowseSource& s);
