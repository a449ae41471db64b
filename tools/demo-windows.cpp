// Shows the window helpers over the programs' main window, for a look at the
// screen: a wait box, a message in the status line and the shared tooltip
// above a push button.
//
//   demo-windows [seconds] [progress]   (default 20; "progress": a progress box)

#include "controls/buttons/MyPushButton.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "tools/DemoScreen.h"
#include "windows/BoxWait.h"
#include "windows/StatusLine.h"
#include "windows/XbpToolTip.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const bool progress = argc > 2 && std::string(argv[2]) == "progress";
    rt::ensureGuiApplication();
    copie::APPSYS("Copie di sicurezza archivi");
    const auto area = rt::publics().get("p_MainDrwArea").as<rt::XbpIWindow>();
    copie::CREATE_XBP(area);

    auto tip = std::make_shared<XbpToolTip>();
    tip->create(nullptr, area);
    rt::publics().declare("p_XbpTooltip", rt::Value(tip));
    auto button = rt::make<MyPushButton>(area, nullptr, rt::Point{640, 100}, rt::Size{100, 24});
    button->caption = "Salva";
    button->tooltipText = "Salva i dati sul disco";
    button->create();

    MESSAGGIO("   Copia dell'archivio CLIENTI.DBF in corso");
    BoxWaitOptions o;
    o.rows = 1;
    if (progress)
        o.max = 100;
    auto box = CREATE_BOXWAIT("Copia in corso", o);
    if (progress)
        REFRESH_BOXWAIT(box, 40);
    box->show();
    tip->setTooltipText(button, {10, 5});

    demo::runFor(seconds);
    box->destroy();
    return 0;
}
