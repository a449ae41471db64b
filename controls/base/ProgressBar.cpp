#include "controls/base/ProgressBar.h"

#include "services/NumberHelpers.h"

#include <algorithm>
#include <cmath>

using namespace services;

namespace controls {

namespace {

// Bounds compare only as numbers; a bound that is not a number is never
// swapped.
bool greater(const rt::Value& a, const rt::Value& b) {
    return a.isNumber() && b.isNumber() && a.number() > b.number();
}

} // namespace

ProgressBar& ProgressBar::minimum(const rt::Value& n) {
    if (!maximum_.isNil() && greater(n, maximum_)) {
        minimum_ = maximum_;
        maximum_ = n;
    } else {
        minimum_ = n;
    }
    current(minimum_);
    return *this;
}

rt::Value ProgressBar::current(const rt::Value& n) {
    if (n.isNumber()) {
        current_ = n;
        if (minimum_.isNumber() && maximum_.isNumber())
            _current = current_.number();
    }
    return current_;
}

ProgressBar& ProgressBar::maximum(const rt::Value& n) {
    if (!minimum_.isNil() && greater(minimum_, n)) {
        maximum_ = minimum_;
        minimum_ = n;
    } else {
        maximum_ = n;
    }
    current(minimum_);
    return *this;
}

void ProgressBar::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                       std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                       std::optional<bool> visible) {
    MyStatic::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    type = rt::STATIC_RECESSEDBOX;
    std::weak_ptr<rt::Object> weak = weak_from_this();
    setSlot(rt::Cb::Paint, rt::Block([weak](const std::vector<rt::Value>&) -> rt::Value {
                if (auto bar = std::dynamic_pointer_cast<ProgressBar>(weak.lock())) {
                    bar->drawn_.reset();
                    bar->display();
                }
                return {};
            }));
    color = rt::GraMakeRGBColor(8, 8, 250);
    current_ = 0;
    minimum_ = 0;
    maximum_ = 100;
    _current = 0;
}

void ProgressBar::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                         std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                         std::optional<bool> visible) {
    MyStatic::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                     visible.value_or(true));
}

void ProgressBar::destroy() {
    color = rt::Value();
    drawn_.reset();
    MyStatic::destroy();
}

double ProgressBar::fillLength(double extent) const {
    double fraction = 0;
    if (minimum_.isNumber() && maximum_.isNumber())
        fraction = MY_DIVISION(_current - minimum_.number(), maximum_.number() - minimum_.number());
    return std::min(extent * fraction, extent);
}

ProgressBar::Look ProgressBar::look(const rt::Size& inner) const {
    // The pixels of the boxes drawn below, rounded as the surface rounds
    // (nearest pixel, halves up).
    const auto pixel = [](double v) { return std::floor(v + 0.5); };
    Look l;
    l.inner = inner;
    l.horizontal = inner.w > inner.h;
    const double len = fillLength(l.horizontal ? inner.w : inner.h);
    l.emptyFrom = pixel(l.horizontal ? 1 + len : len);
    l.filledTo = pixel(l.horizontal ? std::max(2.0, len - 2) : std::max(2.0, len - 1));
    l.color = color;
    l.captionShown = !caption.empty() && greater(current_, minimum_);
    if (l.captionShown)
        l.caption = caption.text();
    return l;
}

void ProgressBar::displayHoriz(const rt::PresSpaceRef& oPS, const rt::Size& aInner,
                               rt::Array& aAttrArea) {
    const double w = aInner.w, h = aInner.h;
    const double len = fillLength(w);
    aAttrArea[0] = rt::COLOR_GROUND;
    rt::GraSetAttrArea(oPS, aAttrArea);
    rt::GraBox(oPS, {1 + len, 1}, {w, h}, rt::GRA_FILL);
    aAttrArea[0] = color;
    rt::GraSetAttrArea(oPS, aAttrArea);
    rt::GraBox(oPS, {2, 2}, {std::max(2.0, len - 2), h - 1}, rt::GRA_FILL);
}

void ProgressBar::displayVert(const rt::PresSpaceRef& oPS, const rt::Size& aInner,
                              rt::Array& aAttrArea) {
    const double w = aInner.w, h = aInner.h;
    const double len = fillLength(h);
    aAttrArea[0] = rt::COLOR_GROUND;
    rt::GraSetAttrArea(oPS, aAttrArea);
    rt::GraBox(oPS, {1, len}, {w, h}, rt::GRA_FILL);
    aAttrArea[0] = color;
    rt::GraSetAttrArea(oPS, aAttrArea);
    rt::GraBox(oPS, {2, 2}, {w - 1, std::max(2.0, len - 1)}, rt::GRA_FILL);
}

ProgressBar& ProgressBar::display(const rt::Value& nValue) {
    current(nValue);
    const rt::Size size = currentSize();
    const rt::Size inner{size.w - 2, size.h - 2};
    Look now = look(inner);
    // A value that changes no pixel draws nothing; anything else than a
    // number asks for a redraw.
    if (nValue.isNumber() && drawn_ == now)
        return *this;

    rt::Array attrArea(5);
    rt::PresSpaceRef ps = lockPS();
    const bool horizontal = now.horizontal;
    if (horizontal)
        displayHoriz(ps, inner, attrArea);
    else
        displayVert(ps, inner, attrArea);

    if (!caption.empty() && greater(current_, minimum_)) {
        rt::Array attrString(12);
        attrString[5] = horizontal ? rt::Array{1, 0} : rt::Array{0, 1};
        attrString[9] = -1.0;
        attrString[8] = 6;
        attrString[0] = rt::GraMakeRGBColor(250, 8, 8);
        rt::GraSetFont(ps, setFont());
        rt::GraSetAttrString(ps, attrString);
        // The caption member holds the text with every "&" doubled for the
        // static's own display; drawn directly it is shown as the static would.
        rt::GraStringAt(ps, {MY_DIVISION(inner.w, 2), MY_DIVISION(inner.h, 2)}, shownText());
    }
    unlockPS(ps);
    if (ps)
        drawn_ = std::move(now);
    else
        drawn_.reset();
    return *this;
}

bool ProgressBar::setSize(const rt::Size& aNewSize, bool repaint) {
    drawn_.reset();
    rt::Array attrArea(5);
    attrArea[0] = rt::COLOR_GROUND;
    rt::PresSpaceRef ps = lockPS();
    rt::Size size = currentSize();
    rt::GraSetAttrArea(ps, attrArea);
    rt::GraBox(ps, {1, 1}, {size.w - 2, size.h - 2}, rt::GRA_FILL);
    unlockPS(ps);
    return MyStatic::setSize(aNewSize, repaint);
}

} // namespace controls
