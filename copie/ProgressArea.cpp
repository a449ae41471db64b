#include "copie/ProgressArea.h"

#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "runtime/core/Process.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"

using namespace controls;

namespace copie {

void CREATE_XBP(const rt::PartRef& parent) {
    constexpr double kMargin = 3;
    constexpr double kHeight = 20 * 1.5;
    const double width = parent->currentSize().w - 2 * kMargin;

    auto bar = std::make_shared<ProgressBar>();
    bar->init();
    bar->minimum(0);
    bar->setName(kProgressBarName);
    bar->create(parent, nullptr, rt::Point{kMargin, 20}, rt::Size{width, kHeight}, std::nullopt,
                true);

    auto caption = std::make_shared<MyStatic>();
    caption->init();
    caption->options = 4;
    caption->setName(kCaptionLineName);
    caption->setFontCompoundName("11.Arial");
    caption->create(parent, nullptr, rt::Point{kMargin, bar->endXbp().y + 10},
                    rt::Size{width, kHeight}, std::nullopt, true);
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
