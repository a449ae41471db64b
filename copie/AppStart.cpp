#include "copie/AppStart.h"

#include "controls/base/MyDialog.h"
#include "runtime/core/Process.h"
#include "runtime/core/ReasonLine.h"
#include "runtime/core/Settings.h"
#include "runtime/core/StopSignals.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/MessageBoxErrorPresenter.h"
#include "runtime/gui/Operator.h"
#include "runtime/gui/PresParam.h"
#include "runtime/gui/Resources.h"

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace controls;

namespace copie {

void APPSYS(const std::string& title) {
    const rt::Size l_Size{750, 160};
    const rt::PartRef desktop = rt::AppDesktop();
    const rt::Point l_Pos{(desktop->currentSize().w - l_Size.w) / 2,
                          (desktop->currentSize().h - l_Size.h) / 2};

    auto& publics = rt::publics();
    publics.declare("p_RappWin", 1);
    publics.declare("p_FontPushBt", "Arial");
    publics.declare("p_FontScreen", "Courier New");
    publics.declare("p_FontBrowse", "Letter Gothic");
    publics.declare("p_FontMessage", "Tahoma");
    publics.declare("p_ColFGInput", rt::GraMakeRGBColor(0, 1, 32));
    publics.declare("p_ColBGInput", rt::GraMakeRGBColor(247, 193, 13));
    publics.declare("p_ColBGVideo", rt::GraMakeRGBColor(217, 193, 150));
    publics.declare("p_ColFGVideo", rt::GraMakeRGBColor(0, 15, 64));
    publics.declare("p_ColBGDisableInput", rt::GraMakeRGBColor(0, 15, 125));
    publics.declare("p_ColFGDisableInput", rt::GraMakeRGBColor(210, 220, 211));
    publics.declare("p_ColBGMess");
    publics.declare("p_ColFGMess");

    auto window = std::make_shared<MyDialog>();
    window->init(nullptr, nullptr, l_Pos, l_Size, std::nullopt, false);
    window->title = title;
    window->icon = rt::ICON_MAIN;
    window->taskList = true;

    // The control that had the input focus when the window lost the display
    // focus gets it back when the window regains it. Shared by both blocks,
    // which the window owns: the control is held weakly, since it may be the
    // window itself (or one of its children) and must not keep it alive.
    auto l_SaveFocus = std::make_shared<rt::PartWeak>();
    window->setSlot(rt::Cb::KillDisplayFocus,
                    rt::Block([l_SaveFocus](const std::vector<rt::Value>&) {
                        *l_SaveFocus = rt::SetAppFocus();
                        return rt::Value();
                    }));
    window->setSlot(rt::Cb::SetDisplayFocus,
                    rt::Block([l_SaveFocus](const std::vector<rt::Value>&) {
                        const rt::PartRef saved = l_SaveFocus->lock();
                        if (saved && saved->isCreated()) // not destroyed meanwhile
                            rt::SetAppFocus(saved);
                        return rt::Value();
                    }));

    window->create();
    window->drawingArea()->setColorBG(rt::GraMakeRGBColor(217, 193, 150));
    rt::SetAppWindow(window);
    window->show();
    rt::SetAppFocus(window);

    publics.declare("p_MainWindow", rt::Value(window));
    publics.declare("p_MainDrwArea", rt::Value(window->drawingArea()));
}

void APPQUIT() {}

int runVolumeProgram(int argc, char** argv, const std::string& title,
                     const std::function<void()>& main) {
    // Both programs end alike when told to stop, from their first step on.
    const rt::StopSignals stopSignals;
    if (const auto problem = rt::pauseScaleProblem()) {
        rt::tellWhy(*problem);
        return 2;
    }
    rt::ensureOperatorAvailable();
    return rt::runGuiProgram(
        argc, argv,
        [&] {
            rt::installMessageBoxErrorPresenter();
            rt::StartupHooks hooks;
            hooks.appsys = [&] { APPSYS(title); };
            hooks.main = main;
            return rt::runProgram(argc, argv, hooks);
        },
        rt::Headless::onlyScripted);
}

} // namespace copie
