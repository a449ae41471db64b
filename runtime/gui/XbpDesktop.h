#pragma once
// The desktop: the root part, as large as the screen. AppDesktop() answers it.

#include "runtime/gui/XbpIWindow.h"

namespace rt {

class XbpDesktop : public XbpIWindow {
    RT_PART_CLASS(XbpDesktop, XbpIWindow)

public:
    XbpDesktop() { root_ = true; }
    Size currentSize() const override; // the primary screen's size
    Point currentPos() const override { return {0, 0}; }
    bool isVisible() const override { return true; }
    bool setPos(const Point&, bool = true) override { return false; }
    bool setSize(const Size&, bool = true) override { return false; }
    bool setPosAndSize(const Point&, const Size&, bool = true) override { return false; }
};

} // namespace rt
