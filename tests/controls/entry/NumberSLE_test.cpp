#include "controls/entry/NumberSLE.h"

#include "runtime/core/Errors.h"
#include "runtime/platform/SoundRecording.h"
#include "tests/controls/entry/EntryForm.h"
#include "tests/support/Installers.h"

using namespace controls;

namespace {

class NumberSleTest : public EntryForm {
protected:
    std::shared_ptr<NumberSLE> number(double y, int aLength, int nDecim, bool thousands) {
        auto f = rt::make<NumberSLE>(area(), nullptr, rt::Point{100, y}, rt::Size{120, 22});
        f->tabStop = true;
        f->aLength = aLength;
        f->nDecim = nDecim;
        f->swSeparMigliaia = thousands;
        f->create();
        return f;
    }
    void SetUp() override {
        EntryForm::SetUp();
        amount = number(200, 10, 2, true);
        next = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, 150}, rt::Size{80, 22});
        next->tabStop = true;
        next->create();
    }
    std::shared_ptr<NumberSLE> amount;
    std::shared_ptr<MyXbpSLE> next;
};

TEST_F(NumberSleTest, InputAndDisplayForms) {
    EXPECT_EQ(amount->pictureInput, "9999999.99");
    EXPECT_EQ(amount->pictureShow, "9,999,999.99");
    EXPECT_EQ(amount->bufferLength, 10);
    EXPECT_EQ(amount->align, rt::XBPSLE_RIGHT);
    amount->setData(rt::Value(1234567.5));
    EXPECT_EQ(amount->editBuffer().text(), "1.234.567,50");
    rt::SetAppFocus(amount);
    EXPECT_EQ(amount->editBuffer().text(), "1234567,50");
    EXPECT_EQ(amount->queryMarked(), (std::array<int, 2>{1, 11}));
    EXPECT_DOUBLE_EQ(amount->getData().number(), 1234567.5);
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(amount->editBuffer().text(), "1.234.567,50");
}

TEST_F(NumberSleTest, TypingWithTheAutomaticComma) {
    rt::SetAppFocus(amount);
    type("1234567");
    EXPECT_EQ(amount->editBuffer().text(), "1234567,");
    type("891"); // the last digit finds the decimals full
    EXPECT_EQ(amount->editBuffer().text(), "1234567,89");
    key(Qt::Key_Left); // deletes through a posted Backspace
    EXPECT_EQ(amount->editBuffer().text(), "1234567,8");
    key(Qt::Key_Tab);
    EXPECT_EQ(amount->editBuffer().text(), "1.234.567,80");
    EXPECT_DOUBLE_EQ(amount->getData().number(), 1234567.8);
}

// A value too large for the picture is shown whole, so reading the field
// back gives the same value to the data link.
TEST_F(NumberSleTest, TooLargeAValueReadsBackUnchanged) {
    double linked = 123456789.5;
    amount->dataLink = rt::Value(rt::Block([&](const std::vector<rt::Value>& a) {
        if (!a.empty() && a[0].isNumber())
            linked = a[0].number();
        return rt::Value(linked);
    }));
    amount->setData();
    EXPECT_EQ(amount->editBuffer().text(), "123456789,50");
    rt::SetAppFocus(amount);
    key(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(amount->getData().number(), 123456789.5);
    EXPECT_DOUBLE_EQ(linked, 123456789.5);
}

TEST_F(NumberSleTest, ScaledValues) {
    auto percent = number(100, 5, 0, false);
    percent->conversionNumber = 100;
    percent->setData(rt::Value(0.25));
    EXPECT_EQ(percent->editBuffer().text(), "   25");
    rt::SetAppFocus(percent);
    type("50");
    EXPECT_DOUBLE_EQ(percent->getData().number(), 0.5);
}

// Keys typed ahead behind a Tab go to the next field: in the one they were
// typed into they delete nothing, neither Del nor a digit replacing the
// selection.
TEST_F(NumberSleTest, KeysTypedBehindTabGoToTheNextField) {
    amount->setData(rt::Value(12.5));
    rt::SetAppFocus(amount); // the input form, wholly marked
    QWidget* w = keyTarget();
    QTest::keyClick(w, Qt::Key_Tab);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(w, Qt::Key_Delete);
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString("7"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(","), Qt::NoModifier);
    rt::processAppEvents();
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(amount->editBuffer().text(), "       12,50");
    EXPECT_DOUBLE_EQ(amount->getData().number(), 12.5);
    EXPECT_EQ(next->editBuffer().text(), "7,");
}

// What the field shows is what the program reads: a sign or a digit typed
// into the leading blanks, where it would end the number for the reading,
// is refused with the field's beep.
TEST_F(NumberSleTest, AKeyThatWouldChangeTheReadNumberIsRefused) {
    const struct {
        double value;
        QString typed;
        const char* shown;
    } cases[] = {
        {-1234.5, "5", " -1234,50"}, // would show "5 -1234,50" and read 5
        {12.5, "-", "    12,50"},    // would show "-    12,50" and read 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        testutil::SoundScope<rt::SoundRecording> sound;
        amount->setData(rt::Value(c.value));
        rt::SetAppFocus(amount);
        key(Qt::Key_Home);
        key(Qt::Key_Delete);
        type(c.typed);
        EXPECT_EQ(amount->editBuffer().text(), c.shown);
        EXPECT_EQ(sound->beeps.size(), 1u);
        key(Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(amount->getData().number(), c.value);
    }
}

// With selectBuffer, the number field's own selection is the one made at
// entry: it dispatches nothing, so a key posted by postSetFocus meets the
// marked text and replaces it.
TEST_F(NumberSleTest, AKeyPostedAtEntryReplacesTheMarkedNumber) {
    amount->setData(rt::Value(12.5));
    amount->selectBuffer = true;
    amount->postSetFocus = rt::Value(rt::Block([this](const std::vector<rt::Value>&) {
        rt::PostAppEvent(rt::EVENT_KEYBOARD, '7', rt::Value(), amount);
        return rt::Value();
    }));
    rt::SetAppFocus(next);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(rt::SetAppFocus(), amount);
    EXPECT_EQ(amount->editBuffer().text(), "7");
}

// setData never shows another number than the one given: a value whose
// digits the picture cannot show is refused through the error handler and
// the text stays.
TEST_F(NumberSleTest, ANumberThatCannotBeShownIsRefused) {
    std::vector<rt::RuntimeError> errors;
    rt::ErrorBlockGuard guard([&](const rt::RuntimeError& e) {
        errors.push_back(e);
        return rt::Value();
    });
    const struct {
        double value;
        const char* shown; // nullptr: refused
    } cases[] = {
        {123456789012345678.0, nullptr},
        {9007199254740993.0, nullptr},
        {123456789012345.0, "123456789012345,00"},
        {12345678901234.5, "12345678901234,50"},
        {2.675, "        2,68"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        errors.clear();
        amount->setData(rt::Value(1.5));
        amount->setData(rt::Value(c.value));
        EXPECT_EQ(amount->editBuffer().text(), c.shown ? c.shown : "        1,50");
        EXPECT_EQ(errors.size(), c.shown ? 0u : 1u);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].genCode, rt::EG_ARG);
        }
    }
}

TEST_F(NumberSleTest, DisabledFieldKeepsItsText) {
    amount->setData(rt::Value(12.5));
    amount->disable();
    rt::SetAppFocus(amount);
    const std::string shown = amount->editBuffer().text();
    type("7,");
    key(Qt::Key_Delete);
    key(Qt::Key_Left);
    EXPECT_EQ(amount->editBuffer().text(), shown);
    EXPECT_EQ(amount->refreshData(), "       12,50");
}

} // namespace
