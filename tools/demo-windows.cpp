// Shows the window helpers over the programs' main window, for a look at the
// screen: a wait box, the shared tooltip above a push button, an animation,
// the debug window (below the main window) taking numbered lines, and
// messages in the status line that grow longer every two seconds, so that its
// font shrinks to fit them.
//
//   demo-windows [seconds] [progress]   (default 20; "progress": a progress box)

#include "runtime/core/Settings.h"
#include "runtime/gui/GuiProgram.h"
#include "tools/DemoCommandLine.h"
#include "tools/DemoScreen.h"
#include "tools/WindowsDemoForm.h"
#include "windows/StatusLine.h"

#include <QTimer>

#include <string>

int main(int argc, char** argv) {
    const auto run = demo::demoCommandLine(argc, argv, "demo-windows", "progress");
    if (!run)
        return demo::kDemoUsageExit;
    rt::ensureGuiApplication();
    rt::JobContext job;
    job.declare("pr_FormDebug");
    demo::WindowsForm form = demo::buildWindowsForm(run->word);

    int step = 0;
    QTimer messages;
    QObject::connect(&messages, &QTimer::timeout, [&step] {
        ++step;
        std::string text = "   Copia dell'archivio CLIENTI.DBF in corso";
        for (int i = 0; i < step; ++i)
            text += ", volume " + std::to_string(i + 2) + " di 9";
        windows::MESSAGGIO(text);
        windows::APPENDING_DEBUG("messaggio di " + std::to_string(text.size()) + " caratteri");
    });
    messages.start(2000);

    demo::runFor(run->seconds);
    messages.stop();
    demo::destroyWindowsForm(form);
    return 0;
}
