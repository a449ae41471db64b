#include "runtime/gui/BrowseCellText.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(BrowseCellText, NumbersShowEveryDigitWithTheirDecimals) {
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value(1234.5), "      1234.5"},
        {Value(-7.0), "        -7"},
        {Value(12345678901.0), "12345678901"},
        {Value(-12345678901234.0), "-12345678901234"},
        // A table field's number keeps the field's decimals, so a column's
        // points line up.
        {Value::number(2931, 2), "      2931.00"},
        {Value::number(2929.5, 2), "      2929.50"},
        {Value::number(123456789012345.0, 0), "123456789012345"},
        {Value::number(98765432109.25, 2), "98765432109.25"},
        {Value::number(-123456789012.5, 1), "-123456789012.5"},
        {Value::number(3, 0), "         3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(browseCellText(c.value), c.text);
    }
}
