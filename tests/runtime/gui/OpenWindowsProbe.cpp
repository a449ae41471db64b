// A tiny program for the exit tests: it makes the application the way tests
// and tools do (ensureGuiApplication, not runGuiProgram), opens a window
// whose entry field has the focus and returns from main with the window open.
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpSLE.h"

int main() {
    rt::ensureGuiApplication();
    auto window =
        rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{100, 100}, rt::Size{300, 200});
    window->create();
    auto field =
        rt::make<rt::XbpSLE>(window->drawingArea(), nullptr, rt::Point{10, 10}, rt::Size{120, 24});
    field->setData(rt::Value("Rossi"));
    field->create();
    rt::SetAppFocus(field);
    return 0;
}
