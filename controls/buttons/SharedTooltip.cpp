#include "controls/buttons/SharedTooltip.h"

#include "runtime/core/Settings.h"

namespace controls {

std::shared_ptr<SharedTooltip> sharedTooltip() {
    return std::dynamic_pointer_cast<SharedTooltip>(rt::publics().get("p_XbpTooltip").object());
}

} // namespace controls
