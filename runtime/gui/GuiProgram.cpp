#include "runtime/gui/GuiProgram.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/InputFilter.h"
#include "runtime/gui/PrivateRuntimeDir.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/QtTranslation.h"
#include "runtime/gui/WindowSystem.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

static void initVaultResources() {
    Q_INIT_RESOURCE(vault);
}

namespace rt {

namespace {

NoDisplayHook& noDisplayHook() {
    static NoDisplayHook h;
    return h;
}

// Once the application exists: the program's resources, the input filter,
// Qt's texts in Italian and the pauses that keep the windows painted.
void installFilter() {
    static bool done = false;
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    initVaultResources();
    QCoreApplication::instance()->installEventFilter(new InputFilter(QCoreApplication::instance()));
    installQtTranslation();
    installWindowSystemPauseHook();
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Destroys the remaining windows while the QApplication still exists.
void destroyTopLevels() {
    for (const auto& c : AppDesktop()->childList())
        c->destroy();
}

} // namespace

void setNoDisplayHook(NoDisplayHook hook) {
    noDisplayHook() = std::move(hook);
}

bool hasDisplay() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM");
}

void ensureGuiApplication() {
    if (!QCoreApplication::instance()) {
        if (!hasDisplay())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ensurePrivateRuntimeDir();
        static int argc = 1;
        static char name[] = "vault";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives for the rest of the process
    }
    installFilter();
}

int runGuiProgram(int& argc, char** argv, const std::function<int()>& run) {
    if (!hasDisplay() && noDisplayHook()) {
        const int code = noDisplayHook()();
        if (code >= 0)
            return code;
    }
    if (!hasDisplay())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        ensurePrivateRuntimeDir();
        app = std::make_unique<QApplication>(argc, argv);
    }
    installFilter();
    int code = 0;
    try {
        code = run();
        // An exit or error raised inside Qt after the program's last wait
        // still decides how it ends.
        rethrowFromQt();
    } catch (...) {
        destroyTopLevels();
        throw;
    }
    destroyTopLevels();
    return code;
}

} // namespace rt
