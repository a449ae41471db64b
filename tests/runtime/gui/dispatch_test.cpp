// Callbacks and slots: the order of the override's code, the default
// processing and the slot; no slot when program code calls the method.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace rt;

namespace {

using Log = std::vector<std::string>;

Block logBlock(Log& log, const std::string& what) {
    return [&log, what](const std::vector<Value>& a) {
        std::string s = what;
        if (!a.empty() && a[0].isNumber())
            s += ":" + std::to_string(static_cast<int>(a[0].number()));
        if (a.size() >= 3 && a[2].isObject())
            s += "(part)";
        log.push_back(s);
        return Value();
    };
}

// Overrides that call the base in the middle, and ones that never do.
class Probe : public XbpStatic {
public:
    Log* log = nullptr;
    void lbDown(const Point& pos) override { // calls the base between its own steps
        log->push_back("before");
        XbpStatic::lbDown(pos);
        log->push_back("after");
    }
    void lbUp(const Point&) override { log->push_back("own lbUp"); } // skips the base
    void keyboard(int nKey) override {
        log->push_back("own key");
        XbpStatic::keyboard(nKey == 13 ? 9 : nKey); // translated key reaches the slot
    }
    void setInputFocus() override {
        log->push_back("own set");
        // A nested program call on another part runs no slot of that part.
        if (other)
            other->setInputFocus();
        XbpStatic::setInputFocus();
    }
    std::shared_ptr<XbpStatic> other;
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        probe = make<Probe>(nullptr, nullptr, Point{0, 0}, Size{20, 20});
        probe->log = &log;
        probe->create();
    }
    void TearDown() override {
        probe->destroy();
        clearAppEvents();
    }
    std::shared_ptr<Probe> probe;
    Log log;
};

TEST_F(DispatchTest, SlotRunsWhereTheOverrideCallsTheBase) {
    probe->setSlot(Cb::LbDown, logBlock(log, "slot"));
    probe->handleEvent(EVENT_LBDOWN, toValue(Point{3, 4}));
    EXPECT_EQ((Log{"before", "slot(part)", "after"}), log);
}

TEST_F(DispatchTest, SlotRunsAfterAnOverrideThatSkipsTheBase) {
    probe->setSlot(Cb::LbUp, logBlock(log, "slot"));
    probe->dispatch(Cb::LbUp, toValue(Point{1, 1}));
    EXPECT_EQ((Log{"own lbUp", "slot(part)"}), log);
}

TEST_F(DispatchTest, ProgramCallRunsNoSlot) {
    probe->setSlot(Cb::LbDown, logBlock(log, "slot"));
    probe->setSlot(Cb::LbUp, logBlock(log, "slot"));
    probe->lbDown({0, 0});
    probe->lbUp({0, 0});
    EXPECT_EQ((Log{"before", "after", "own lbUp"}), log);
}

TEST_F(DispatchTest, SlotGetsTheArgumentsGivenToTheBase) {
    probe->setSlot(Cb::Keyboard, logBlock(log, "slot"));
    PostAppEvent(EVENT_KEYBOARD, 13, Value(), probe);
    EXPECT_TRUE(log.empty()); // posting runs nothing
    processAppEvents();
    EXPECT_EQ((Log{"own key", "slot:9(part)"}), log);
}

TEST_F(DispatchTest, NestedProgramCallOnAnotherPartRunsOnlyTheOuterSlot) {
    auto other = make<XbpStatic>(nullptr, nullptr, Point{0, 0}, Size{5, 5});
    other->create();
    other->setSlot(Cb::SetInputFocus, logBlock(log, "other slot"));
    probe->other = other;
    probe->setSlot(Cb::SetInputFocus, logBlock(log, "probe slot"));
    probe->dispatch(Cb::SetInputFocus);
    EXPECT_EQ((Log{"own set", "probe slot(part)"}), log);
    other->destroy();
}

TEST_F(DispatchTest, NoSlotNoProblemAndNilClears) {
    probe->setSlot(Cb::Activate, logBlock(log, "slot"));
    probe->setSlot(Cb::Activate, Value());
    probe->handleEvent(EVENT_ACTIVATE);
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, EventsReachTheirCallbacksWithTheirValues) {
    struct Case {
        int event;
        Cb cb;
        Value mp1;
        Value mp2;
    };
    const std::vector<Case> cases = {
        {EVENT_SELECTED, Cb::Selected, Value(true), Value()},
        {EVENT_ITEMSELECTED, Cb::ItemSelected, Value(3), Value()},
        {EVENT_ITEMMARKED, Cb::ItemMarked, toValue(Point{2, 3}), Value()},
        {EVENT_NAVIGATE, Cb::Navigate, Value(9), Value("x")},
        {EVENT_HSCROLL, Cb::HScroll, Value(4), Value()},
        {EVENT_VSCROLL, Cb::VScroll, Value(5), Value()},
        {EVENT_ACTIVATE, Cb::Activate, Value(), Value()},
        {EVENT_LBCLICK, Cb::LbClick, toValue(Point{2, 3}), Value()},
        {EVENT_LBDBLCLICK, Cb::LbDblClick, toValue(Point{2, 3}), Value()},
        {EVENT_RBDOWN, Cb::RbDown, toValue(Point{2, 3}), Value()},
        {EVENT_RBUP, Cb::RbUp, toValue(Point{2, 3}), Value()},
        {EVENT_ENTER, Cb::Enter, toValue(Point{2, 3}), Value()},
        {EVENT_LEAVE, Cb::Leave, Value(), Value()},
        {EVENT_PAINT, Cb::Paint, toValue(Rect{1, 2, 3, 4}), Value()},
        {EVENT_CLOSE, Cb::Close, Value(), Value()},
        {EVENT_SETDISPLAYFOCUS, Cb::SetDisplayFocus, Value(), Value()},
        {EVENT_KILLDISPLAYFOCUS, Cb::KillDisplayFocus, Value(), Value()},
        {EVENT_RESIZE, Cb::ReSize, toValue(Size{1, 2}), toValue(Size{3, 4})},
    };
    for (const auto& c : cases) {
        std::vector<Value> got;
        probe->setSlot(c.cb, Block([&got](const std::vector<Value>& a) {
                           got = a;
                           return Value();
                       }));
        probe->handleEvent(c.event, c.mp1, c.mp2);
        ASSERT_EQ(got.size(), 3u) << c.event;
        if (c.mp1.isArray()) {
            EXPECT_EQ(rectFrom(got[0]).has_value(), rectFrom(c.mp1).has_value()) << c.event;
            EXPECT_EQ(pointFrom(got[0]), pointFrom(c.mp1)) << c.event;
        } else {
            EXPECT_EQ(got[0], c.mp1) << c.event;
        }
        if (c.mp2.isArray()) {
            EXPECT_EQ(sizeFrom(got[1]), sizeFrom(c.mp2)) << c.event;
        }
        EXPECT_EQ(got[2].object(), probe) << c.event;
        probe->setSlot(c.cb, Value());
    }
}

TEST_F(DispatchTest, SlotMayDestroyThePart) {
    probe->setSlot(Cb::LbUp, Block([this](const std::vector<Value>&) {
                       probe->destroy();
                       return Value();
                   }));
    probe->handleEvent(EVENT_LBUP, toValue(Point{0, 0}));
    EXPECT_EQ(probe->status(), 0);
}

} // namespace

namespace {

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
};

// A repaint of the window reaches the drawing area's paint slot, after Qt's
// paint handler, with the rectangle in the area's bottom-left coordinates; a
// program call of paint runs the default painting only.
TEST_F(PaintTest, QtRepaintRunsThePaintSlotProgramCallDoesNot) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 100});
    dlg->create();
    auto area = dlg->drawingArea();
    std::vector<Value> rects;
    area->setSlot(Cb::Paint, Block([&rects](const std::vector<Value>& a) {
                      rects.push_back(a[0]);
                      return Value();
                  }));
    processAppEvents(); // the first exposure
    rects.clear();
    area->paint(Rect{0, 0, 10, 10});
    EXPECT_TRUE(rects.empty());
    area->invalidateRect(Rect{10, 20, 29, 39});
    area->widget()->repaint(QRect(10, 100 - 1 - 39, 20, 20));
    EXPECT_TRUE(rects.empty()); // never inside Qt's paint handler
    processAppEvents();
    ASSERT_FALSE(rects.empty());
    auto r = rectFrom(rects.back());
    ASSERT_TRUE(r.has_value());
    EXPECT_LE(r->x1, 10);
    EXPECT_LE(r->y1, 20);
    EXPECT_GE(r->x2, 29);
    EXPECT_GE(r->y2, 39);
    dlg->destroy();
}

} // namespace
