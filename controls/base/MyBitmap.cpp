#include "controls/base/MyBitmap.h"

#include "services/NumberHelpers.h"

using namespace services;

namespace controls {

void MyBitmap::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                    std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                    std::optional<bool> visible) {
    MyStatic::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    type = rt::STATIC_RAISEDBOX;
    lIsEmpty = true;
    activateBlock = rt::Value();
    o_PS = std::make_shared<rt::XbpPresSpace>();
    o_Bmp = std::make_shared<rt::XbpBitmap>();
}

void MyBitmap::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    MyStatic::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                     visible.value_or(true));
    o_PS->create(self());
    o_Bmp->create(o_PS);
    rt::Array area(5);
    area[0] = rt::GraMakeRGBColor(223, 223, 223);
    o_PS->setAttrArea(area);
    std::weak_ptr<rt::Object> weak = weak_from_this();
    setSlot(rt::Cb::Paint, rt::Block([weak](const std::vector<rt::Value>& args) -> rt::Value {
                if (auto view = std::dynamic_pointer_cast<MyBitmap>(weak.lock()))
                    view->draw(args.empty() ? std::nullopt : rt::rectFrom(args[0]));
                return {};
            }));
}

void MyBitmap::destroy() {
    if (o_Bmp)
        o_Bmp->destroy();
    if (o_PS)
        o_PS->destroy();
    o_Bmp.reset();
    o_PS.reset();
    activateBlock = rt::Value();
    autoScale.reset();
    lIsEmpty = true;
    MyStatic::destroy();
}

bool MyBitmap::draw(std::optional<rt::Rect> aClip) {
    if (!o_PS || !o_Bmp)
        return false; // destroyed
    const rt::Size size = currentSize();
    const double w = size.w, h = size.h;
    const rt::Rect clip = aClip.value_or(rt::Rect{1, 1, w - 1, h - 1});

    rt::GraPathBegin(o_PS);
    rt::GraBox(o_PS, {clip.x1 - 1, clip.y1 - 1}, {clip.x2 + 1, clip.y2 + 1}, rt::GRA_OUTLINE);
    rt::GraPathEnd(o_PS);
    rt::GraPathClip(o_PS, true);

    rt::GraBox(o_PS, {1, 1}, {w - 2, h - 2}, rt::GRA_FILL);
    if (lIsEmpty)
        return false;

    const double xSize = o_Bmp->xSize(), ySize = o_Bmp->ySize();
    const rt::Rect source{0, 0, xSize, ySize};
    rt::Rect target{1, 1, w - 2, h - 2};
    if (autoScale.value_or(false)) {
        const double ratio = MY_DIVISION(xSize, ySize);
        if (ratio > 1)
            target.y2 = MY_DIVISION(target.x2, ratio);
        else
            target.x2 = target.y2 * ratio;
    } else {
        target.x2 = xSize;
        target.y2 = ySize;
    }
    if (target.x2 < w - 2) {
        const double offset = MY_DIVISION((w - 2) - target.x2, 2);
        target.x1 += offset;
        target.x2 += offset;
    }
    if (target.y2 < h - 2) {
        const double offset = MY_DIVISION((h - 2) - target.y2, 2);
        target.y1 += offset;
        target.y2 += offset;
    }
    const bool drawn = o_Bmp->draw(o_PS, target, source, rt::Value(), 3);
    rt::GraPathClip(o_PS, false);
    return drawn;
}

bool MyBitmap::loadFile(const std::string& cFile) {
    const bool loaded = o_Bmp && o_Bmp->loadFile(cFile);
    lIsEmpty = !loaded;
    draw();
    return loaded;
}

} // namespace controls
