// Shows a dialog with the library's combo boxes (types 1, 2 and 3 with their
// lists dropped down, and the combo box with its own drop-down window open),
// a list box and a spin button with caption labels, for a few seconds, for a
// look at the screen.
//
//   demo-lists [seconds] [above]   (default 20; "above": the lower combo box
//                                   with its own drop-down opens, above itself)

#include "runtime/gui/GuiProgram.h"
#include "tools/DemoScreen.h"
#include "tools/ListsDemoForm.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    rt::ensureGuiApplication();
    const demo::ListsForm form = demo::buildListsForm();
    const bool above = argc > 2 && std::string(argv[2]) == "above";
    form.dialog->show();
    demo::openListsOf(form, above ? form.above : form.below);
    demo::runFor(seconds);
    demo::destroyListsForm(form);
    return 0;
}
