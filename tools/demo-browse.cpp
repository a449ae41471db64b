// Shows, for a few seconds and for a look at the screen, an array browse
// with a frozen column, an editing column (typing appends to the text, Esc
// brings the first text back), a check column (Enter or Space toggles it), a
// radio column (Enter or Space chooses the row), a cell hint, both scroll
// bars and the lock button below it (locked: those keys do nothing), and
// beside it a table browse over a work area, sized to its columns.
//
//   demo-browse [seconds]   (default 20)

#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "tools/BrowseDemoForm.h"
#include "tools/DemoCommandLine.h"
#include "tools/DemoScreen.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const auto run = demo::demoCommandLine(argc, argv, "demo-browse");
    if (!run)
        return demo::kDemoUsageExit;
    rt::ensureGuiApplication();
    const demo::BrowseForm form = demo::buildBrowseForm();
    form.dialog->show();
    rt::SetAppFocus(form.rows);
    demo::runFor(run->seconds);
    if (std::getenv("DEMO_BROWSE_DEBUG") && form.rows->xbpHint) {
        const auto p = form.rows->xbpHint->currentPos();
        const auto z = form.rows->xbpHint->currentSize();
        std::fprintf(stderr, "hint %g,%g %gx%g visible %d; hScroll %d %d\n", p.x, p.y, z.w, z.h,
                     int(form.rows->xbpHint->isVisible()), int(form.rows->hScroll),
                     int(form.customers->hScroll));
    }
    demo::destroyBrowseForm(form);
    return 0;
}
