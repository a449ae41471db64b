#include "windows/XbpToolTip.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "services/TextHelpers.h"
#include "windows/FontNames.h"
#include "windows/ToolTipPlacement.h"

#include <QWidget>

using namespace rt;
using namespace services;
using namespace controls;

namespace windows {

namespace {

constexpr double kTooltipPoints = 8;
constexpr int kTooltipOptions = 5;

std::string textOf(const PartRef& ctl) {
    return ctl && ctl->tooltipText.isText() ? ctl->tooltipText.text() : std::string();
}

} // namespace

void XbpToolTip::create(PartRef, PartRef owner, std::optional<Point>, std::optional<Size>,
                        std::optional<PresParams>, std::optional<bool>) {
    const Value face = publics().get("p_FontMessage");
    const PresParams pp{
        {PP_FOREGROUND, publics().get("p_ColFGMess")},
        {PP_BACKGROUND, publics().get("p_ColBGMess")},
        {PP_FONT, CREA_CAR(kTooltipPoints, MASTER_CHAR(face.isText() ? face.text() : ""), false)}};
    type = STATIC_TEXT;
    options = kTooltipOptions;
    caption = "";
    XbpStatic::create(AppDesktop(), owner, Point{0, 0}, Size{0, 0}, pp, false);
}

QWidget* XbpToolTip::makeWidget(QWidget* parentWidget) {
    QWidget* w = XbpStatic::makeWidget(parentWidget);
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void XbpToolTip::setTooltipText(const PartRef& ctl, const Point& mousePos) {
    if (AllTrim(textOf(ctl)).empty())
        return;
    posTooltip(ctl, mousePos);
    show();
}

void XbpToolTip::posTooltip(const PartRef& ctl, const Point& mousePos) {
    if (!partGiven(ctl, "posTooltip"))
        return;
    const std::string text = textOf(ctl);
    const Size dim = CHECK_DIM_CAR(self(), setFontCompoundName(), text);
    setSize({dim.w + 1, dim.h + 1});
    const PartRef parent = ctl->parent();
    const double parentW = parent ? parent->currentSize().w : 0;
    setPos(tooltipPos(CALCOLATEABSOLUTEPOSITION(ctl), ctl->currentPos(), ctl->currentSize(),
                      mousePos.x, currentSize().w, parentW));
    // The text is shown as given: a tooltip marks no key.
    setPlainCaption(ConvToOemCP(text));
}

bool XbpToolTip::show() {
    toFront();
    return XbpStatic::show();
}

bool XbpToolTip::hasMethod(const std::string& method) const {
    const std::string m = Lower(method);
    return m == "settooltiptext" || m == "hide" || XbpStatic::hasMethod(method);
}

Value XbpToolTip::send(const std::string& method, const std::vector<Value>& args) {
    const std::string m = Lower(method);
    if (m == "settooltiptext") {
        const auto ctl = args.empty() ? nullptr : args[0].as<XbpIWindow>();
        const auto pos = args.size() > 1 ? pointFrom(args[1]) : std::nullopt;
        if (ctl)
            setTooltipText(ctl, pos.value_or(Point{}));
        return {};
    }
    if (m == "hide")
        return hide();
    return XbpStatic::send(method, args);
}

} // namespace windows
