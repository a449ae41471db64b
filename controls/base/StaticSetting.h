#pragma once
// The caption label beside a check box, radio button or 3-state box: a static
// with options 9 and autoSize that resizes itself to the measured extent of
// every new caption (growing right and upward from its bottom left corner).

#include "controls/base/MyStatic.h"

namespace controls {

class staticSetting : public MyStatic {
    RT_PART_CLASS(staticSetting, MyStatic)

public:
    // Keeps the caption assigned before, creates the label blank (so the size
    // given stays) and then sets the kept caption through setCaption.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;

    // A non-empty text resizes the label to its text box (with every "&"
    // doubled, in the label's font) plus 4 in width and 2 in height; an empty
    // value keeps the size. Then the caption is shown. Answers true.
    bool setCaption(const rt::Value& xCaption) override;
};

} // namespace controls
