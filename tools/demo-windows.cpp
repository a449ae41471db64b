// Shows the window helpers over the programs' main window, for a look at the
// screen: a wait box, the shared tooltip above a push button, an animation,
// the debug window taking numbered lines, and messages in the status line
// that grow longer every two seconds, so that its font shrinks to fit them.
//
//   demo-windows [seconds] [progress]   (default 20; "progress": a progress box)

#include "controls/browse/XbpAnimate.h"
#include "controls/buttons/MyPushButton.h"
#include "controls/entry/MyXbpMLE.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "tools/DemoScreen.h"
#include "windows/BoxWait.h"
#include "windows/DialogWindows.h"
#include "windows/StatusLine.h"
#include "windows/XbpToolTip.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

using namespace windows;
using namespace controls;

namespace {

// Eight frames of a turning wheel, written into `dir`; their paths as the
// programs write them (C: is the host's root).
std::vector<std::string> wheelFrames(const QString& dir) {
    constexpr int kFrames = 8, kSide = 48, kDegreesPerFrame = 360 / kFrames;
    std::vector<std::string> files;
    for (int i = 0; i < kFrames; ++i) {
        QImage img(kSide, kSide, QImage::Format_RGB32);
        img.fill(QColor(212, 208, 200));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kSide / 2.0, kSide / 2.0);
        p.setPen(QPen(QColor(0, 0, 128), 3));
        p.drawEllipse(QPointF(0, 0), kSide / 2.0 - 4, kSide / 2.0 - 4);
        p.rotate(i * kDegreesPerFrame);
        p.drawLine(QPointF(0, 0), QPointF(0, -(kSide / 2.0 - 6)));
        p.end();
        const QString file = dir + QString("/wheel%1.png").arg(i);
        img.save(file);
        files.push_back("C:" + file.toStdString());
    }
    return files;
}

} // namespace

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

    QTemporaryDir frames;
    auto animation = rt::make<XbpAnimate>(area, nullptr, rt::Point{640, 160}, rt::Size{48, 48});
    animation->setFiles(wheelFrames(frames.path()));
    animation->setDelay(12);
    animation->create();
    animation->run();

    rt::JobContext job;
    job.declare("pr_FormDebug");
    auto debug =
        CREATE_DIALOGWIN(nullptr, nullptr, rt::Point{700, 420}, rt::Size{360, 200}, true, "Debug");
    job.set("pr_FormDebug", rt::Value(debug));
    auto lines = rt::make<MyXbpMLE>(debug->drawingArea(), nullptr, rt::Point{0, 0},
                                    debug->drawingArea()->currentSize());
    lines->create();
    lines->setName(1);

    int step = 0;
    QTimer messages;
    QObject::connect(&messages, &QTimer::timeout, [&step] {
        ++step;
        std::string text = "   Copia dell'archivio CLIENTI.DBF in corso";
        for (int i = 0; i < step; ++i)
            text += ", volume " + std::to_string(i + 2) + " di 9";
        MESSAGGIO(text);
        APPENDING_DEBUG("messaggio di " + std::to_string(text.size()) + " caratteri");
    });
    messages.start(2000);

    demo::runFor(seconds);
    messages.stop();
    animation->destroy();
    debug->destroy();
    box->destroy();
    return 0;
}
