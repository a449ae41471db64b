// Paint callbacks run outside Qt's paint handler: a paint slot may move,
// resize and show parts, a part that invalidates itself from its paint slot
// does not keep the runtime busy, and a part is painted again after its
// callback only when the callback drew.

#include "runtime/gui/DeferredPaint.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/WindowSystem.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpMLE.h"
#include "runtime/gui/XbpSLE.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/runtime/gui/PaintCounter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace rt;

namespace {

class DeferredPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{300, 200});
        dlg->create();
        area = dlg->drawingArea();
        processAppEvents(); // the first exposure
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
    }
    Block counting(int& n, std::function<void()> also = nullptr) {
        return [&n, also](const std::vector<Value>&) {
            ++n;
            if (also)
                also();
            return Value();
        };
    }
    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpDrawingArea> area;
};

TEST_F(DeferredPaintTest, ManyInvalidationsGiveOneCallbackAfterThePaintEvent) {
    int paints = 0;
    area->setSlot(Cb::Paint, counting(paints));
    for (int i = 0; i < 5; ++i)
        area->invalidateRect(Rect{double(i), 0, double(i + 10), 10});
    area->widget()->repaint(); // Qt's paint handler runs now, the callback later
    EXPECT_EQ(paints, 0);
    processAppEvents();
    EXPECT_EQ(paints, 1);
}

TEST_F(DeferredPaintTest, ARepaintDuringAFlushGetsItsCallbackAfterIt) {
    int paints = 0;
    area->setSlot(Cb::Paint, counting(paints));
    area->invalidateRect();
    flushWindowSystem(); // what a caption change does: the repaint happens here
    EXPECT_EQ(paints, 0);
    processAppEvents();
    EXPECT_EQ(paints, 1);
}

TEST_F(DeferredPaintTest, PaintSlotMayResizeMoveAndShowASibling) {
    auto sib = make<XbpStatic>(area, nullptr, Point{10, 10}, Size{20, 20});
    sib->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, false);
    area->setSlot(Cb::Paint, Block([&sib](const std::vector<Value>&) {
                      sib->setPosAndSize({40, 50}, {80, 30});
                      sib->show();
                      return Value();
                  }));
    area->widget()->repaint();
    processAppEvents();
    EXPECT_EQ(sib->currentSize(), (Size{80, 30}));
    EXPECT_TRUE(sib->widget()->isVisible());
    EXPECT_EQ(sib->widget()->geometry(), QRect(40, 200 - 50 - 30, 80, 30));
}

TEST_F(DeferredPaintTest, SelfInvalidationNeverKeepsTheRuntimeBusy) {
    // One part re-invalidates only when its state changes (idempotent
    // hilite); the other on every paint. Both let processAppEvents return.
    bool lit = false;
    int calm = 0;
    int restless = 0;
    auto a = make<XbpStatic>(area, nullptr, Point{0, 0}, Size{30, 30});
    auto b = make<XbpStatic>(area, nullptr, Point{50, 0}, Size{30, 30});
    a->create();
    b->create();
    processAppEvents();
    a->setSlot(Cb::Paint, counting(calm, [&] {
                   if (!lit) {
                       lit = true;
                       a->invalidateRect();
                   }
               }));
    b->setSlot(Cb::Paint, counting(restless, [&] { b->invalidateRect(); }));
    a->invalidateRect();
    b->invalidateRect();
    for (int i = 0; i < 4; ++i)
        processAppEvents();
    EXPECT_EQ(calm, 2);
    EXPECT_GE(restless, 1);
    EXPECT_LE(restless, 8); // at most a couple a turn, never a tight loop
}

// Qt's paint that asked for the callback showed the part: a callback that
// draws nothing adds no second paint.
TEST_F(DeferredPaintTest, ACallbackThatDrawsNothingAddsNoPaint) {
    int callbacks = 0;
    area->setSlot(Cb::Paint, counting(callbacks));
    PaintCounter counter;
    area->widget()->installEventFilter(&counter);
    area->invalidateRect();
    processAppEvents();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(counter.paints, 1);
}

// What a callback draws is on the screen as soon as the runtime is back
// from it.
TEST_F(DeferredPaintTest, WhatTheCallbackDrawsIsOnTheScreenAfterIt) {
    area->setSlot(Cb::Paint, Block([this](const std::vector<Value>&) {
                      auto ps = area->lockPS();
                      Array fill(5);
                      fill[0] = GraMakeRGBColor(255, 0, 0);
                      GraSetAttrArea(ps, fill);
                      GraBox(ps, {0, 0}, {20, 20}, GRA_FILL);
                      area->unlockPS(ps);
                      return Value();
                  }));
    area->invalidateRect();
    processAppEvents();
    QWidget* w = area->widget();
    const QPoint at = w->mapToGlobal(QPoint(5, w->height() - 5)); // (5, 5) from the bottom left
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(QColor(screen.pixel(at)), QColor(255, 0, 0));
}

// A typed key repaints the edit's control once: the part around it draws
// nothing on its paint callback.
TEST_F(DeferredPaintTest, ATypedKeyPaintsTheEditOnce) {
    struct FlashTimeScope { // no caret blinking while the test runs
        int old = QApplication::cursorFlashTime();
        FlashTimeScope() { QApplication::setCursorFlashTime(0); }
        ~FlashTimeScope() { QApplication::setCursorFlashTime(old); }
    } noBlinking;
    struct Case {
        const char* what;
        std::shared_ptr<EditPart> edit;
    };
    const std::vector<Case> cases = {
        {"single line", make<XbpSLE>(area, nullptr, Point{10, 10}, Size{200, 24})},
        {"multi-line", make<XbpMLE>(area, nullptr, Point{10, 50}, Size{200, 100})},
    };
    const std::string wide(80, 'a');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit->bufferLength = 0; // no limit
        c.edit->create();
        c.edit->setData(Value(wide)); // wider than the edit: typing resizes its scroll bar
        SetAppFocus(c.edit);
        processAppEvents();
        PaintCounter counter;
        c.edit->control()->installEventFilter(&counter);
        QTest::keyClick(c.edit->control(), Qt::Key_X, Qt::NoModifier);
        for (int turn = 0; turn < 3; ++turn) // the key, the repaint, anything after it
            processAppEvents();
        EXPECT_EQ(c.edit->model().text(), "x" + wide);
        EXPECT_EQ(counter.paints, 1);
        SetAppFocus(nullptr);
        c.edit->destroy();
    }
}

} // namespace
