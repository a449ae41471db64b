// Shows a dialog with each of the library's buttons, enabled and disabled,
// and a check group and a radio group above them (one item of each disabled),
// the first check box focused, for a few seconds, for a look at the screen.
//
//   demo-buttons [seconds]   (default 20)

#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "tools/ButtonsDemoForm.h"
#include "tools/DemoCommandLine.h"
#include "tools/DemoScreen.h"

int main(int argc, char** argv) {
    const auto run = demo::demoCommandLine(argc, argv, "demo-buttons");
    if (!run)
        return demo::kDemoUsageExit;
    rt::ensureGuiApplication();
    const demo::ButtonsForm form = demo::buildButtonsForm();
    form.dialog->show();
    rt::SetAppFocus(form.focused);
    demo::runFor(run->seconds);
    form.dialog->destroy();
    return 0;
}
