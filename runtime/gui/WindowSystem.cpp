#include "runtime/gui/WindowSystem.h"

#include "runtime/core/Process.h"
#include "runtime/gui/PartWidget.h"
#include "runtime/gui/QtBoundary.h"

#include <QCoreApplication>

namespace rt {

void flushWindowSystem() {
    if (!QCoreApplication::instance() || PartWidget::blitOnlyPainting())
        return;
    PartWidget::BlitOnlyScope scope;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    rethrowFromQt();
}

void installWindowSystemPauseHook() {
    setPauseHook(flushWindowSystem);
}

} // namespace rt
