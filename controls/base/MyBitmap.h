#pragma once
// A static that shows a bitmap file, drawn on a presentation space of its own
// at every paint: clipped to the area to repaint, the inside cleared to light
// grey, the bitmap at its own size or scaled with its aspect ratio kept
// (autoScale), centred wherever it is smaller than the inside.

#include "controls/base/MyStatic.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpBitmap.h"

#include <memory>
#include <optional>

namespace controls {

class MyBitmap : public MyStatic {
    RT_PART_CLASS(MyBitmap, MyStatic)

public:
    // true: scale to the inside keeping the aspect ratio; false: own size.
    // Unset counts as false.
    std::optional<bool> autoScale;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    // Repaints the control limited to aClip (the whole control when empty).
    // Answers false when no bitmap is loaded, else the bitmap's draw result.
    bool draw(std::optional<rt::Rect> aClip = std::nullopt);
    // Loads a bitmap file and repaints; a failure empties the view. Answers
    // true on success.
    bool loadFile(const std::string& cFile);

protected:
    std::shared_ptr<rt::XbpBitmap> o_Bmp;
    rt::PresSpaceRef o_PS;
    bool lIsEmpty = true;
};

} // namespace controls
