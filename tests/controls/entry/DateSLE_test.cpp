#include "controls/entry/DateSLE.h"

#include "controls/base/PresParamSets.h"
#include "runtime/core/DateFormat.h"

#include "tests/controls/entry/EntryForm.h"
#include "tests/support/Installers.h"

using namespace controls;

namespace {

class DateSleTest : public EntryForm {
protected:
    void SetUp() override {
        EntryForm::SetUp();
        date = rt::make<DateSLE>(area(), nullptr, rt::Point{100, 200}, rt::Size{80, 22});
        date->tabStop = true;
        date->create();
        next = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, 150}, rt::Size{80, 22});
        next->tabStop = true;
        next->create();
    }
    testutil::DateScope dates{[] { return rt::Date::fromYmd(2026, 12, 16); }};
    std::shared_ptr<DateSLE> date;
    std::shared_ptr<MyXbpSLE> next;
    Log log;
};

TEST_F(DateSleTest, TypingADateAndCompletingTheYear) {
    EXPECT_EQ(date->editBuffer().text(), "  /  /  ");
    EXPECT_TRUE(date->getData().date().empty());
    rt::SetAppFocus(date);
    type("122509");
    EXPECT_EQ(date->editBuffer().text(), "12/25/09");
    EXPECT_EQ(date->queryMarked(), (std::array<int, 2>{9, 9}));
    EXPECT_EQ(date->getData().date(), rt::Date::fromYmd(2009, 12, 25));

    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(date->editBuffer().text(), "12/25/  ");
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(date->editBuffer().text(), "12/25/26");
}

TEST_F(DateSleTest, AnInvalidDateIsClearedAndLetGoUnlessRequired) {
    date->setData(rt::Value("13/25/09"));
    rt::SetAppFocus(date);
    date->setMarked({1, 1});
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(date->editBuffer().text(), "  /  /  ");

    date->checkEmpty = true;
    date->killBlock = logBlock(log, "kill");
    date->setData(rt::Value("02/30/09"));
    rt::SetAppFocus(date);
    date->setMarked({1, 1});
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), date);
    EXPECT_EQ(date->editBuffer().text(), "  /  /  ");
    EXPECT_TRUE(log.empty()); // no killBlock on a refused exit
    EXPECT_EQ(date->presParam(), presParamFocus());
}

// A year typed only in part is no date: the field is cleared at the exit
// as for an invalid date, never read as year 201 or 2002.
TEST_F(DateSleTest, AHalfTypedYearIsCleared) {
    const struct {
        bool century;
        QString typed;
        const char* blank;
    } cases[] = {{true, "1225201", "  /  /    "}, {false, "12252", "  /  /  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blank);
        rt::setCentury(c.century);
        auto d = rt::make<DateSLE>(area(), nullptr, rt::Point{100, 100}, rt::Size{80, 22});
        d->tabStop = true;
        d->create();
        rt::SetAppFocus(d);
        type(c.typed);
        key(Qt::Key_Tab);
        EXPECT_NE(rt::SetAppFocus(), d);
        EXPECT_EQ(d->editBuffer().text(), c.blank);
        EXPECT_TRUE(d->getData().date().empty());
        rt::SetAppFocus(nullptr);
        d->destroy();
    }
}

// During the visit too (an F-key block runs with the field focused), a
// half-typed part reads as the empty date, and so reaches the data link.
TEST_F(DateSleTest, AHalfTypedPartReadsAsNoDateDuringTheVisit) {
    const struct {
        bool century;
        QString typed;
        rt::Date read;
    } cases[] = {{true, "1225201", {}},
                 {true, "122", {}},
                 {true, "12252010", rt::Date::fromYmd(2010, 12, 25)},
                 {false, "12252", {}},
                 {false, "122509", rt::Date::fromYmd(2009, 12, 25)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        rt::setCentury(c.century);
        auto d = rt::make<DateSLE>(area(), nullptr, rt::Point{100, 100}, rt::Size{80, 22});
        d->tabStop = true;
        rt::Value stored("untouched");
        d->dataLink = rt::Value(rt::Block([&](const std::vector<rt::Value>& a) {
            if (!a.empty())
                stored = a[0];
            return stored;
        }));
        d->create();
        std::optional<rt::Value> read;
        const rt::Value before =
            rt::SetAppEvent(rt::KEY_F5, rt::Value(rt::Block([&](const std::vector<rt::Value>&) {
                                read = d->getData();
                                return rt::Value();
                            })));
        rt::SetAppFocus(d);
        type(c.typed);
        key(Qt::Key_F5);
        rt::SetAppEvent(rt::KEY_F5, before);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(rt::SetAppFocus(), d);
        EXPECT_EQ(read->date(), c.read);
        EXPECT_EQ(stored, rt::Value(c.read));
        rt::SetAppFocus(nullptr);
        d->destroy();
    }
}

// The first key of a visit clears a wholly marked text that is no date.
TEST_F(DateSleTest, FirstKeyClearsAMarkedTextThatIsNoDate) {
    date->setData(rt::Value("12/  /09"));
    rt::SetAppFocus(date);
    key(Qt::Key_Right);
    EXPECT_EQ(date->editBuffer().text(), "  /  /  ");
}

// A disabled date field is left without the check: its text is neither
// rewritten nor cleared.
TEST_F(DateSleTest, DisabledFieldKeepsAnInvalidText) {
    date->checkEmpty = true;
    date->setData(rt::Value("13/25/09"));
    date->disable();
    rt::SetAppFocus(date);
    key(Qt::Key_Right);
    key(Qt::Key_Delete);
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(date->editBuffer().text(), "13/25/09");
}

TEST_F(DateSleTest, KeysDispatchedAfterTheFocusLeftChangeNothing) {
    date->setData(rt::Value("12/25/09"));
    rt::SetAppFocus(date);
    date->setMarked({1, 1});
    QWidget* w = keyTarget();
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString("3"), Qt::NoModifier);
    rt::processAppEvents();
    EXPECT_EQ(rt::SetAppFocus(), next);
    EXPECT_EQ(date->editBuffer().text(), "12/25/09");
}

TEST_F(DateSleTest, DataLink) {
    rt::Value stored(rt::Date::fromYmd(2024, 2, 29));
    date->dataLink = rt::Value(rt::Block([&](const std::vector<rt::Value>& a) {
        if (!a.empty() && !a[0].isNil())
            stored = a[0];
        return stored;
    }));
    date->setData();
    EXPECT_EQ(date->editBuffer().text(), "02/29/24");
    stored = rt::Value("12/25/2009");
    date->setData();
    EXPECT_EQ(date->editBuffer().text(), "12/25/09");
    stored = rt::Value(); // NIL from the link: the blank date, no error
    date->setData();
    EXPECT_EQ(date->editBuffer().text(), "  /  /  ");
    date->setData(rt::Value("03/01/24"));
    EXPECT_EQ(date->getData().date(), rt::Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(stored.date(), rt::Date::fromYmd(2024, 3, 1));
}

TEST(DateSleCentury, LengthFollowsTheCenturySettingAtInit) {
    rt::ensureGuiApplication();
    testutil::DateScope dates;
    rt::setCentury(true);
    auto d = rt::make<DateSLE>();
    d->create(rt::AppDesktop(), nullptr, rt::Point{0, 0}, rt::Size{80, 22}, std::nullopt, false);
    EXPECT_EQ(d->bufferLength, 10);
    EXPECT_EQ(d->editBuffer().text(), "  /  /    ");
    d->destroy();
}

} // namespace
