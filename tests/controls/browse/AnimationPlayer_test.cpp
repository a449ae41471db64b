// The animation engine with a gated pause: every pause blocks until the test
// releases it, so the order of frames and pauses is checked without timing.
#include "controls/browse/AnimationPlayer.h"

#include "tests/controls/browse/GatePause.h"

#include <gtest/gtest.h>

#include <thread>

using namespace controls;

namespace {

class AnimationPlayerTest : public ::testing::Test {
protected:
    Log log_;
    std::shared_ptr<GatePause> gate_ = std::make_shared<GatePause>(log_);
    AnimationPlayer player_{[this](const std::string& f) { log_.add("load " + f); }, gate_};

    void SetUp() override { player_.setFiles({"a", "b", "c"}); }
    void TearDown() override {
        gate_->release();
        player_.destroy();
    }
    void waitInactive() {
        while (player_.active())
            std::this_thread::yield();
    }
    static std::vector<std::string> frames(std::initializer_list<const char*> files, int pause) {
        std::vector<std::string> out;
        for (const char* f : files) {
            out.push_back(std::string("load ") + f);
            out.push_back("sleep " + std::to_string(pause));
        }
        return out;
    }
};

TEST_F(AnimationPlayerTest, StopFinishesTheCycleAndShowsTheFirstFrame) {
    player_.run();
    gate_->release(4);
    gate_->waitSleeping(5); // in the pause after the second cycle's b
    player_.stop();
    EXPECT_TRUE(player_.active());
    gate_->release();
    waitInactive();
    auto expected = frames({"a", "b", "c", "a", "b", "c"}, 20);
    expected.push_back("load a");
    EXPECT_EQ(log_.lines(), expected);
}

TEST_F(AnimationPlayerTest, ListAndDelayAreReadBeforeEveryFrame) {
    player_.run();
    gate_->waitSleeping(1);
    player_.setDelay(5);
    gate_->release(1);
    gate_->waitSleeping(2); // after b
    player_.addFile("d");
    player_.stop();
    gate_->release();
    waitInactive();
    auto expected = frames({"a"}, 20);
    for (auto& s : frames({"b", "c", "d"}, 5))
        expected.push_back(s);
    expected.push_back("load a");
    EXPECT_EQ(log_.lines(), expected);
}

TEST_F(AnimationPlayerTest, RunTwiceStartsOneWorkerAndRestartsAfterDisable) {
    player_.run();
    player_.run();
    EXPECT_EQ(player_.thread().startCount(), 1);
    gate_->waitSleeping(1);
    player_.disable();
    player_.run(); // disabled: nothing
    gate_->release();
    waitInactive();
    player_.disable(); // again after the end: no longer running
    player_.enable();
    EXPECT_FALSE(player_.active());
    EXPECT_EQ(player_.thread().startCount(), 1);
    EXPECT_EQ(log_.lines().back(), "load a"); // enable shows the first file
}

TEST_F(AnimationPlayerTest, EnableRestartsOnTheSameThreadObject) {
    player_.run();
    gate_->waitSleeping(1);
    player_.disable();
    gate_->release();
    waitInactive();
    const auto before = log_.lines().size();
    player_.enable();
    EXPECT_EQ(log_.lines().at(before), "load a");
    EXPECT_EQ(player_.thread().startCount(), 2);
    EXPECT_TRUE(player_.active()); // blocked in its first pause
}

TEST_F(AnimationPlayerTest, EmptyListPausesInsteadOfSpinning) {
    player_.setFiles({});
    player_.setDelay(0);
    player_.run();
    gate_->release(2);
    gate_->waitSleeping(3);
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{"sleep 5", "sleep 5", "sleep 5"}));
    player_.stop(); // wakes the pause without a release
    waitInactive();
    EXPECT_EQ(log_.lines().size(), 3u);
}

TEST_F(AnimationPlayerTest, DestroyInterruptsTheLongPauseAndJoins) {
    player_.setDelay(100000);
    player_.run();
    gate_->waitSleeping(1);
    player_.destroy(); // no release: the pause is interrupted
    EXPECT_FALSE(player_.active());
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{"load a", "sleep 100000"}));
    player_.run(); // nothing after destroy
    EXPECT_EQ(player_.thread().startCount(), 1);
}

TEST(AnimationPlayerStress, RunStopAndListChangesFromTheGuiThread) {
    std::atomic<int> shown{0};
    AnimationPlayer p([&](const std::string&) { ++shown; }, std::make_shared<rt::ClockPause>());
    p.setDelay(0);
    for (int i = 0; i < 2000; ++i) {
        p.setFiles(i % 3 ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{});
        p.run();
        if (i % 2)
            p.stop();
        if (i % 5 == 0) {
            p.disable();
            p.enable();
        }
        p.addFile("c");
        p.setDelay(i % 2);
    }
    p.destroy();
    EXPECT_FALSE(p.active());
    EXPECT_GT(shown.load(), 0);
}

} // namespace
