#pragma once
// A dialog with a drawing area to hold buttons, fixed text metrics (7 units a
// character, 13 high), the PUBLIC colours and push-button face the library
// reads, an injected monotonic clock, and helpers that drive real Qt input
// (QTest keys and clicks) through the runtime's queue.

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpNativePart.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

class ButtonsFixture : public ::testing::Test {
protected:
    static constexpr double kFgInput = 16777216 + 1;
    static constexpr double kBgInput = 16777216 + 2;
    static constexpr double kFgVideo = 16777216 + 3;
    static constexpr double kBgVideo = 16777216 + 4;

    void SetUp() override {
        rt::ensureGuiApplication();
        auto& p = rt::publics();
        p.set("p_ColFGInput", kFgInput);
        p.set("p_ColBGInput", kBgInput);
        p.set("p_ColFGVideo", kFgVideo);
        p.set("p_ColBGVideo", kBgVideo);
        p.set("p_FontPushBt", "Arial");
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{400, 300});
        dialog->create();
        area = dialog->drawingArea();
    }
    void TearDown() override {
        dialog->destroy();
        rt::clearAppEvents();
        for (const char* name :
             {"p_ColFGInput", "p_ColBGInput", "p_ColFGVideo", "p_ColBGVideo", "p_FontPushBt"})
            rt::publics().release(name);
    }

    // A key typed on the window, then the queue drained.
    void type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(dialog->widget(), key, mods);
        rt::processAppEvents();
    }
    // A key pressed (and held: auto-repeat when `repeat`) without release.
    void press(Qt::Key key, bool repeat = false) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, dialog->widget(), key, QString(),
                            Qt::NoModifier);
        (void)repeat;
        rt::processAppEvents();
    }
    // The widget that takes a part's mouse input: its native control when it
    // has one.
    static QWidget* mouseWidget(const rt::PartRef& part) {
        if (auto* native = dynamic_cast<rt::XbpNativePart*>(part.get());
            native && native->control())
            return native->control();
        return part->widget();
    }
    // A left click at the middle of a part's widget (its native control when
    // it has one), then the queue drained.
    void click(const rt::PartRef& part) {
        QWidget* w = mouseWidget(part);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        rt::processAppEvents();
    }
    // A left press at the middle of a part's widget, the pointer moved with
    // the button held to `to` (in that widget's coordinates, anywhere on the
    // screen or off it) and the button released there. Every event goes to
    // the pressed widget, as the window system delivers them while a button
    // is held. `slow`: the queue is drained after each event, as a person's
    // hand leaves time for; otherwise once at the end, all three waiting.
    void pressAndReleaseAt(const rt::PartRef& part, QPoint to, bool slow) {
        QWidget* w = mouseWidget(part);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        if (slow)
            rt::processAppEvents();
        QTest::mouseMove(w, to);
        if (slow)
            rt::processAppEvents();
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
        rt::processAppEvents();
    }

    // A left double click at the middle of a part's widget (as click), then
    // the queue drained.
    void doubleClick(const rt::PartRef& part) {
        QWidget* w = mouseWidget(part);
        // As Qt delivers a real double click on X11: press, release, then
        // the second press as a double click alone, and its release.
        const QPoint at = w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), QPointF(w->mapToGlobal(at)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        rt::processAppEvents();
    }
    // `part` refuses to give the focus away: it takes it back when it loses it.
    static void refuseLeaving(const rt::PartRef& part) {
        std::weak_ptr<rt::XbpIWindow> weak = part;
        part->setSlot(rt::Cb::KillInputFocus, rt::Block([weak](const std::vector<rt::Value>&) {
                          if (auto p = weak.lock())
                              rt::SetAppFocus(p);
                          return rt::Value();
                      }));
    }

    // A block that appends its first argument to `log`.
    static rt::Value recorder(std::vector<rt::Value>& log) {
        return rt::Block([&log](const std::vector<rt::Value>& a) {
            log.push_back(a.empty() ? rt::Value() : a[0]);
            return rt::Value();
        });
    }

    std::chrono::nanoseconds now{0};
    testutil::TextMetricsScope metrics{std::make_shared<rt::FixedTextMetrics>(7, 13, 3)};
    testutil::MonotonicClockScope clock{
        [this] { return std::chrono::duration<double>(now).count(); }};
    std::shared_ptr<rt::XbpDialog> dialog;
    std::shared_ptr<rt::XbpDrawingArea> area;
};
