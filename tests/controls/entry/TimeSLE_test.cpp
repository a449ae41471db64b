#include "controls/entry/TimeSLE.h"

#include "controls/entry/TimeEditRules.h"

#include "controls/base/PresParamSets.h"

#include "tests/controls/entry/EntryForm.h"

#include <QLineEdit>
#include <QStyle>

using namespace controls;

namespace {

class TimeSleTest : public EntryForm {
protected:
    void SetUp() override {
        EntryForm::SetUp();
        time = rt::make<TimeSLE>(area(), nullptr, rt::Point{100, 200}, rt::Size{80, 22});
        time->tabStop = true;
        time->create();
        next = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, 150}, rt::Size{80, 22});
        next->tabStop = true;
        next->create();
    }
    std::shared_ptr<TimeSLE> time;
    std::shared_ptr<MyXbpSLE> next;
    Log log;
};

TEST_F(TimeSleTest, TypingOverwritesAroundTheSeparator) {
    EXPECT_EQ(time->editBuffer().text(), "  :  ");
    rt::SetAppFocus(time);
    EXPECT_EQ(time->queryMarked(), (std::array<int, 2>{1, 6}));
    type("12");
    EXPECT_EQ(time->queryMarked(), (std::array<int, 2>{4, 4}));
    type("30");
    EXPECT_EQ(time->editBuffer().text(), "12:30");
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(time->queryMarked(), (std::array<int, 2>{4, 4}));
    key(Qt::Key_Backspace);
    EXPECT_EQ(time->editBuffer().text(), "13:0 ");
    EXPECT_EQ(time->queryMarked(), (std::array<int, 2>{2, 2}));
    key(Qt::Key_Escape);
    EXPECT_EQ(time->editBuffer().text(), "  :  ");
    type("0815");
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(time->editBuffer().text(), "08:15");
}

// Delete and Backspace change the text as a typed digit does: the change
// hook runs and "Annulla" is offered.
TEST_F(TimeSleTest, DeletesAreChanges) {
    const struct {
        Qt::Key k;
        const char* after;
    } cases[] = {{Qt::Key_Delete, "23:0 "}, {Qt::Key_Backspace, "12:3 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        log.clear();
        time->setData(rt::Value("12:30"));
        time->onChangeBlock = logBlock(log, "change");
        rt::SetAppFocus(time);
        key(c.k == Qt::Key_Delete ? Qt::Key_Home : Qt::Key_End);
        key(c.k);
        EXPECT_EQ(time->editBuffer().text(), c.after);
        EXPECT_TRUE(time->changed());
        EXPECT_EQ((Log{"change"}), log);
        QStringList offered;
        chooseFromMenu(time, "Annulla", &offered);
        EXPECT_TRUE(offered.contains("Annulla"));
        EXPECT_EQ(time->editBuffer().text(), "12:30");
        rt::SetAppFocus(next);
    }
}

// The time field overwrites: its caret is a block as wide as the character
// it stands before; an ordinary entry field keeps the thin caret.
TEST_F(TimeSleTest, OverwriteCaretCoversTheNextCharacter) {
    time->setData(rt::Value("12:30"));
    rt::SetAppFocus(time);
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    auto* edit = qobject_cast<QLineEdit*>(keyTarget());
    ASSERT_TRUE(edit);
    ASSERT_EQ(edit->cursorPosition(), 1);
    const int width = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    EXPECT_EQ(width, edit->fontMetrics().horizontalAdvance(QChar('2')));
    EXPECT_GT(width, 2);
    rt::SetAppFocus(next);
    auto* plain = qobject_cast<QLineEdit*>(keyTarget());
    EXPECT_LE(plain->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, plain), 2);
}

// A refused exit asks validate once, runs no killBlock and keeps the focus
// colours; postKillFocus still runs. An accepted exit asks validate once.
TEST_F(TimeSleTest, RefusedExitAsksValidateOnceAndRunsNoKillBlock) {
    time->validate = logBlock(log, "validate", true);
    time->refresh_SaveValidate();
    time->killBlock = logBlock(log, "kill");
    time->postKillFocus = logBlock(log, "postKill");
    time->setData(rt::Value("7.5"));
    EXPECT_EQ(time->editBuffer().text(), "7:5  ");
    rt::SetAppFocus(time);
    log.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), time);
    EXPECT_EQ((Log{"validate", "postKill"}), log);
    EXPECT_EQ(time->presParam(), presParamFocus());
    EXPECT_EQ(time->editBuffer().text(), "7:5  ");

    type("0705");
    log.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ((Log{"validate", "kill", "postKill"}), log);
    EXPECT_NE(time->presParam(), presParamFocus());
}

TEST_F(TimeSleTest, ValidateFalseRefusesBeforeTheTimeCheck) {
    time->validate = logBlock(log, "validate", false);
    time->refresh_SaveValidate();
    time->killBlock = logBlock(log, "kill");
    time->setData(rt::Value("12:30"));
    rt::SetAppFocus(time);
    log.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), time);
    EXPECT_EQ((Log{"validate"}), log);
}

// A disabled field with a time that would be refused can still be left,
// and its text stays as it is.
TEST_F(TimeSleTest, DisabledFieldIsNotCheckedAtFocusLoss) {
    time->checkEmpty = true;
    time->validate = logBlock(log, "validate", false);
    time->refresh_SaveValidate();
    time->setData(rt::Value("7:5"));
    time->disable();
    rt::SetAppFocus(time);
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(time->editBuffer().text(), "7:5  ");
}

// Keys typed ahead behind a Tab go to the next field and change nothing in
// the field they were typed into.
TEST_F(TimeSleTest, KeysTypedBehindTabGoToTheNextField) {
    time->setData(rt::Value("12:34"));
    rt::SetAppFocus(time);
    time->setMarked({1, 1});
    QWidget* w = keyTarget();
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString("9"), Qt::NoModifier);
    rt::processAppEvents();
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(time->editBuffer().text(), "12:34");
    EXPECT_EQ(next->editBuffer().text(), "9");
}

// A character above U+FFFF is dropped like any other that is no digit.
TEST_F(TimeSleTest, CharactersAboveUFFFFAreDropped) {
    time->setData(rt::Value("12:34"));
    rt::SetAppFocus(time);
    time->setMarked({1, 1});
    type(QString::fromUcs4(U"\U0001F600\U00020009", 2));
    EXPECT_EQ(time->editBuffer().text(), "12:34");
    EXPECT_EQ(rt::SetAppFocus(), time);
}

TEST_F(TimeSleTest, DisabledFieldKeepsItsText) {
    time->setData(rt::Value("12:34"));
    time->disable();
    rt::SetAppFocus(time);
    time->setMarked({1, 1});
    key(Qt::Key_Delete);
    type("9");
    key(Qt::Key_Backspace);
    EXPECT_EQ(time->editBuffer().text(), "12:34");
}

TEST_F(TimeSleTest, SetDataWithoutAValue) {
    time->setData(rt::Value("12:34"));
    time->setData(); // no link: the text stays
    EXPECT_EQ(time->editBuffer().text(), "12:34");
    time->setData(rt::Value(7.0)); // no text: the blank mask
    EXPECT_EQ(time->editBuffer().text(), "  :  ");
    rt::Value linked; // NIL
    time->dataLink = rt::Value(rt::Block([&](const std::vector<rt::Value>&) { return linked; }));
    time->setData(rt::Value("12:34"));
    time->setData();
    EXPECT_EQ(time->editBuffer().text(), "  :  ");
    linked = rt::Value("09.15");
    time->setData();
    EXPECT_EQ(time->editBuffer().text(), "09:15");
}

TEST(TimeSleSeconds, LengthFollowsShowSeconds) {
    rt::ensureGuiApplication();
    auto t = rt::make<TimeSLE>();
    t->showSeconds = true;
    t->create(rt::AppDesktop(), nullptr, rt::Point{0, 0}, rt::Size{80, 22}, std::nullopt, false);
    EXPECT_EQ(t->bufferLength, entry::kTimeLengthWithSeconds);
    EXPECT_EQ(t->editBuffer().text(), "  :  :  ");
    EXPECT_TRUE(t->inClassValidate());
    t->checkEmpty = true;
    EXPECT_FALSE(t->inClassValidate());
    t->destroy();
}

} // namespace
