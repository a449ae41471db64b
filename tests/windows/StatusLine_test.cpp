#include "windows/StatusLine.h"

#include "tests/windows/MainWindowFixture.h"
#include "windows/DialogWindows.h"

#include "runtime/gui/DialogModalState.h"

using namespace rt;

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
}

class FakeEdit : public XbpIWindow, public DebugEdit {
public:
    std::string buffer;
    int firstChar = -1;
    std::string editBuffer() const override { return buffer; }
    void setData(const std::string& t) override { buffer = t; }
    void setFirstChar(int pos) override { firstChar = pos; }
};

TEST_F(StatusLineTest, DebugLinesAreNumbered) {
    APPENDING_DEBUG("no form"); // nothing happens
    JobContext job;
    job.declare("pr_FormDebug");
    APPENDING_DEBUG("form is NIL");
    auto form = CREATE_DIALOGWIN(nullptr, nullptr, std::nullopt, Size{300, 200}, false, "Debug");
    job.set("pr_FormDebug", Value(form));
    APPENDING_DEBUG("no edit field");
    auto edit = std::make_shared<FakeEdit>();
    edit->create(form->drawingArea(), nullptr, Point{0, 0}, Size{300, 200}, PresParams{}, true);
    edit->setName(1);

    APPENDING_DEBUG("a");
    APPENDING_DEBUG("b");
    EXPECT_EQ(edit->buffer, "\r\n  1 a\r\n  2 b");
    EXPECT_EQ(edit->firstChar, static_cast<int>(edit->buffer.size()));

    std::string big;
    for (int i = 0; i < 1000; ++i)
        big += "\r\nline";
    EXPECT_EQ(appendDebugLine(big, "z"), big + "\r\n1001 z"); // every digit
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
    auto modal = CREATE_DIALOGWIN(nullptr, nullptr, std::nullopt, Size{200, 100}, true, "M", true);
    EXPECT_EQ(modalState(*modal), MODALSTATE_APPLICATION);
    EXPECT_TRUE(modal->isVisible());
    setModalState(*modal, MODALSTATE_NONE);
    // The display-focus slot takes the state again.
    modal->dispatch(Cb::SetDisplayFocus);
    EXPECT_EQ(modalState(*modal), MODALSTATE_APPLICATION);
}

} // namespace
