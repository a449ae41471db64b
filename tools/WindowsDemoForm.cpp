#include "tools/WindowsDemoForm.h"

#include "controls/entry/MyXbpMLE.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "runtime/core/Settings.h"
#include "windows/BoxWait.h"
#include "windows/DialogWindows.h"
#include "windows/StatusLine.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

using namespace windows;
using namespace controls;

namespace demo {

namespace {

// The programs' main window is 160 high: over its progress area there is no
// room for a wait box. The demo's is taller, so that the wait box, the button
// and the animation stand above the status line, side by side.
constexpr rt::Size kMainSize{750, 300};
// Right of the wait box (which is centred), above the status line.
constexpr rt::Point kButtonPos{620, 110};
constexpr rt::Size kButtonSize{100, 24};
constexpr rt::Point kAnimationPos{646, 170};
constexpr double kWheelSide = 48;
// The debug window stands this far below the main window (room for the
// window manager's frames).
constexpr rt::Size kDebugSize{360, 160};
constexpr double kDebugGap = 40;

// Eight frames of a turning wheel, written into `dir`; their paths as the
// programs write them (C: is the host's root).
std::vector<std::string> wheelFrames(const QString& dir) {
    constexpr int kFrames = 8, kSide = static_cast<int>(kWheelSide);
    constexpr int kDegreesPerFrame = 360 / kFrames;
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

// The main window made taller, still centred on the desktop.
void enlargeMainWindow(const std::shared_ptr<MyDialog>& main) {
    const rt::Size old = main->currentSize();
    const rt::Point pos = main->currentPos();
    main->setPosAndSize({pos.x, pos.y - (kMainSize.h - old.h) / 2}, kMainSize);
}

// The debug window below the main window, its numbered lines filling its
// drawing area also once the window manager's frame has made it smaller.
std::shared_ptr<MyDialog> debugWindow(const std::shared_ptr<MyDialog>& main) {
    const rt::Point at{main->currentPos().x, main->currentPos().y - kDebugGap - kDebugSize.h};
    auto debug = CREATE_DIALOGWIN(nullptr, nullptr, at, kDebugSize, true, "Debug");
    rt::JobContext::set("pr_FormDebug", rt::Value(debug));
    auto lines = rt::make<MyXbpMLE>(debug->drawingArea(), nullptr, rt::Point{0, 0},
                                    debug->drawingArea()->currentSize());
    lines->create();
    lines->setName(1);
    std::weak_ptr<MyDialog> weakDebug = debug;
    std::weak_ptr<MyXbpMLE> weakLines = lines;
    debug->setSlot(rt::Cb::ReSize, rt::Block([weakDebug, weakLines](const std::vector<rt::Value>&) {
                       const auto d = weakDebug.lock();
                       const auto l = weakLines.lock();
                       if (d && l && l->isCreated())
                           l->setPosAndSize({0, 0}, d->drawingArea()->currentSize());
                       return rt::Value();
                   }));
    return debug;
}

} // namespace

WindowsForm buildWindowsForm(bool progress) {
    WindowsForm form;
    copie::APPSYS("Copie di sicurezza archivi");
    form.mainWindow = rt::publics().get("p_MainWindow").as<MyDialog>();
    enlargeMainWindow(form.mainWindow);
    const auto area = rt::publics().get("p_MainDrwArea").as<rt::XbpIWindow>();
    copie::CREATE_XBP(area);

    form.tooltip = std::make_shared<XbpToolTip>();
    form.tooltip->create(nullptr, area);
    rt::publics().declare("p_XbpTooltip", rt::Value(form.tooltip));
    form.button = rt::make<MyPushButton>(area, nullptr, kButtonPos, kButtonSize);
    form.button->caption = "Salva";
    form.button->tooltipText = "Salva i dati sul disco";
    form.button->create();

    MESSAGGIO("   Copia dell'archivio CLIENTI.DBF in corso");
    BoxWaitOptions o;
    o.rows = 1;
    if (progress)
        o.max = 100;
    form.waitBox = CREATE_BOXWAIT("Copia in corso", o);
    if (progress)
        REFRESH_BOXWAIT(form.waitBox, 40);
    form.waitBox->show();
    form.tooltip->setTooltipText(form.button, {10, 5});

    form.frames = std::make_unique<QTemporaryDir>();
    form.animation =
        rt::make<XbpAnimate>(area, nullptr, kAnimationPos, rt::Size{kWheelSide, kWheelSide});
    form.animation->setFiles(wheelFrames(form.frames->path()));
    form.animation->setDelay(12);
    form.animation->create();
    form.animation->run();

    form.debug = debugWindow(form.mainWindow);
    return form;
}

void destroyWindowsForm(WindowsForm& form) {
    form.animation->destroy();
    form.debug->destroy();
    form.waitBox->destroy();
    form.tooltip->destroy();
    form.mainWindow->destroy();
}

} // namespace demo
