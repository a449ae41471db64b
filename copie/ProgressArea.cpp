#include "copie/ProgressArea.h"

#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "runtime/core/Process.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"

using namespace controls;

namespace copie {

namespace {

constexpr double kMargin = 3;
constexpr double kHeight = 20 * 1.5;

double lineWidth(const rt::Size& area) {
    return area.w - 2 * kMargin;
}

// Makes the bar and the caption line as wide as the area's width asks.
void fitWidth(const rt::XbpIWindow& area, const std::weak_ptr<ProgressBar>& bar,
              const std::weak_ptr<MyStatic>& caption) {
    const double width = lineWidth(area.currentSize());
    for (const auto& line : {std::shared_ptr<MyStatic>(bar.lock()), caption.lock()})
        if (line && line->isCreated() && line->currentSize().w != width)
            line->setSize(rt::Size{width, kHeight});
}

// The window manager frames the main window once it is shown (while the
// progress area is being built, or later), and the frame makes the drawing
// area narrower: the bar and the caption line follow its width, so that they
// keep the margin on both sides. A slot the area had before still runs first.
void followWidth(const rt::PartRef& parent, const std::weak_ptr<ProgressBar>& bar,
                 const std::weak_ptr<MyStatic>& caption) {
    const rt::Value previous = parent->slot(rt::Cb::ReSize);
    // Held weakly: the area owns its slot.
    const std::weak_ptr<rt::XbpIWindow> area = parent;
    parent->setSlot(rt::Cb::ReSize,
                    rt::Block([previous, area, bar, caption](const std::vector<rt::Value>& args) {
                        if (previous.isBlock())
                            previous.eval(args);
                        if (const auto self = area.lock())
                            fitWidth(*self, bar, caption);
                        return rt::Value();
                    }));
}

} // namespace

void CREATE_XBP(const rt::PartRef& parent) {
    auto bar = std::make_shared<ProgressBar>();
    auto caption = std::make_shared<MyStatic>();
    followWidth(parent, bar, caption);
    const double width = lineWidth(parent->currentSize());

    bar->init();
    bar->minimum(0);
    bar->setName(kProgressBarName);
    bar->create(parent, nullptr, rt::Point{kMargin, 20}, rt::Size{width, kHeight}, std::nullopt,
                true);

    caption->init();
    caption->options = 4;
    caption->setName(kCaptionLineName);
    caption->setFontCompoundName("11.Arial");
    caption->create(parent, nullptr, rt::Point{kMargin, bar->endXbp().y + 10},
                    rt::Size{width, kHeight}, std::nullopt, true);
    // Creating them lets window-system events through: the frame may have
    // come meanwhile.
    fitWidth(*parent, bar, caption);
}

rt::PartRef applicationDrawingArea() {
    const rt::PartRef app = rt::AppWindow();
    if (const auto dialog = std::dynamic_pointer_cast<rt::XbpDialog>(app))
        return dialog->drawingArea();
    return app;
}

bool CHECKING_PATHDELIM(const std::string& path) {
    return !path.empty() && path.back() == '\\';
}

void EXIT_PROGRAM() {
    rt::setErrorLevel(2);
    rt::Quit();
}

std::shared_ptr<ProgressBar> progressBarOf(const rt::PartRef& area) {
    return area ? std::dynamic_pointer_cast<ProgressBar>(area->childFromName(kProgressBarName))
                : nullptr;
}

std::shared_ptr<MyStatic> captionLineOf(const rt::PartRef& area) {
    return area ? std::dynamic_pointer_cast<MyStatic>(area->childFromName(kCaptionLineName))
                : nullptr;
}

} // namespace copie
