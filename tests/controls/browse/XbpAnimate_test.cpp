#include "controls/browse/XbpAnimate.h"

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "services/EventQueueHelpers.h"
#include "tests/controls/browse/GatePause.h"
#include "tests/support/DesktopTest.h"

#include <QImage>

#include <filesystem>
#include <thread>

using namespace rt;
using namespace services;
using namespace controls;

namespace {

class XbpAnimateTest : public testutil::DesktopTest {
protected:
    Log log_;
    std::shared_ptr<GatePause> gate_ = std::make_shared<GatePause>(log_);
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("anim-" + std::to_string(::getpid()));
    std::shared_ptr<XbpAnimate> anim_ = std::make_shared<XbpAnimate>();

    std::string image(const char* name, int w, int h) {
        std::filesystem::create_directories(dir_);
        const auto p = dir_ / name;
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(QString::fromStdString(p.string()));
        return p.string();
    }
    void SetUp() override {
        testutil::DesktopTest::SetUp();
        anim_->init();
        anim_->setPause(gate_);
    }
    void TearDown() override {
        gate_->release();
        anim_->destroy();
        testutil::DesktopTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void create() {
        anim_->create(AppDesktop(), nullptr, Point{10, 10}, Size{50, 40}, PresParams{}, true);
    }
};

TEST_F(XbpAnimateTest, SizeOfTheFirstFileOrTheGivenOne) {
    anim_->setFiles({dir_.string() + "/missing.png"});
    create();
    EXPECT_EQ(anim_->currentSize(), (Size{50, 40})); // a failed load keeps it
    EXPECT_EQ(anim_->type, STATIC_BITMAP);
    auto other = std::make_shared<XbpAnimate>();
    other->init();
    other->setFiles({image("a.png", 7, 5)});
    other->create(AppDesktop(), nullptr, Point{0, 0}, Size{50, 40}, PresParams{}, true);
    EXPECT_EQ(other->currentSize(), (Size{7, 5}));
    other->destroy();
}

TEST_F(XbpAnimateTest, FramesReachThePartThroughTheQueue) {
    const std::string a = image("a.png", 4, 4), b = image("b.png", 4, 4);
    anim_->setFiles({a, b});
    create();
    processAppEvents();
    anim_->run();
    anim_->run(); // a second run starts no second worker
    gate_->release(1);
    gate_->waitSleeping(2); // in the pause after b
    processAppEvents();
    EXPECT_EQ(anim_->shownFile(), b);
    anim_->stop();
    gate_->release();
    while (anim_->isRunning())
        std::this_thread::yield();
    processAppEvents();
    EXPECT_EQ(anim_->shownFile(), a); // back to the first frame
}

TEST_F(XbpAnimateTest, AFrameNoticeThrownAwayWithTheQueueIsGivenAgain) {
    const std::string a = image("a.png", 4, 4), b = image("b.png", 4, 4);
    anim_->setFiles({a, b});
    create();
    processAppEvents();
    anim_->run();
    gate_->waitSleeping(1); // a is waiting to be shown
    EXPECT_EQ(pendingAppEvents(), 1u);
    DEL_EVENT_QUEUE(true); // as a dialog does when it refuses a click
    gate_->release(1);
    gate_->waitSleeping(2);            // b
    EXPECT_EQ(pendingAppEvents(), 1u); // the animation keeps moving
    gate_->release(2);
    gate_->waitSleeping(3); // a again, while b's notice still waits
    EXPECT_EQ(pendingAppEvents(), 1u);
    processAppEvents();
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(XbpAnimateTest, DestroyDuringALongPauseReturnsAndLeftoverEventsAreDropped) {
    anim_->setFiles({image("a.png", 4, 4)});
    anim_->setDelay(100000);
    create();
    anim_->run();
    gate_->waitSleeping(1);
    anim_->destroy(); // the pause is interrupted, the worker joined
    EXPECT_FALSE(anim_->isRunning());
    processAppEvents(); // the frame event of a destroyed part is dropped
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{"sleep 100000"}));
}

TEST_F(XbpAnimateTest, PointerTooltipAndClick) {
    anim_->setFiles({image("a.png", 4, 4)});
    create();
    anim_->tooltipText = "animazione";
    anim_->enter({1, 1}); // idle: no pointer change
    EXPECT_EQ(anim_->pointerId(), 0);
    anim_->run();
    gate_->waitSleeping(1);
    anim_->enter({1, 1});
    EXPECT_EQ(anim_->pointerId(), 999);
    anim_->leave();
    EXPECT_EQ(anim_->pointerId(), 0);

    Value got;
    anim_->activateBlock = Value(Block([&](const std::vector<Value>& args) {
        got = args.at(0);
        return Value();
    }));
    anim_->lbUp({1, 1});
    EXPECT_EQ(anim_->pointerId(), 3);
    EXPECT_EQ(got.as<XbpAnimate>(), anim_);
    got = Value();
    anim_->disable();
    anim_->lbUp({1, 1});
    EXPECT_TRUE(got.isNil());
}

// The shared tooltip as the animation sees it: late-bound sends, recorded.
class RecordingTip : public Object {
public:
    std::vector<std::string> calls;
    bool hasMethod(const std::string&) const override { return true; }
    Value send(const std::string& method, const std::vector<Value>&) override {
        calls.push_back(method);
        return {};
    }
};

TEST_F(XbpAnimateTest, TooltipOnlyWhileEnabledPointerEitherWay) {
    auto tip = std::make_shared<RecordingTip>();
    publics().set("p_XbpTooltip", Value(ObjectRef(tip)));
    anim_->setFiles({image("a.png", 4, 4)});
    create();
    anim_->enter({1, 1}); // no tooltipText: nothing to show
    anim_->leave();       // but leaving hides whatever the tooltip shows
    EXPECT_EQ(tip->calls, (std::vector<std::string>{"hide"}));
    anim_->tooltipText = "animazione";
    anim_->enter({1, 1});
    EXPECT_EQ(tip->calls.back(), "setTooltipText");
    anim_->run();
    gate_->waitSleeping(1);
    anim_->disable(); // the worker finishes its cycle; the tooltip is left alone
    tip->calls.clear();
    anim_->enter({1, 1});
    EXPECT_EQ(anim_->pointerId(), 999);
    anim_->leave();
    EXPECT_EQ(anim_->pointerId(), 0);
    EXPECT_TRUE(tip->calls.empty());
    publics().release("p_XbpTooltip");
}

} // namespace
