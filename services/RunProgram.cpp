#include "services/RunProgram.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Process.h"
#include "runtime/gui/MessageBox.h"
#include "runtime/platform/SpawnProgram.h"

namespace services {

namespace {

const rt::Value& element(const rt::Value& command, std::size_t i) {
    if (!command.isArray() || i >= command.array().size()) {
        rt::RuntimeError e(rt::EG_BOUND, "Array access", 0, "CHECK_RUNPROGRAM");
        rt::raiseError(e);
        throw e;
    }
    return command.array()[i];
}

} // namespace

bool CHECK_RUNPROGRAM(const rt::Value& command) {
    bool started = true;
    {
        rt::ErrorBlockGuard guard(rt::breakOnError());
        rt::Sleep(100);
        started = rt::protectedSequence([&] {
            rt::RunShell(element(command, 0), element(command, 1), element(command, 2),
                         element(command, 3));
        });
    }
    // The box comes once the application's own error block is back, so that
    // an error of the box itself is handled the way the application chose.
    if (!started)
        rt::ConfirmBox(nullptr, "Errore nel lancio dell'applicazione.", "Errore nell'applicazione",
                       rt::MB_OK, rt::MB_ICONWARNING);
    return started;
}

} // namespace services
