#include "runtime/core/DateFormat.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::Date;

class Dates : public ::testing::Test {
protected:
    testutil::DateScope dates{[] { return Date::fromYmd(2026, 12, 16); }};
};

TEST_F(Dates, CalendarValidity) {
    struct Case {
        int y, m, d;
        bool valid;
    } cases[] = {
        {2000, 2, 29, true},  {1900, 2, 29, false}, {2024, 2, 29, true},  {2023, 2, 29, false},
        {2023, 4, 31, false}, {2023, 12, 31, true}, {2023, 13, 1, false}, {2023, 0, 1, false},
        {2023, 1, 0, false},  {0, 1, 1, false},     {1, 1, 1, true},      {9999, 12, 31, true},
        {10000, 1, 1, false}, {-5, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        const Date d = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(!d.empty(), c.valid);
        if (c.valid) {
            EXPECT_EQ(d.year(), c.y);
            EXPECT_EQ(d.month(), c.m);
            EXPECT_EQ(d.day(), c.d);
        }
    }
}

TEST_F(Dates, ArithmeticAndWeekday) {
    const Date d = Date::fromYmd(2024, 2, 28);
    EXPECT_EQ(d.addDays(1), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(d.addDays(2), Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(d.addDays(-59), Date::fromYmd(2023, 12, 31));
    EXPECT_TRUE(Date().addDays(5).empty());
    EXPECT_TRUE(Date::fromYmd(9999, 12, 31).addDays(1).empty());
    EXPECT_EQ(Date::fromYmd(2009, 7, 13).dayOfWeek(), 2); // a Monday
    EXPECT_EQ(Date::fromYmd(2000, 1, 1).dayOfWeek(), 7);  // a Saturday
    EXPECT_EQ(Date().dayOfWeek(), 0);
    EXPECT_LT(Date(), Date::fromYmd(1, 1, 1)); // the empty date sorts first
    EXPECT_EQ(Date::fromJulian(Date::fromYmd(2009, 7, 13).julian()), Date::fromYmd(2009, 7, 13));
}

TEST_F(Dates, DateToTextUnderFormatAndCentury) {
    const Date d = Date::fromYmd(2009, 7, 13);
    struct Case {
        const char* format; // nullptr: the default
        int century;        // -1 leave, 0 off, 1 on
        const char* effective;
        const char* text;
        const char* emptyText;
    } cases[] = {
        {nullptr, -1, "mm/dd/yy", "07/13/09", "  /  /  "},
        {nullptr, 1, "mm/dd/yyyy", "07/13/2009", "  /  /    "},
        {"dd/mm/yyyy", -1, "dd/mm/yyyy", "13/07/2009", "  /  /    "},
        {"dd/mm/yyyy", 0, "dd/mm/yy", "13/07/09", "  /  /  "},
        {"DD.MM.YY", -1, "dd.mm.yy", "13.07.09", "  .  .  "},
        {"yyyy-mm-dd", -1, "yyyy-mm-dd", "2009-07-13", "    -  -  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effective);
        rt::resetDateSettings();
        if (c.format)
            rt::setDateFormat(c.format);
        if (c.century >= 0)
            rt::setCentury(c.century == 1);
        EXPECT_EQ(rt::dateFormat(), c.effective);
        EXPECT_EQ(rt::DToC(d), c.text);
        EXPECT_EQ(rt::DToC(Date()), c.emptyText);
        EXPECT_EQ(rt::CToD(c.text), d); // reads back
    }
}

TEST_F(Dates, TextToDate) {
    struct Case {
        const char* format;
        const char* text;
        int y, m, d; // 0: the empty date
    } cases[] = {
        {"mm/dd/yy", "07/13/09", 2009, 7, 13},
        {"mm/dd/yy", "1/2/09", 2009, 1, 2},
        {"mm/dd/yy", " 07/13/09 ", 2009, 7, 13},
        {"mm/dd/yy", "07/13/2009", 2009, 7, 13}, // four digits are taken as they stand
        {"mm/dd/yy", "07/13/76", 1976, 7, 13},   // window 1976..2075 around 2026
        {"mm/dd/yy", "07/13/75", 2075, 7, 13},
        {"mm/dd/yy", "13/07/2009", 0, 0, 0}, // day-first text under a month-first format
        {"mm/dd/yy", "02/30/09", 0, 0, 0},
        {"mm/dd/yy", "02/29/23", 0, 0, 0},
        {"mm/dd/yy", "02/29/24", 2024, 2, 29},
        {"mm/dd/yy", "", 0, 0, 0},
        {"mm/dd/yy", "        ", 0, 0, 0},
        {"mm/dd/yy", "  /  /  ", 0, 0, 0},
        {"mm/dd/yy", "ab/cd/ef", 0, 0, 0},
        {"mm/dd/yy", "07/13", 0, 0, 0},
        {"mm/dd/yy", "07/13/09/01", 0, 0, 0},
        {"mm/dd/yy", "07/13/99999", 0, 0, 0},
        {"mm/dd/yy", "00/00/00", 0, 0, 0},
        {"dd/mm/yyyy", "13/07/2009", 2009, 7, 13},
        {"dd/mm/yyyy", "13/07/09", 2009, 7, 13},
        {"dd/mm/yyyy", "31/04/2009", 0, 0, 0},
        {"yyyymmdd", "20090713", 2009, 7, 13},
        {"yyyymmdd", "2009071", 0, 0, 0},
        {"yyyymmdd", "2009x713", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " <- '" + c.text + "'");
        rt::setDateFormat(c.format);
        const Date got = rt::CToD(c.text);
        if (c.y == 0)
            EXPECT_TRUE(got.empty());
        else
            EXPECT_EQ(got, Date::fromYmd(c.y, c.m, c.d));
    }
}

TEST_F(Dates, TwoDigitYearWindowContainsTheCurrentYear) {
    for (int year : {1950, 1999, 2000, 2026, 2075, 2099, 2150}) {
        SCOPED_TRACE(year);
        rt::setToday([year] { return Date::fromYmd(year, 6, 1); });
        const std::string yy = std::to_string(year % 100 + 100).substr(1);
        EXPECT_EQ(rt::CToD("06/01/" + yy).year(), year);
        EXPECT_LE(rt::epoch(), year);
        EXPECT_GT(rt::epoch() + 100, year);
    }
    rt::setEpoch(1900);
    EXPECT_EQ(rt::CToD("07/13/09").year(), 1909);
    rt::setEpoch(0);
    rt::setToday([] { return Date::fromYmd(2026, 12, 16); });
    EXPECT_EQ(rt::CToD("07/13/09").year(), 2009);
}

TEST_F(Dates, SortableText) {
    EXPECT_EQ(rt::DToS(Date::fromYmd(2009, 7, 13)), "20090713");
    EXPECT_EQ(rt::DToS(Date::fromYmd(1, 1, 1)), "00010101");
    EXPECT_EQ(rt::DToS(Date()), "        ");
    EXPECT_EQ(rt::SToD("20090713"), Date::fromYmd(2009, 7, 13));
    for (const char* bad : {"20090230", "2009071", "200907131", "        ", "", "2009-7-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(rt::SToD(bad).empty());
    }
}

TEST_F(Dates, TodayIsInjectable) {
    EXPECT_EQ(rt::Today(), Date::fromYmd(2026, 12, 16));
    rt::setToday({});
    EXPECT_FALSE(rt::Today().empty());
}

} // namespace
