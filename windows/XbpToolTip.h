#pragma once
// The shared tooltip (p_XbpTooltip): a frameless static on the desktop that
// never takes the focus, shown just above a control with the control's
// tooltipText. The buttons find it through the SharedTooltip interface; other
// controls reach it by late-bound sends: "setTooltipText" (control, {x, y})
// and "hide".

#include "controls/buttons/SharedTooltip.h"
#include "runtime/gui/XbpStatic.h"

namespace windows {

class XbpToolTip : public rt::XbpStatic, public controls::SharedTooltip {
    RT_PART_CLASS(XbpToolTip, rt::XbpStatic)

public:
    // Hidden on the desktop, owned by `owner`, in the message colours and an
    // 8-point p_FontMessage; every other argument is ignored.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;

    // Shows the control's tooltipText (nothing when NIL or blanks only) with
    // mousePos the pointer's position in the control.
    void setTooltipText(const rt::PartRef& ctl, const rt::Point& mousePos) override;
    // Sizes the tooltip to the text, places it and sets the caption.
    void posTooltip(const rt::PartRef& ctl, const rt::Point& mousePos);
    bool show() override; // brought to the front first
    bool hide() override { return XbpStatic::hide(); }

    bool hasMethod(const std::string& method) const override;
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override;

protected:
    QWidget* makeWidget(QWidget* parentWidget) override;
};

} // namespace windows
