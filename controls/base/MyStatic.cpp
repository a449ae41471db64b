#include "controls/base/MyStatic.h"

#include "runtime/gui/Resources.h"

#include "runtime/core/Text.h"

namespace controls {

rt::Point MyStatic::endXbp() const {
    rt::Point pos = currentPos();
    rt::Size size = currentSize();
    return {pos.x + size.w, pos.y + size.h};
}

bool MyStatic::setCaption(const rt::Value& xCaption) {
    if (!xCaption.empty() && xCaption.isText()) {
        std::string text = rt::StrTran(rt::ConvToOemCP(xCaption.text()), "&", "&&");
        rt::XbpStatic::setCaption(text);
    } else {
        rt::XbpStatic::setCaption(xCaption);
    }
    return true;
}

void MyStatic::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                    std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                    std::optional<bool> visible) {
    rt::XbpStatic::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    activateBlock = rt::Value();
}

void MyStatic::destroy() {
    activateBlock = rt::Value();
    rt::XbpStatic::destroy();
}

void MyStatic::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    setTrackPointer(true);
    rt::XbpStatic::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                          visible.value_or(true));
    rt::Value kept = caption;
    setCaption(kept);
}

void MyStatic::lbUp(const rt::Point&) {
    if (activateBlock.isBlock()) {
        setPointer(rt::Value(), rt::CURSOR_BUSY, 1);
        rt::Value action = activateBlock; // the block may reassign the member
        action.eval({rt::Value(self())});
    }
}

void MyStatic::enter(const rt::Point&) {
    if (!activateBlock.isNil())
        setPointer(rt::Value(), rt::CURSOR_PROGRAM, 1);
}

void MyStatic::leave() {
    if (!activateBlock.isNil())
        setPointer(rt::Value(), rt::CURSOR_ARROW, 1);
}

} // namespace controls
