#pragma once
// What the demo programs share: the form colours they declare and the loop
// that keeps their window on the screen for a look.

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PresParam.h"

#include <QCoreApplication>
#include <QTimer>

namespace demo {

// The entry colours (dark blue on light yellow) and the screen's colours
// (`videoText` on light grey) the controls read from the PUBLIC settings.
inline void declareFormColours(double videoText) {
    auto& p = rt::publics();
    p.declare("p_ColFGInput", rt::GraMakeRGBColor(0, 0, 128));
    p.declare("p_ColBGInput", rt::GraMakeRGBColor(255, 255, 160));
    p.declare("p_ColFGVideo", videoText);
    p.declare("p_ColBGVideo", rt::GraMakeRGBColor(212, 208, 200));
}

// Runs the event queue and Qt's events for `seconds`, asleep while nothing
// happens (a timer ends the wait; a posted event wakes the loop).
inline void runFor(int seconds) {
    constexpr int kMillisPerSecond = 1000;
    bool done = false;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [&done] { done = true; });
    end.start(seconds * kMillisPerSecond);
    while (!done) {
        rt::processAppEvents();
        if (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    rt::processAppEvents();
}

} // namespace demo
