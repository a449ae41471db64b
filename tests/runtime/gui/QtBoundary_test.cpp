// An exit or runtime error raised in a slot never crosses Qt: raised where
// Qt called into the runtime, it is kept and thrown again once the runtime's
// own wait returns, and the program ends with its code.

#include "runtime/gui/QtBoundary.h"

#include "runtime/core/Process.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace rt;

namespace {

std::vector<std::string>& qtWarnings() {
    static std::vector<std::string> w;
    return w;
}

void recordQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        qtWarnings().push_back(msg.toStdString());
}

class QtBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        qtWarnings().clear();
        previous = qInstallMessageHandler(recordQtMessages);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        for (auto& c : AppDesktop()->childList())
            c->destroy();
        clearAppEvents();
        try {
            rethrowFromQt();
        } catch (...) {
        }
    }
    // Runs a program whose MAIN builds a window with `setup` and then
    // handles events the way the programs do; answers the exit code.
    int runLoop(const std::function<void(XbpDialog&)>& setup) {
        StartupHooks hooks;
        hooks.errorSetup = [] {};
        hooks.main = [&] {
            auto dlg = make<XbpDialog>(nullptr, nullptr, Point{50, 50}, Size{200, 150});
            dlg->create();
            QApplication::setActiveWindow(dlg->widget());
            setup(*dlg);
            Value mp1, mp2;
            PartRef target;
            constexpr int kRounds = 50;
            for (int i = 0; i < kRounds; ++i) {
                const int n = AppEvent(mp1, mp2, target, -1);
                if (n && target)
                    target->handleEvent(n, mp1, mp2);
            }
        };
        static char name[] = "boundary";
        static char* argv[] = {name, nullptr};
        return runProgram(1, argv, hooks);
    }
    QtMessageHandler previous = nullptr;
};

TEST_F(QtBoundaryTest, PaintSlotThatExitsIsKeptAtTheQtBoundary) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{50, 50}, Size{200, 150});
    dlg->create();
    dlg->drawingArea()->setSlot(
        Cb::Paint, Block([](const std::vector<Value>&) -> Value { throw ProgramExit(6); }));
    dlg->drawingArea()->widget()->repaint();
    // Qt's own event processing runs the paint callback: nothing escapes it.
    EXPECT_NO_THROW(QCoreApplication::processEvents());
    EXPECT_TRUE(exceptionFromQtPending());
    try {
        processAppEvents();
        ADD_FAILURE() << "the exit did not come back";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 6);
    }
    EXPECT_FALSE(exceptionFromQtPending());
    EXPECT_TRUE(qtWarnings().empty()) << qtWarnings().front();
}

TEST_F(QtBoundaryTest, ProgramEndsWithTheExitCodeOfAPaintSlot) {
    const int code = runLoop([](XbpDialog& dlg) {
        dlg.drawingArea()->setSlot(
            Cb::Paint, Block([](const std::vector<Value>&) -> Value { throw ProgramExit(6); }));
        dlg.drawingArea()->invalidateRect();
    });
    EXPECT_EQ(code, 6);
    EXPECT_TRUE(qtWarnings().empty()) << qtWarnings().front();
}

TEST_F(QtBoundaryTest, ProgramEndsWithTheExitCodeOfAKeySlot) {
    const int code = runLoop([](XbpDialog& dlg) {
        auto st = make<XbpStatic>(dlg.drawingArea(), nullptr, Point{0, 0}, Size{20, 20});
        st->create();
        st->setSlot(Cb::Keyboard,
                    Block([](const std::vector<Value>&) -> Value { throw ProgramExit(5); }));
        SetAppFocus(st);
        QTest::keyClick(st->widget(), Qt::Key_A);
    });
    EXPECT_EQ(code, 5);
    EXPECT_TRUE(qtWarnings().empty()) << qtWarnings().front();
}

TEST_F(QtBoundaryTest, AnExitKeptAfterTheLastWaitStillEndsTheProgram) {
    static char name[] = "boundary";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    try {
        runGuiProgram(argc, argv, [] {
            fromQt([] { throw ProgramExit(7); }); // as a slot run by Qt's last events
            return 0;
        });
        ADD_FAILURE() << "the program ended as if nothing had happened";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 7);
    }
    EXPECT_FALSE(exceptionFromQtPending());
}

} // namespace
