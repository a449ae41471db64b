#include "controls/entry/MyXbpMLE.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/MyXbpSLE.h"
#include "tests/controls/entry/EntryForm.h"

using namespace controls;

namespace {

class MleTest : public EntryForm {
protected:
    void SetUp() override {
        EntryForm::SetUp();
        before = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{10, 250}, rt::Size{100, 22});
        before->tabStop = true;
        before->create();
        mle = rt::make<MyXbpMLE>(area(), nullptr, rt::Point{10, 100}, rt::Size{300, 120});
        mle->tabStop = true;
        mle->create();
        after = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{10, 50}, rt::Size{100, 22});
        after->tabStop = true;
        after->create();
    }
    rt::Value logBlock(std::string what) {
        return rt::Value(rt::Block([this, what](const std::vector<rt::Value>&) {
            log.push_back(what);
            return rt::Value();
        }));
    }
    std::shared_ptr<MyXbpSLE> before, after;
    std::shared_ptr<MyXbpMLE> mle;
    Log log;
};

TEST_F(MleTest, UneditedTextRoundTrips) {
    const char* texts[] = {"one\r\ntwo\r\n", "a\nb\n\nc", "tab\there", "città\r\nè", ""};
    for (const char* t : texts) {
        mle->setData(rt::Value(t));
        EXPECT_EQ(mle->editBuffer().text(), t);
        EXPECT_EQ(mle->getData().text(), t);
        EXPECT_FALSE(mle->changed());
    }
    // The data link sees the same text.
    std::string linked = "x\r\ny";
    mle->dataLink = rt::Value(rt::Block([&linked](const std::vector<rt::Value>& a) {
        if (!a.empty() && a[0].isText())
            linked = a[0].text();
        return rt::Value(linked);
    }));
    mle->setData();
    EXPECT_EQ(mle->editBuffer().text(), "x\r\ny");
    EXPECT_EQ(mle->getData().text(), "x\r\ny");
    EXPECT_EQ(linked, "x\r\ny");
}

// A function key with an application block does nothing in the multi-line
// edit; in an entry field the same key runs the block.
TEST_F(MleTest, FunctionKeysRunNoBlock) {
    const rt::Value old = rt::SetAppEvent(rt::KEY_F5, logBlock("f5"));
    mle->setData(rt::Value("text"));
    rt::SetAppFocus(mle);
    key(Qt::Key_F5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(mle->editBuffer().text(), "text");
    EXPECT_EQ(rt::SetAppFocus(), mle);
    rt::SetAppFocus(after);
    key(Qt::Key_F5);
    EXPECT_EQ((Log{"f5"}), log);
    rt::SetAppEvent(rt::KEY_F5, old);
}

TEST_F(MleTest, KeysKeepTheirMeaningInsideTheText) {
    mle->setData(rt::Value("ab\r\ncd"));
    rt::SetAppFocus(mle);
    mle->setMarked({3, 3});
    key(Qt::Key_Return);
    EXPECT_EQ(mle->editBuffer().text(), "ab\r\n\r\ncd");
    key(Qt::Key_Tab);
    EXPECT_EQ(mle->editBuffer().text(), "ab\r\n\t\r\ncd");
    EXPECT_EQ(rt::SetAppFocus(), mle);
    key(Qt::Key_Down);
    key(Qt::Key_End);
    type("!");
    EXPECT_EQ(mle->editBuffer().text(), "ab\r\n\t\r\ncd!");
    key(Qt::Key_Escape);
    EXPECT_EQ(mle->editBuffer().text(), "ab\r\ncd");
    // "Seleziona tutto" counts every character of the text, breaks included.
    chooseFromMenu(mle, "Seleziona tutto");
    EXPECT_EQ(mle->queryMarked(), (std::array<int, 2>{1, 7}));

    mle->ignoreTab = true;
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), after);
    rt::SetAppFocus(mle);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(rt::SetAppFocus(), before);
}

TEST_F(MleTest, DisabledEditWalksAndCopiesOnly) {
    mle->setData(rt::Value("one\ntwo\nthree"));
    mle->postSetFocus = logBlock("postSet");
    mle->postKillFocus = logBlock("postKill");
    mle->disable();
    rt::SetAppFocus(mle);
    EXPECT_EQ(mle->presParam(), presParamDisabled());
    type("x");
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape})
        key(k);
    EXPECT_EQ(mle->editBuffer().text(), "one\ntwo\nthree");
    key(Qt::Key_Down);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(mle->queryMarked(), (std::array<int, 2>{5, 9}));
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "two\n");
    key(Qt::Key_PageUp);
    EXPECT_EQ(mle->queryMarked(), (std::array<int, 2>{1, 1}));
    key(Qt::Key_Tab); // ignoreTab off: Tab is dropped
    EXPECT_EQ(rt::SetAppFocus(), mle);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(rt::SetAppFocus(), before);
    EXPECT_EQ(mle->presParam(), presParamDisabled());
    EXPECT_TRUE(log.empty());

    mle->ignoreTab = true;
    rt::SetAppFocus(mle);
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), after);

    mle->enable();
    EXPECT_TRUE(mle->presParam().empty());
    rt::SetAppFocus(mle);
    EXPECT_EQ(mle->presParam(), presParamFocus());
    rt::SetAppFocus(after);
    EXPECT_EQ((Log{"postSet", "postKill"}), log);
    EXPECT_TRUE(mle->presParam().empty());
}

TEST_F(MleTest, OwnMenuSeparateFromTheEntryFields) {
    int menus = 0;
    for (auto& ch : rt::AppDesktop()->childList())
        if (ch->isDerivedFrom("XbpMenu"))
            ++menus;
    EXPECT_EQ(menus, 2);
    auto second = rt::make<MyXbpMLE>(area(), nullptr, rt::Point{320, 100}, rt::Size{100, 50});
    int again = 0;
    for (auto& ch : rt::AppDesktop()->childList())
        if (ch->isDerivedFrom("XbpMenu"))
            ++again;
    EXPECT_EQ(again, 2);

    mle->setData(rt::Value("abc"));
    mle->setMarked({1, 3});
    mle->disable();
    EXPECT_FALSE(mle->cutMarked());
    EXPECT_FALSE(mle->deleteMarked());
    EXPECT_FALSE(mle->pasteMarked());
    EXPECT_TRUE(mle->copyMarked());
    EXPECT_EQ(mle->editBuffer().text(), "abc");
}

} // namespace

namespace {

// A field or edit disabled by the library's own flag still takes the focus
// on a click, in the disabled colours, so that its text can be marked and
// copied; it stays unchanged, no hook runs, and Tab passes it by.
TEST_F(MleTest, AClickGivesADisabledFieldTheFocusToMarkAndCopy) {
    const std::vector<std::shared_ptr<rt::EditPart>> disabled = {before, mle};
    for (const auto& f : disabled) {
        SCOPED_TRACE(f->className());
        f->setData(rt::Value("hello"));
        f->disable();
        rt::SetAppFocus(after);
        before->postSetFocus = logBlock("before postSet");
        mle->postSetFocus = logBlock("mle postSet");
        QTest::mouseClick(f->control(), Qt::LeftButton, {}, QPoint(5, 5));
        rt::processAppEvents();
        EXPECT_EQ(rt::SetAppFocus(), f);
        EXPECT_EQ(f->presParam(), presParamDisabled());
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        key(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "hello");
        type("x");
        key(Qt::Key_Delete);
        EXPECT_EQ(f->editBuffer().text(), "hello");
        EXPECT_TRUE(log.empty());
        rt::SetAppFocus(after);
        key(Qt::Key_Tab);
        EXPECT_NE(rt::SetAppFocus(), f);
        f->enable();
        before->postSetFocus = rt::Value();
        mle->postSetFocus = rt::Value();
        log.clear();
    }
}

} // namespace
