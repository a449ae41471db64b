#pragma once
// The form of demo-windows: the window helpers over the programs' main
// window (a wait box, the shared tooltip above a push button, an animation)
// and the debug window below it. Built apart from the demo's main so that a
// test can build it too.

#include "controls/base/MyDialog.h"
#include "controls/browse/XbpAnimate.h"
#include "controls/buttons/MyPushButton.h"
#include "windows/XbpToolTip.h"

#include <QTemporaryDir>

#include <memory>

namespace demo {

struct WindowsForm {
    std::shared_ptr<controls::MyDialog> mainWindow, waitBox, debug;
    std::shared_ptr<windows::XbpToolTip> tooltip;
    std::shared_ptr<controls::MyPushButton> button;
    std::shared_ptr<controls::XbpAnimate> animation;
    std::unique_ptr<QTemporaryDir> frames; // the animation's pictures
};

// Starts the programs' main window (APPSYS) with its progress area, then
// builds the rest; `progress`: a wait box with a progress bar instead of a
// message. The animation runs; the tooltip shows. The caller's job context
// declares pr_FormDebug, which gets the debug window.
WindowsForm buildWindowsForm(bool progress);

// Stops the animation and destroys the windows.
void destroyWindowsForm(WindowsForm& form);

} // namespace demo
