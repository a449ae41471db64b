#include "services/DateHelpers.h"
#include "services/NumberHelpers.h"
#include "services/TextHelpers.h"

#include "runtime/core/DateFormat.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace services;

namespace {

TEST(MyDivision, ZeroDivisorGivesZeroOtherwiseFullPrecision) {
    EXPECT_EQ(MY_DIVISION(5, 0), 0);
    EXPECT_EQ(MY_DIVISION(-5, 0), 0);
    EXPECT_EQ(MY_DIVISION(0, 5), 0);
    EXPECT_DOUBLE_EQ(MY_DIVISION(1, 3), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(MY_DIVISION(330, 12), 27.5);
}

TEST(TogliChrZero, ReplacesZeroBytesKeepingTheLength) {
    EXPECT_EQ(TOGLI_CHRZERO(""), "");
    EXPECT_EQ(TOGLI_CHRZERO(std::string(3, '\0')), "   ");
    std::string field = "DATI.DBF";
    field.resize(125, '\0');
    const std::string cleaned = TOGLI_CHRZERO(field);
    EXPECT_EQ(cleaned.size(), 125u);
    EXPECT_EQ(cleaned, "DATI.DBF" + std::string(117, ' '));
}

TEST(Untransf, ItalianNumbersBecomeDotDecimal) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.234.567,89", "1234567.89"},
        {"1.234,56", "1234.56"},
        {"12", "12"},
        {"", ""},
        {"1.5", "15"}, // a dot is always a thousands mark
        {" -3,5 ", " -3.5 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UNTRANSF(c.in), c.out) << c.in;
    }
}

TEST(MasterChar, FaceNamesLoseStyleWordsAndBlanks) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Tahoma", "TAHOMA"},
        {"Arial Grassetto Corsivo", "ARIAL"},
        {"  Verdana Italic  ", "VERDANA"},
        {"Boldoni", "ONI"},
        {"Times New Roman Bold", "TIMES NEW ROMAN"},
        {"arial bold", "ARIAL"},
        {"", ""},
        {"Bold", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MASTER_CHAR(c.in), c.out) << c.in;
    }
}

TEST(IsEmptyNumber, ZeroAtTheGivenDecimals) {
    const struct {
        double n;
        std::optional<int> dec;
        bool empty;
    } cases[] = {
        {0, std::nullopt, true},
        {0.4, 0, true},
        {0.6, 0, false},
        {0.00049, 3, true},
        {-0.01, std::nullopt, false},
        {0.004, std::nullopt, true},
        {0.006, std::nullopt, false},
        {-0.001, std::nullopt, true},
        // Too large for a twenty-place picture: still not empty.
        {1e25, std::nullopt, false},
        {-1e25, 0, false},
        {1e-30, 25, true},
        {1e-20, 25, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ISEMPTYNUMBER(c.n, c.dec), c.empty)
            << c.n << " with " << (c.dec ? std::to_string(*c.dec) : "default") << " decimals";
    }
}

TEST(DateDigits, FixedLayoutsIndependentOfTheDateFormat) {
    const struct {
        rt::Date date;
        const char* sit;
        const char* sshort;
    } cases[] = {
        {rt::Date::fromYmd(2009, 7, 13), "13072009", "090713"},
        {rt::Date::fromYmd(2000, 1, 1), "01012000", "000101"},
        {rt::Date(), "00000000", " 00000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DTOSIT(c.date), c.sit);
        EXPECT_EQ(DTOSSHORT(c.date), c.sshort);
    }
}

TEST(Dwob, FollowsTheDateFormatWithoutSlashes) {
    const rt::Date july13 = rt::Date::fromYmd(2009, 7, 13);
    testutil::DateScope dates;
    EXPECT_EQ(DWOB(july13), "071309");
    EXPECT_EQ(DWOB(rt::Date()), std::string(6, ' '));
    rt::setCentury(true);
    EXPECT_EQ(DWOB(july13), "07132009");
    EXPECT_EQ(DWOB(rt::Date()), std::string(8, ' '));
    rt::setDateFormat("dd/mm/yyyy");
    EXPECT_EQ(DWOB(july13), "13072009");
}

} // namespace
