// Shows a dialog with the library's combo boxes (types 1, 2 and 3 with their
// lists dropped down, and the combo box with its own drop-down window open),
// a list box and a spin button with caption labels, for a few seconds, for a
// look at the screen.
//
//   demo-lists [seconds] [above]   (default 20; "above": the lower combo box
//                                   with its own drop-down opens, above itself)

#include "runtime/gui/GuiProgram.h"
#include "tools/DemoCommandLine.h"
#include "tools/DemoScreen.h"
#include "tools/ListsDemoForm.h"

int main(int argc, char** argv) {
    const auto run = demo::demoCommandLine(argc, argv, "demo-lists", "above");
    if (!run)
        return demo::kDemoUsageExit;
    rt::ensureGuiApplication();
    const demo::ListsForm form = demo::buildListsForm();
    form.dialog->show();
    demo::openListsOf(form, run->word ? form.above : form.below);
    demo::runFor(run->seconds);
    demo::destroyListsForm(form);
    return 0;
}
