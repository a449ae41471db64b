#include "runtime/gui/GuiProgram.h"

#include "runtime/core/ReasonLine.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/InputFilter.h"
#include "runtime/gui/PlatformChoice.h"
#include "runtime/gui/PrivateRuntimeDir.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/QtTranslation.h"
#include "runtime/gui/WindowSystem.h"
#include "runtime/gui/XServerProbe.h"

#include <QApplication>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

static void initVaultResources() {
    Q_INIT_RESOURCE(vault);
}

namespace rt {

namespace {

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

// Makes the application on `choice`'s platform. The platform is handed to
// the GUI library through QT_QPA_PLATFORM while the application is made, then
// the variable is put back as it was: programs this one starts make their own
// choice.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv,
                                              const PlatformChoice& choice) {
    ensurePrivateRuntimeDir();
    if (choice.platform.empty())
        return std::make_unique<QApplication>(argc, argv);
    setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    auto app = std::make_unique<QApplication>(argc, argv);
    unsetenv("QT_QPA_PLATFORM");
    return app;
}

void refuse(const std::string& why) {
    rt::tellWhy(why);
}

// Destroys the remaining windows while the QApplication still exists.
void destroyTopLevels() {
    for (const auto& c : AppDesktop()->childList())
        c->destroy();
}

} // namespace

void ensureGuiApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "vault";
        static char* argv[] = {name, nullptr};
        // Never refused; lives for the rest of the process.
        makeApplication(argc, argv,
                        choosePlatform(platformInputs(Headless::allowed), xServerAnswers))
            .release();
    }
    installFilter();
}

int runGuiProgram(int& argc, char** argv, const std::function<int()>& run, Headless headless) {
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        const PlatformChoice choice = choosePlatform(platformInputs(headless), xServerAnswers);
        if (choice.refusal) {
            refuse(*choice.refusal);
            return 2;
        }
        app = makeApplication(argc, argv, choice);
        if (choice.refusalWithoutX && QGuiApplication::platformName() != "xcb") {
            refuse(*choice.refusalWithoutX);
            return 2;
        }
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
