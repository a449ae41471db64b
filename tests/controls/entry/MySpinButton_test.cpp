// The library's spin button with real keys and clicks through the runtime's
// queue: its width, its keys, its focus hooks, and a count stopped by the
// message box.

#include "controls/entry/MySpinButton.h"

#include "controls/entry/MyComboBox.h"
#include "controls/entry/MyXbpSLE.h"

#include "controls/base/PresParamSets.h"

#include "runtime/gui/Clipboard.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/Operator.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/platform/SoundRecording.h"
#include "services/MyMsgBox.h"
#include "tests/controls/entry/EntryForm.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace rt;
using namespace services;
using namespace controls;

namespace {

class MySpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        declareDistinctColours();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 200});
        dlg->create();
        for (double y : {10.0, 50.0}) {
            auto s = make<MySpinButton>(dlg->drawingArea(), nullptr, Point{10, y}, Size{60, 22});
            s->bufferLength = 3;
            s->tabStop = true;
            s->create();
            s->setNumLimits(0, 50);
            s->setData(5);
            spins.push_back(s);
        }
        QApplication::setActiveWindow(dlg->widget());
        SetAppFocus(spins[0]);
        processAppEvents();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
        publics().clear();
    }
    QPoint upArrow(const std::shared_ptr<MySpinButton>& s) const {
        return QPoint(int(s->currentSize().w) - 5, 5);
    }
    void key(Qt::Key k) {
        QTest::keyClick(SetAppFocus()->widget(), k);
        processAppEvents();
    }

    double now = 10;
    testutil::TextMetricsScope metrics; // 7 units a character
    testutil::MonotonicClockScope clock{[this] { return now; }};
    std::shared_ptr<XbpDialog> dlg;
    std::vector<std::shared_ptr<MySpinButton>> spins;
};

} // namespace

TEST_F(MySpinButtonTest, WidthIsArrowsPlusBufferOfWs) {
    EXPECT_EQ(spins[0]->currentSize(), (Size{16 + 3 * 7 + 10, 22}));
    EXPECT_EQ(spins[0]->currentPos(), (Point{10, 10}));
    EXPECT_EQ(spins[0]->endXbp(), (Point{57, 32}));
}

TEST_F(MySpinButtonTest, CaptionLabelStandsLeftWithTheBottomsLevel) {
    auto s = make<MySpinButton>(dlg->drawingArea(), nullptr, Point{100, 90}, Size{60, 22});
    s->bufferLength = 3;
    s->caption = "Copie";
    s->dimCaption = Size{40, 18};
    s->create();
    ASSERT_TRUE(s->xbpCaption);
    EXPECT_EQ(s->xbpCaption->currentPos(), (Point{100, 90}));
    EXPECT_EQ(s->xbpCaption->currentSize(), (Size{40, 18}));
    EXPECT_EQ(s->currentPos(), (Point{145, 90}));
    EXPECT_EQ(s->currentSize().w, 16 + 3 * 7 + 10);
    EXPECT_TRUE(s->xbpCaption->isVisible());
    EXPECT_TRUE(s->setPosAndSize({150, 120}, {80, 22}));
    EXPECT_EQ(s->xbpCaption->currentPos(), (Point{105, 120}));
    EXPECT_TRUE(s->hide());
    EXPECT_FALSE(s->xbpCaption->isVisible());
    EXPECT_TRUE(s->show());
    EXPECT_TRUE(s->xbpCaption->isVisible());
    EXPECT_TRUE(s->setCaption("Pagine"));
    // The label keeps its colours when the spin button is disabled.
    const PresParams labelColours = s->xbpCaption->presParam();
    s->disable();
    EXPECT_EQ(s->xbpCaption->presParam(), labelColours);
    s->destroy();
    EXPECT_FALSE(s->xbpCaption);
    EXPECT_TRUE(s->caption.isNil());

    EXPECT_FALSE(spins[0]->xbpCaption); // no caption: no label
    EXPECT_FALSE(spins[0]->setCaption("x"));
}

TEST_F(MySpinButtonTest, LeftCountsUpRightDownAndTheOthersMoveTheFocus) {
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    EXPECT_EQ(spins[0]->getData(), 6);
    EXPECT_EQ(SetAppFocus(), spins[0]);
    key(Qt::Key_Return);
    EXPECT_EQ(SetAppFocus(), spins[1]);
    key(Qt::Key_Up);
    EXPECT_EQ(SetAppFocus(), spins[0]);
    key(Qt::Key_Down);
    EXPECT_EQ(SetAppFocus(), spins[1]);
    EXPECT_EQ(spins[1]->getData(), 5);
    EXPECT_EQ(spins[1]->queryMarked(), (std::vector<int>{1, 2})); // whole buffer marked
}

// The spin button's field is one line: a paste keeps the clipboard's first
// line, as in the entry field.
TEST_F(MySpinButtonTest, APasteKeepsTheFirstLine) {
    for (const auto mods :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SetAppFocus(spins[0]);
        processAppEvents();
        spins[0]->setMarked({1, 2}); // the whole "5"
        setClipboardText("4\n56");
        QTest::keyClick(SetAppFocus()->widget(),
                        mods == Qt::ControlModifier ? Qt::Key_V : Qt::Key_Insert, mods);
        processAppEvents();
        EXPECT_EQ(spins[0]->editText(), "4");
        key(Qt::Key_Return);
        EXPECT_EQ(spins[0]->getData(), 4);
        spins[0]->setData(5);
    }
}

TEST_F(MySpinButtonTest, RefusedExitKeepsTheFocusAndRunsTheExitHooksEachTime) {
    int kills = 0, posts = 0;
    spins[0]->validate = Value(Block([](const std::vector<Value>&) { return Value(false); }));
    spins[0]->killBlock = Value(Block([&](const std::vector<Value>&) {
        ++kills;
        return Value();
    }));
    spins[0]->postKillFocus = Value(Block([&](const std::vector<Value>&) {
        ++posts;
        return Value();
    }));
    key(Qt::Key_Return);
    EXPECT_EQ(SetAppFocus(), spins[0]);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(posts, 1);
    // What waited in the queue when the operator left is dropped.
    int waiting = 0;
    SetAppEvent(KEY_F2, Value(Block([&](const std::vector<Value>&) {
                    ++waiting;
                    return Value();
                })));
    PostAppEvent(EVENT_KEYBOARD, KEY_F2);
    SetAppFocus(spins[1]);
    EXPECT_EQ(SetAppFocus(), spins[0]);
    processAppEvents();
    EXPECT_EQ(waiting, 0);
    SetAppEvent(KEY_F2, Value());
    spins[0]->validate = Value();
    key(Qt::Key_Return);
    EXPECT_EQ(SetAppFocus(), spins[1]);
    EXPECT_EQ(kills, 3);
}

TEST_F(MySpinButtonTest, AButtonItsOwnRefusingValidateDestroysLetsTheFocusGo) {
    spins[0]->validate = Value(Block([this](const std::vector<Value>&) {
        spins[0]->destroy();
        return Value(false);
    }));
    key(Qt::Key_Return);
    EXPECT_EQ(spins[0]->status(), 0);
    EXPECT_EQ(SetAppFocus(), spins[1]);
    key(Qt::Key_Left); // counts up the button that has the focus now
    EXPECT_EQ(spins[1]->getData(), 6);
}

TEST_F(MySpinButtonTest, ColoursFollowTheFocusAndTheEnabledState) {
    const PresParams own = spins[1]->presParam();
    EXPECT_EQ(spins[0]->presParam(), presParamFocus());
    key(Qt::Key_Return);
    EXPECT_EQ(spins[0]->presParam(), own);
    EXPECT_EQ(spins[1]->presParam(), presParamFocus());
    // Disabled with the focus: the disabled colours until it is left, then its own.
    EXPECT_TRUE(spins[1]->disable());
    EXPECT_EQ(spins[1]->presParam(), presParamDisabled());
    SetAppFocus(spins[0]);
    EXPECT_EQ(spins[1]->presParam(), own);
    EXPECT_TRUE(spins[1]->disable());
    EXPECT_EQ(spins[1]->presParam(), presParamDisabled());
    EXPECT_TRUE(spins[1]->enable());
    EXPECT_EQ(spins[1]->presParam(), own);
}

TEST_F(MySpinButtonTest, FalsePreBlockStillEntersThenMovesOn) {
    bool posted = false;
    spins[1]->preBlock =
        Array{Value(Block([](const std::vector<Value>&) { return Value(false); }))};
    spins[1]->postSetFocus = Value(Block([&](const std::vector<Value>&) {
        posted = true;
        return Value();
    }));
    key(Qt::Key_Return);
    EXPECT_TRUE(posted);
    EXPECT_EQ(SetAppFocus(), spins[0]); // the queued Tab went on to the next tab stop
}

TEST_F(MySpinButtonTest, LeavingStopsAHeldCount) {
    QTest::mousePress(spins[1]->control(), Qt::LeftButton, {}, upArrow(spins[1]));
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), spins[1]);
    EXPECT_EQ(spins[1]->counting(), SpinArrow::Up); // the click gave the focus, then counted
    EXPECT_EQ(spins[1]->getData(), 6);
    SetAppFocus(spins[0]);
    EXPECT_EQ(spins[1]->counting(), SpinArrow::None);
    QTest::mouseRelease(spins[1]->control(), Qt::LeftButton, {}, upArrow(spins[1]));
    processAppEvents();
}

TEST_F(MySpinButtonTest, MessageBoxStopsTheCountOfTheFocusedSpinButton) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vault-spin-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "answers.txt") << "ok\n";
    setenv("VAULT_OPERATOR", (dir / "answers.txt").c_str(), 1);
    setenv("VAULT_REGISTRY", (dir / "none.reg").c_str(), 1);
    unsetenv("VAULT_TRANSCRIPT");
    Operator::instance().reload();
    testutil::SoundScope<SoundRecording> sound;

    QTest::mousePress(spins[0]->control(), Qt::LeftButton, {}, upArrow(spins[0]));
    processAppEvents();
    now += 0.5;
    PostAppEvent(EVENT_SPINREPEAT, Value(), Value(), spins[0]);
    processAppEvents();
    EXPECT_EQ(spins[0]->getData(), 9); // one step and three repeats
    ASSERT_EQ(spins[0]->counting(), SpinArrow::Up);

    MY_MSGBOX("Attenzione");
    EXPECT_EQ(spins[0]->counting(), SpinArrow::None);
    now += 1;
    PostAppEvent(EVENT_SPINREPEAT, Value(), Value(), spins[0]);
    processAppEvents();
    EXPECT_EQ(spins[0]->getData(), 9);

    unsetenv("VAULT_OPERATOR");
    Operator::instance().reload();
    fs::remove_all(dir);
}

namespace {

// A captioned control made by init with visible false, then create(): the
// visibility create was not given is true for all of them.
template <class Control> void createdAfterAHiddenInit(const PartRef& parent, const char* name) {
    auto c = make<Control>(parent, nullptr, Point{100, 120}, Size{60, 22}, std::nullopt, false);
    c->caption = "Quanti";
    c->dimCaption = Size{40, 16};
    c->create();
    EXPECT_TRUE(c->isVisible()) << name;
    ASSERT_TRUE(c->xbpCaption) << name;
    EXPECT_TRUE(c->xbpCaption->isVisible()) << name;
    EXPECT_EQ(c->xbpCaption->currentPos().x, 100) << name;
    EXPECT_EQ(c->currentPos().x, 145) << name;
    c->destroy();
}

} // namespace

TEST_F(MySpinButtonTest, CaptionedControlsStartTheirCreateAlike) {
    createdAfterAHiddenInit<MySpinButton>(dlg->drawingArea(), "spin button");
    createdAfterAHiddenInit<MyComboBox>(dlg->drawingArea(), "combo box");
    createdAfterAHiddenInit<MyXbpSLE>(dlg->drawingArea(), "entry field");

    // The caller's position moves right of the label; the size stays.
    auto s = make<MySpinButton>();
    s->caption = "Quanti";
    s->dimCaption = Size{40, 16};
    Point pos{100, 120};
    Size size{60, 22};
    s->create(dlg->drawingArea(), nullptr, pos, size);
    EXPECT_EQ(pos, (Point{145, 120}));
    EXPECT_EQ(size, (Size{60, 22}));
    s->destroy();
}

TEST_F(MySpinButtonTest, ABufferShorterThanTheLimitsNeedCutsNoValue) {
    spins[0]->bufferLength = 2;
    spins[0]->setNumLimits(0, 500);
    spins[0]->setData(150);
    EXPECT_EQ(spins[0]->editText(), "150");
    EXPECT_EQ(spins[0]->getData(), Value(150));
    key(Qt::Key_Left); // counts up
    EXPECT_EQ(spins[0]->editText(), "151");
    spins[0]->setMarked({1, 4});
    QTest::keyClicks(spins[0]->widget(), "499");
    processAppEvents();
    EXPECT_EQ(spins[0]->editText(), "499");
    spins[0]->calcNewSize(); // three Ws wide, as the field holds three digits
    EXPECT_EQ(spins[0]->currentSize().w, 16 + 3 * 7 + 10);
}
