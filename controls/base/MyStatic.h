#pragma once
// The library's static: a text, icon or bitmap static whose text captions are
// converted to the screen code page with every "&" doubled (so it shows
// literally), with an optional action that changes the mouse pointer over the
// static and, when it is a block, runs on a left-button release.

#include "runtime/core/Value.h"
#include "runtime/gui/XbpStatic.h"

#include <optional>

namespace controls {

class MyStatic : public rt::XbpStatic {
    RT_PART_CLASS(MyStatic, rt::XbpStatic)

public:
    // The static's action (the member `activate`). NIL: a plain static. Any
    // other value: the pointer changes while the mouse is over the static. A
    // block: also evaluated with the static as its only argument when the left
    // button is released over it. Read afresh by every callback.
    rt::Value activateBlock;

    // The static's top right corner in its parent's coordinates, from the
    // actual position and size.
    rt::Point endXbp() const;

    // A non-empty text is converted to the screen code page and every "&"
    // doubled; any other value goes to the base unchanged. Answers true.
    bool setCaption(const rt::Value& xCaption) override;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void destroy() override;
    // Visible unless `visible` is false; pointer tracking is on before the
    // native window exists; the caption assigned before is sent through the
    // (virtual) setCaption.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;

    // Pointer id 3 and the action block on a release; the program's cursor
    // 999 on entering and id 0 on leaving an active static. None of them
    // passes the event to the base; the slot still runs after them.
    void lbUp(const rt::Point& pos) override;
    void enter(const rt::Point& pos) override;
    void leave() override;
};

} // namespace controls
