#pragma once
// The library's dialog windows: titled, with the application icon, coloured
// as the screens are, optionally application-modal.

#include "controls/base/MyDialog.h"
#include "runtime/core/Value.h"
#include "runtime/gui/XbpIWindow.h"

#include <memory>
#include <optional>
#include <string>

namespace windows {

// parent nullptr: the desktop; owner nullptr: p_MainDrwArea. A title that is
// empty or blanks only gives a window without a title bar. Modal windows take
// the modal state again each time they get the display focus. Before it
// returns, every event waiting in the queue is handled.
std::shared_ptr<controls::MyDialog>
CREATE_DIALOGWIN(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                 std::optional<rt::Point> pos = std::nullopt,
                 std::optional<rt::Size> size = std::nullopt,
                 std::optional<bool> visible = std::nullopt, const std::string& title = {},
                 bool modal = false, bool canMin = true, bool canMax = true);

} // namespace windows
