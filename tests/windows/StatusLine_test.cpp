#include "windows/StatusLine.h"

#include "controls/entry/MyXbpMLE.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/DialogWindows.h"

#include "runtime/gui/DialogModalState.h"
#include "runtime/gui/EventQueue.h"

#include <QImage>
#include <QWidget>

using namespace rt;
using namespace windows;
using namespace controls;

namespace {

using StatusLineTest = MainWindowTest;

TEST_F(StatusLineTest, MessageInTheLargestFittingFont) {
    EXPECT_TRUE(MESSAGGIO("hi").isNil()); // no status area
    auto st = addStatus({800, 20});

    EXPECT_TRUE(MESSAGGIO("   hi  ").isNil());
    EXPECT_EQ(st->caption.text(), " hi");
    EXPECT_EQ(st->setFontCompoundName(), "12.Arial");

    MESSAGGIO(std::string(200, 'x')); // 0.5 x n x 201 <= 795
    EXPECT_EQ(st->setFontCompoundName(), "7.Arial");

    st->setSize({50, 20});
    MESSAGGIO(std::string(200, 'y')); // too long even at 1 point: the font stays
    EXPECT_EQ(st->setFontCompoundName(), "7.Arial");
    EXPECT_EQ(st->caption.text(), " " + std::string(200, 'y'));

    MESSAGGIO("a&b"); // converted once: "&" is not doubled
    EXPECT_EQ(st->caption.text(), " a&b");

    // Trailing blanks are measured though not shown: " hi  " needs 30 at
    // 12 points, 25 at 10, in 30 - 5.
    st->setSize({30, 20});
    MESSAGGIO("hi  ");
    EXPECT_EQ(st->setFontCompoundName(), "10.Arial");
    EXPECT_EQ(st->caption.text(), " hi");
}

// "&" is text in a message, never the mark of a key: the line shows what the
// status static shows for the same text given through its own setCaption.
TEST_F(StatusLineTest, MessageShowsEveryAmpersand) {
    auto st = addStatus({800, 20});
    for (const std::string text : {"Rossi & Figli", "R&&D", "&"}) {
        SCOPED_TRACE(text);
        MESSAGGIO(text);
        const QImage shown = st->widget()->grab().toImage();
        st->setCaption(" " + text);
        EXPECT_TRUE(st->widget()->grab().toImage() == shown);
    }
}

TEST_F(StatusLineTest, DebugLinesAreNumberedInTheFormsEdit) {
    APPENDING_DEBUG("no form"); // nothing happens
    JobContext job;
    job.declare("pr_FormDebug");
    APPENDING_DEBUG("form is NIL");
    auto form = CREATE_DIALOGWIN(nullptr, nullptr, std::nullopt, Size{300, 200}, true, "Debug");
    job.set("pr_FormDebug", Value(form));
    APPENDING_DEBUG("no edit field");
    auto edit = make<MyXbpMLE>(form->drawingArea(), nullptr, Point{0, 0}, Size{300, 60});
    edit->create();
    edit->setName(1);

    APPENDING_DEBUG("a");
    APPENDING_DEBUG("b");
    EXPECT_EQ(edit->editBuffer().text(), "\r\n  1 a\r\n  2 b");
    for (int i = 0; i < 40; ++i)
        APPENDING_DEBUG("riga");
    // Each line carries the number of the line before it; the view shows the end.
    const std::string t = edit->editBuffer().text();
    EXPECT_EQ(t.substr(t.rfind("\r\n")), "\r\n 42 riga");
    EXPECT_GT(edit->lineFromChar(edit->queryFirstChar()), 30);
}

TEST(DebugLine, NumbersTakeThreePlacesOrEveryDigit) {
    EXPECT_EQ(debugLine(1, "a"), "\r\n  1 a");
    EXPECT_EQ(debugLine(999, ""), "\r\n999 ");
    EXPECT_EQ(debugLine(1001, "z"), "\r\n1001 z");
}

TEST_F(StatusLineTest, DialogWindowTitleIconAndModalState) {
    struct Case {
        std::string title;
        bool titleBar;
    };
    for (const auto& c : {Case{"", false}, Case{"   ", false}, Case{"X", true}}) {
        auto d = CREATE_DIALOGWIN(nullptr, nullptr, std::nullopt, Size{200, 100}, false, c.title);
        EXPECT_EQ(d->titleBar, c.titleBar) << "'" << c.title << "'";
        EXPECT_EQ(d->icon, 210);
        EXPECT_EQ(d->owner(), main_->drawingArea());
        EXPECT_EQ(modalState(*d), MODALSTATE_NONE);
        d->destroy();
    }
    // Events waiting when the window is made are handled before it returns.
    constexpr int kKey = 'q';
    int handled = 0;
    SetAppEvent(kKey, Value(Block([&](const std::vector<Value>&) {
                    ++handled;
                    return Value();
                })));
    PostAppEvent(EVENT_KEYBOARD, kKey);
    auto modal = CREATE_DIALOGWIN(nullptr, nullptr, std::nullopt, Size{200, 100}, true, "M", true);
    SetAppEvent(kKey, Value());
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(pendingAppEvents(), 0u);
    EXPECT_EQ(modalState(*modal), MODALSTATE_APPLICATION);
    EXPECT_TRUE(modal->isVisible());
    setModalState(*modal, MODALSTATE_NONE);
    // The display-focus slot takes the state again.
    modal->dispatch(Cb::SetDisplayFocus);
    EXPECT_EQ(modalState(*modal), MODALSTATE_APPLICATION);
}

} // namespace
