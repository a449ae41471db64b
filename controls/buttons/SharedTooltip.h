#pragma once
// What the controls ask of the one shared tooltip that the application keeps
// in the PUBLIC setting p_XbpTooltip: show a control's tooltipText just above
// it, and hide. The application declares the setting and stores the tooltip
// object in it, or leaves it NIL for no tooltips; a setting that was never
// declared counts as NIL.
//
// The tooltip class derives from a runtime static and from this interface; as
// the static's own hide() has the same signature, the class answers this
// hide() with the static's (`bool hide() override { return XbpStatic::hide(); }`).

#include "runtime/gui/Geometry.h"
#include "runtime/gui/XbpIWindow.h"

#include <memory>

namespace controls {

class SharedTooltip {
public:
    virtual ~SharedTooltip() = default;
    // Shows oXbp's tooltipText just above oXbp, aPos being the pointer
    // position inside oXbp; an empty text leaves the tooltip as it is.
    virtual void setTooltipText(const rt::PartRef& oXbp, const rt::Point& aPos) = 0;
    // Hides the tooltip's window.
    virtual bool hide() = 0;
};

// The tooltip held by p_XbpTooltip; nullptr when the setting is NIL, was
// never declared, or holds something that is not a tooltip.
std::shared_ptr<SharedTooltip> sharedTooltip();

} // namespace controls
