#include "runtime/core/Errors.h"
#include "runtime/db/Table.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace rt::db;

namespace {

std::vector<Field> sampleFields() {
    return {{"name", FieldType::Character, 10, 0},
            {"amount", FieldType::Numeric, 8, 2},
            {"day", FieldType::Date, 8, 0},
            {"paid", FieldType::Logical, 1, 0}};
}

int genCodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.genCode;
    }
    return EG_NONE;
}

} // namespace

TEST(Table, RejectsFieldListsNoTableFileCanHold) {
    const std::vector<std::vector<Field>> bad = {
        {},
        {{"", FieldType::Character, 5, 0}},
        {{"ELEVENCHARSX", FieldType::Character, 5, 0}},
        {{"A", FieldType::Character, 0, 0}},
        {{"A", FieldType::Numeric, 21, 0}},
        {{"A", FieldType::Numeric, 4, 3}},
        {{"A", FieldType::Date, 6, 0}},
        {{"A", FieldType::Logical, 2, 0}},
        {{"A", static_cast<FieldType>('M'), 10, 0}},
        {{"A", FieldType::Character, 5, 0}, {"a", FieldType::Numeric, 5, 0}},
    };
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(genCodeOf([&] { Table t(bad[i]); }), EG_ARG) << "case " << i;
}

TEST(Table, ValuesComeBackAsTheirTypeWithTheFieldsWidth) {
    Table t(sampleFields());
    EXPECT_EQ(t.layout().recordLength(), 1u + 10 + 8 + 8 + 1);
    EXPECT_EQ(t.fieldPos("AMOUNT"), 2);
    EXPECT_EQ(t.fieldPos(" Paid "), 4);
    EXPECT_EQ(t.fieldPos("none"), 0);
    const Date d = Date::fromYmd(2024, 2, 29);
    EXPECT_EQ(t.append({"Rossi", 1234.5, d, true}), 1u);
    EXPECT_EQ(t.append(), 2u);

    EXPECT_EQ(t.fieldGet(1, 1).text(), "Rossi     ");
    EXPECT_DOUBLE_EQ(t.fieldGet(1, 2).number(), 1234.5);
    EXPECT_EQ(t.fieldGet(1, 2).decimals(), 2); // shown as the field holds it
    EXPECT_EQ(t.fieldGet(1, 3).date(), d);
    EXPECT_TRUE(t.fieldGet(1, 4).logical());
    // A blank record holds the empty values; so does the end-of-file record.
    for (std::uint32_t rec : {2u, 3u, 0u}) {
        EXPECT_EQ(t.fieldGet(rec, 1).text(), std::string(10, ' '));
        EXPECT_EQ(t.fieldGet(rec, 2).number(), 0);
        EXPECT_EQ(t.fieldGet(rec, 2).decimals(), 2);
        EXPECT_TRUE(t.fieldGet(rec, 3).date().empty());
        EXPECT_FALSE(t.fieldGet(rec, 4).logical());
    }
    t.fieldPut(2, 1, Value("a text longer than ten"));
    EXPECT_EQ(t.fieldGet(2, 1).text(), "a text lon");
}

TEST(Table, BadPutsChangeNothing) {
    Table t(sampleFields());
    t.append({"x", 1.0});
    EXPECT_EQ(genCodeOf([&] { t.fieldPut(1, 2, Value(123456789.0)); }), EG_ARG);
    EXPECT_EQ(genCodeOf([&] { t.fieldPut(1, 2, Value("12")); }), EG_ARG);
    EXPECT_EQ(genCodeOf([&] { t.fieldPut(1, 9, Value("12")); }), EG_BOUND);
    EXPECT_EQ(genCodeOf([&] { t.fieldPut(2, 1, Value("12")); }), EG_BOUND);
    EXPECT_EQ(genCodeOf([&] { t.append({"ok", Value("not a number")}); }), EG_ARG);
    EXPECT_EQ(t.recCount(), 1u);
    EXPECT_DOUBLE_EQ(t.fieldGet(1, 2).number(), 1.0);
}

TEST(Table, DeletedFlagsAreKeptPerRecord) {
    Table t(sampleFields());
    t.append();
    t.append();
    t.setDeleted(2, true);
    EXPECT_FALSE(t.deleted(1));
    EXPECT_TRUE(t.deleted(2));
    t.setDeleted(2, false);
    EXPECT_FALSE(t.deleted(2));
}

TEST(Table, ControllingOrder) {
    Table t({{"K", FieldType::Numeric, 3, 0}});
    for (double k : {30, 10, 20, 10})
        t.append({k});
    t.orderBy([&](std::uint32_t r) { return t.fieldGet(r, 1); });
    std::vector<std::uint32_t> got;
    for (std::uint32_t k = 1; k <= 4; ++k)
        got.push_back(t.recordAt(k));
    EXPECT_EQ(got, (std::vector<std::uint32_t>{2, 4, 3, 1})); // equal keys keep file order
    EXPECT_EQ(t.ordinalOf(1), 4u);
    EXPECT_EQ(t.recordAt(5), 5u); // past the end: the end-of-file record

    EXPECT_EQ(genCodeOf([&] { t.setOrder({1, 2, 2, 4}); }), EG_ARG);
    EXPECT_EQ(genCodeOf([&] { t.setOrder({1, 2, 3}); }), EG_ARG);
    EXPECT_EQ(genCodeOf([&] { t.setOrder({1, 2, 3, 5}); }), EG_ARG);
    EXPECT_EQ(t.recordAt(1), 2u); // a refused order leaves the old one

    t.append({5.0});
    EXPECT_FALSE(t.hasOrder());
    EXPECT_EQ(t.recordAt(1), 1u);
}
