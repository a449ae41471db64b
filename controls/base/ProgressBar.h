#pragma once
// A self-drawn progress bar: a filled box in proportion to the current value
// inside a range, horizontal when the bar is wider than high and vertical
// otherwise, with an optional caption over it. display() draws at once into
// the bar's retained surface, so the bar moves during a job that runs no event
// loop; one call costs one lock, two attribute settings and two boxes (plus
// the text while a caption is shown). A call that would put down exactly the
// pixels already there (a job advancing by less than a pixel) draws nothing;
// a paint, a resize or a display without a number draws in full again.

#include "controls/base/MyStatic.h"
#include "runtime/gui/PresSpace.h"

#include <optional>
#include <string>

namespace controls {

class ProgressBar : public MyStatic {
    RT_PART_CLASS(ProgressBar, MyStatic)

public:
    // Colour of the filled part (a colour number; NIL after destroy).
    rt::Value color;

    // The range and the current value. Assigning a bound keeps minimum <=
    // maximum by swapping and puts the current value back to the minimum;
    // assigning the current value takes numbers only.
    rt::Value minimum() const { return minimum_; }
    rt::Value current() const { return current_; }
    rt::Value maximum() const { return maximum_; }
    ProgressBar& minimum(const rt::Value& n);
    rt::Value current(const rt::Value& n); // answers the current value
    ProgressBar& maximum(const rt::Value& n);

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

    // Clears the inner area at the present size, then resizes.
    bool setSize(const rt::Size& aNewSize, bool repaint = true) override;

    // A number becomes the current value; then the bar (and its caption while
    // the current value is above the minimum) is drawn. Anything else only
    // redraws.
    ProgressBar& display(const rt::Value& nValue = {});

protected:
    // The value the filled part is drawn from.
    double _current = 0;

    void displayHoriz(const rt::PresSpaceRef& oPS, const rt::Size& aInner, rt::Array& aAttrArea);
    void displayVert(const rt::PresSpaceRef& oPS, const rt::Size& aInner, rt::Array& aAttrArea);

private:
    rt::Value minimum_ = 0;
    rt::Value current_ = 0;
    rt::Value maximum_ = 100;

    // What one display puts down: equal looks mean equal pixels.
    struct Look {
        rt::Size inner;
        bool horizontal = true;
        double emptyFrom = 0; // first pixel of the unfilled box along the bar
        double filledTo = 0;  // last pixel of the filled box along the bar
        rt::Value color;
        bool captionShown = false;
        std::string caption;
        bool operator==(const Look&) const = default;
    };
    // The look last drawn; none when the surface may have changed under it.
    std::optional<Look> drawn_;

    // Fill length along an extent of `extent` units.
    double fillLength(double extent) const;
    Look look(const rt::Size& inner) const;
};

} // namespace controls
