#include "tests/support/Application.h"

#include "runtime/gui/GuiProgram.h"
#include "tests/support/OpenFileCheck.h"

#include <QApplication>

namespace testutil {

QApplication& application() {
    if (QCoreApplication::instance() == nullptr)
        keepOpenForProcess([] { rt::ensureGuiApplication(); });
    else
        rt::ensureGuiApplication();
    return *qApp;
}

} // namespace testutil
