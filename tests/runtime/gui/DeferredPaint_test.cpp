// Paint callbacks run outside Qt's paint handler: a paint slot may move,
// resize and show parts, and a part that invalidates itself from its paint
// slot does not keep the runtime busy.

#include "runtime/gui/DeferredPaint.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/WindowSystem.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"

#include <QWidget>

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

} // namespace
