// The event queue and the translation of Qt input.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"
#include "tests/support/HangBound.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

using namespace rt;

namespace {

class Button : public XbpStatic {
public:
    bool focusOnClick() const override { return true; }
};

// A block that appends `what` to `log`.
Value logTo(std::vector<std::string>& log, const std::string& what) {
    return Block([&log, what](const std::vector<Value>&) {
        log.push_back(what);
        return Value();
    });
}

class EventQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        clearAppEvents();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
        dlg->create();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
    }
    std::shared_ptr<XbpDialog> dlg;
};

TEST_F(EventQueueTest, PostAppendsPeekDoesNotTakeAppEventTakes) {
    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    st->create();
    int runs = 0;
    st->setSlot(Cb::Activate, Block([&runs](const std::vector<Value>&) {
                    ++runs;
                    return Value();
                }));
    EXPECT_EQ(NextAppEvent(), 0);
    EXPECT_TRUE(PostAppEvent(EVENT_ACTIVATE, 1, 2, st));
    EXPECT_TRUE(PostAppEvent(EVENT_SELECTED, 3));
    EXPECT_EQ(runs, 0);
    Value mp1, mp2;
    PartRef target;
    EXPECT_EQ(NextAppEvent(&mp1, &mp2, &target), EVENT_ACTIVATE);
    EXPECT_EQ(mp1, Value(1));
    EXPECT_EQ(target, st);
    EXPECT_EQ(NextAppEvent(), EVENT_ACTIVATE); // still there
    EXPECT_EQ(AppEvent(mp1, mp2, target, -1), EVENT_ACTIVATE);
    EXPECT_EQ(mp2, Value(2));
    EXPECT_EQ(runs, 0); // taking does not dispatch
    EXPECT_EQ(AppEvent(mp1, mp2, target, -1), EVENT_SELECTED);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(AppEvent(mp1, mp2, target, 1), 0); // times out
    EXPECT_TRUE(mp1.isNil());
}

// AppEvent's time-out counts on the runtime's monotonic clock: a clock that
// has passed it ends the wait at once, however long it was.
TEST_F(EventQueueTest, TimeOutCountsOnTheMonotonicClock) {
    double now = 0;
    testutil::MonotonicClockScope clock([&] { return now += 1000; }); // 1000 s a reading
    const testutil::HangBound bound;
    Value mp1 = 1, mp2 = 2;
    PartRef target = dlg;
    EXPECT_EQ(AppEvent(mp1, mp2, target, 6000), 0); // one minute
    EXPECT_TRUE(mp1.isNil());
    EXPECT_TRUE(mp2.isNil());
    EXPECT_EQ(target, nullptr);
}

TEST_F(EventQueueTest, DestroyedTargetDropsItsEvents) {
    auto a = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    auto b = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    a->create();
    b->create();
    int bRuns = 0;
    b->setSlot(Cb::Activate, Block([&bRuns](const std::vector<Value>&) {
                   ++bRuns;
                   return Value();
               }));
    PostAppEvent(EVENT_ACTIVATE, Value(), Value(), a);
    PostAppEvent(EVENT_ACTIVATE, Value(), Value(), b);
    PostAppEvent(EVENT_ACTIVATE, Value(), Value(), a);
    a->destroy();
    EXPECT_EQ(NextAppEvent(), EVENT_ACTIVATE);
    PartRef t;
    NextAppEvent(nullptr, nullptr, &t);
    EXPECT_EQ(t, b); // the head of the destroyed target was dropped
    EXPECT_EQ(processAppEvents(), 1u);
    EXPECT_EQ(bRuns, 1);
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(EventQueueTest, PartDestroyedByAnEarlierEventLosesItsLaterOnes) {
    auto a = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    a->create();
    int runs = 0;
    a->setSlot(Cb::Activate, Block([&](const std::vector<Value>&) {
                   ++runs;
                   a->destroy();
                   return Value();
               }));
    PostAppEvent(EVENT_ACTIVATE, Value(), Value(), a);
    PostAppEvent(EVENT_ACTIVATE, Value(), Value(), a);
    processAppEvents();
    EXPECT_EQ(runs, 1);
}

// Dropping the events of a destroyed target destroys their values; a value
// whose destructor posts (an object handing on its work) finds the queue free.
TEST_F(EventQueueTest, ValueOfADroppedEventMayPostOnItsWayOut) {
    struct Handover : Object {
        ~Handover() override { PostAppEvent(EVENT_USER); }
    };
    auto a = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    a->create();
    PostAppEvent(EVENT_ACTIVATE, Value(std::make_shared<Handover>()), Value(), a);
    a->destroy();
    const testutil::HangBound bound;
    NextAppEvent(); // drops the event of the destroyed target
    EXPECT_EQ(NextAppEvent(), EVENT_USER);
    EXPECT_EQ(pendingAppEvents(), 1u);
}

TEST_F(EventQueueTest, KeyCodesOfQtKeys) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        int code;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Tab, Qt::NoModifier, "\t", KEY_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", 131081},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "", 27},
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_Space, Qt::NoModifier, " ", 32},
        {Qt::Key_PageUp, Qt::NoModifier, "", 65569},
        {Qt::Key_Down, Qt::NoModifier, "", 65576},
        {Qt::Key_Delete, Qt::NoModifier, "", 65582},
        {Qt::Key_F1, Qt::NoModifier, "", 65648},
        {Qt::Key_F12, Qt::NoModifier, "", 65659},
        {Qt::Key_F1, Qt::AltModifier, "", 327792},
        {Qt::Key_Insert, Qt::ControlModifier, "", 589869},
        {Qt::Key_Up, Qt::ShiftModifier, "", KEY_SHIFT + KEY_UP},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 3},
    };
    for (const auto& c : cases) {
        QKeyEvent ev(QEvent::KeyPress, c.key, c.mods, c.text);
        QCoreApplication::sendEvent(dlg->drawingArea()->widget(), &ev);
        Value mp1, mp2;
        PartRef target;
        ASSERT_EQ(AppEvent(mp1, mp2, target, -1), EVENT_KEYBOARD) << c.key;
        EXPECT_EQ(mp1, Value(c.code)) << c.key;
    }
}

TEST_F(EventQueueTest, TypedKeyGoesToTheFocusOwnerAtDispatchTime) {
    auto a = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    auto b = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{20, 0}, Size{10, 10});
    a->create();
    b->create();
    SetAppFocus(a);
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(b->widget(), &ev); // wherever Qt delivers it
    SetAppFocus(b);
    PartRef target;
    Value mp1, mp2;
    ASSERT_EQ(AppEvent(mp1, mp2, target, -1), EVENT_KEYBOARD);
    EXPECT_EQ(target, b);
}

TEST_F(EventQueueTest, MouseInputIsQueuedInBottomLeftCoordinates) {
    auto st = make<Button>(dlg->drawingArea(), nullptr, Point{10, 20}, Size{100, 50});
    st->create();
    std::vector<std::string> log;
    auto logger = [&log](const std::string& what) {
        return Block([&log, what](const std::vector<Value>& a) {
            auto p = pointFrom(a[0]);
            log.push_back(
                what +
                (p ? " " + std::to_string(int(p->x)) + "," + std::to_string(int(p->y)) : ""));
            return Value();
        });
    };
    st->setSlot(Cb::LbDown, logger("down"));
    st->setSlot(Cb::LbUp, logger("up"));
    st->setSlot(Cb::LbClick, logger("click"));
    st->setSlot(Cb::SetInputFocus, logger("focus"));
    QWidget* w = st->widget();
    const QPointF local(5, 9); // Qt: 9 down from the top of a 50-high part
    QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
    EXPECT_TRUE(log.empty()); // only queued
    processAppEvents();
    EXPECT_EQ((std::vector<std::string>{"down 5,40", "focus", "up 5,40", "click 5,40"}), log);
    EXPECT_EQ(SetAppFocus(), st);
}

// A static does not keep the mouse: the release goes to the part under the
// pointer and no click is reported; a button keeps it.
TEST_F(EventQueueTest, ReleaseGoesToThePartUnderThePointerUnlessCaptured) {
    auto a = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{50, 50});
    auto b = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{100, 10}, Size{50, 50});
    auto btn = make<Button>(dlg->drawingArea(), nullptr, Point{200, 10}, Size{50, 50});
    a->create();
    b->create();
    btn->create();
    std::vector<std::string> log;
    auto logger = [&log](const std::string& what) { return logTo(log, what); };
    for (auto& [p, tag] :
         std::vector<std::pair<PartRef, std::string>>{{a, "a"}, {b, "b"}, {btn, "btn"}}) {
        p->setSlot(Cb::LbUp, logger("up " + tag));
        p->setSlot(Cb::LbClick, logger("click " + tag));
    }
    auto pressAndRelease = [](QWidget* from, QWidget* to) {
        const QPointF in(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, in, from->mapToGlobal(in), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
        // Qt hands the release to the pressed widget, with the pointer over `to`.
        const QPointF global = to->mapToGlobal(in);
        QMouseEvent release(QEvent::MouseButtonRelease, from->mapFromGlobal(global), global,
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &release);
    };
    pressAndRelease(a->widget(), b->widget());
    processAppEvents();
    EXPECT_EQ((std::vector<std::string>{"up b"}), log);
    log.clear();
    pressAndRelease(btn->widget(), b->widget());
    processAppEvents();
    EXPECT_EQ((std::vector<std::string>{"up btn"}), log); // released outside: no click
    log.clear();
    pressAndRelease(btn->widget(), btn->widget());
    processAppEvents();
    EXPECT_EQ((std::vector<std::string>{"up btn", "click btn"}), log);
}

// A disabled part takes no clicks: neither its presses, releases, clicks and
// double clicks nor the focus a click gives; a release over it after a press
// elsewhere reaches nobody. Enabled again, it takes them all.
TEST_F(EventQueueTest, ADisabledPartTakesNoClicks) {
    auto off = make<Button>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{50, 50});
    // A part that does not keep the mouse: its release goes to the part under
    // the pointer.
    auto other = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{100, 10}, Size{50, 50});
    off->create();
    other->create();
    std::vector<std::string> log;
    auto logger = [&log](const std::string& what) { return logTo(log, what); };
    for (auto& [p, tag] :
         std::vector<std::pair<PartRef, std::string>>{{off, ""}, {other, "other "}}) {
        p->setSlot(Cb::LbDown, logger(tag + "down"));
        p->setSlot(Cb::LbUp, logger(tag + "up"));
        p->setSlot(Cb::LbClick, logger(tag + "click"));
        p->setSlot(Cb::LbDblClick, logger(tag + "double"));
        p->setSlot(Cb::RbDown, logger(tag + "right down"));
        p->setSlot(Cb::RbUp, logger(tag + "right up"));
        p->setSlot(Cb::RbClick, logger(tag + "right click"));
        p->setSlot(Cb::SetInputFocus, logger(tag + "focus"));
    }
    const QPointF in(5, 5);
    auto send = [&in](QWidget* w, QEvent::Type type, Qt::MouseButton button, QWidget* over) {
        const QPointF global = over->mapToGlobal(in);
        QMouseEvent e(type, w->mapFromGlobal(global), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    // A click, a right click and a double click as Qt gives them.
    auto clicks = [&](QWidget* w) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            send(w, QEvent::MouseButtonPress, button, w);
            send(w, QEvent::MouseButtonRelease, button, w);
        }
        send(w, QEvent::MouseButtonPress, Qt::LeftButton, w);
        send(w, QEvent::MouseButtonRelease, Qt::LeftButton, w);
        send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, w);
        send(w, QEvent::MouseButtonRelease, Qt::LeftButton, w);
    };

    ASSERT_TRUE(off->disable());
    clicks(off->widget());
    processAppEvents();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(SetAppFocus(), nullptr);
    // Pressed beside it, released over it: the release reaches nobody.
    send(other->widget(), QEvent::MouseButtonPress, Qt::LeftButton, other->widget());
    send(other->widget(), QEvent::MouseButtonRelease, Qt::LeftButton, off->widget());
    processAppEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"other down"}));
    log.clear();

    ASSERT_TRUE(off->enable());
    clicks(off->widget());
    processAppEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "focus", "up", "click", "right down",
                                             "right up", "right click", "down", "up", "click",
                                             "double", "up", "click"}));
}

TEST_F(EventQueueTest, AppWindowAndDesktop) {
    EXPECT_EQ(AppDesktop()->currentSize(), (Size{1024, 768}));
    EXPECT_EQ(AppDesktop()->currentPos(), (Point{0, 0}));
    auto old = SetAppWindow(dlg->drawingArea());
    EXPECT_EQ(AppWindow(), dlg->drawingArea());
    EXPECT_EQ(SetAppWindow(old), dlg->drawingArea());
}

} // namespace
