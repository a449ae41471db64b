#include "controls/base/StaticSetting.h"

#include "runtime/core/Text.h"
#include "runtime/gui/PresSpace.h"

namespace controls {

void staticSetting::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                           std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                           std::optional<bool> visible) {
    const rt::Value kept = caption;
    autoSize = true;
    caption = std::string();
    options = 9;
    MyStatic::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                     visible.value_or(true));
    setCaption(kept);
}

bool staticSetting::setCaption(const rt::Value& xCaption) {
    rt::PresSpaceRef ps = lockPS();
    // Only texts are measured; any other value keeps the size.
    if (!xCaption.empty() && xCaption.isText()) {
        const std::vector<rt::Point> box =
            rt::GraQueryTextBox(ps, rt::StrTran(xCaption.text(), "&", "&&"));
        if (box.size() >= 3) {
            const double width = box[2].x - box[0].x + 4;
            const double height = box[0].y - box[1].y + 2;
            setSize({width, height});
        }
    }
    unlockPS(ps);
    return MyStatic::setCaption(xCaption);
}

} // namespace controls
