#include "controls/base/DataLinkBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controls;

namespace {

rt::Value read(const rt::Block& b) {
    return b({});
}
rt::Value store(const rt::Block& b, rt::Value x) {
    return b({std::move(x)});
}

// A combo box stand-in that answers its rows through a late-bound send.
class FakeCombo : public rt::Object {
public:
    explicit FakeCombo(rt::Value rows) : rows_(std::move(rows)) {}
    bool hasMethod(const std::string& m) const override { return m == "arListItem"; }
    rt::Value send(const std::string& m, const std::vector<rt::Value>& args) override {
        if (m == "arListItem")
            return rows_;
        return rt::Object::send(m, args);
    }

private:
    rt::Value rows_;
};

struct ReadCase {
    const char* name;
    rt::Block (*build)(VarRef);
    rt::Value variable;
    rt::Value expected;
};

TEST(DataLinkBlocks, ReadsShowTheVariableInTheControlsForm) {
    const ReadCase cases[] = {
        {"plain keeps blanks", VARBLOCK, "abc  ", "abc  "},
        {"trim drops trailing blanks", VARBLOCKTRIM, "abc  ", "abc"},
        {"trim keeps leading blanks", VARBLOCKTRIM, "  abc", "  abc"},
        {"num rounds up", VARBLOCKNUM, 12.6, "13"},
        {"num half away from zero", VARBLOCKNUM, -2.5, "-3"},
        {"num negative", VARBLOCKNUM, -4, "-4"},
        {"num zero", VARBLOCKNUM, 0, "0"},
        {"num tiny negative is no minus zero", VARBLOCKNUM, -0.2, "0"},
        {"num wider than twenty places", VARBLOCKNUM, 1e20, "********************"},
        {"numblank zero is empty", VARBLOCKNUMBLANK, 0, ""},
        {"numblank three", VARBLOCKNUMBLANK, 3, "3"},
        {"numblank rounds", VARBLOCKNUMBLANK, 2.4, "2"},
    };
    for (const auto& c : cases) {
        auto var = makeVar(c.variable);
        rt::Value got = read(c.build(var));
        EXPECT_TRUE(got == c.expected) << c.name << ": got '" << got.text() << "'";
    }
}

TEST(DataLinkBlocks, StoresConvertIntoTheSharedVariable) {
    auto v = makeVar("abc");
    EXPECT_TRUE(store(VARBLOCKTRIM(v), "x  ") == rt::Value("x  "));
    EXPECT_EQ(v->text(), "x  ");

    auto n = makeVar(1);
    auto numBlock = VARBLOCKNUM(n);
    EXPECT_EQ(store(numBlock, "7.25").number(), 7.25);
    EXPECT_EQ(n->number(), 7.25);
    const std::pair<const char*, double> texts[] = {
        {"  -3.5abc", -3.5}, {"", 0}, {"abc", 0}, {"+12", 12}, {"1.2.3", 1.2}};
    for (const auto& [text, number] : texts) {
        store(numBlock, text);
        EXPECT_EQ(n->number(), number) << text;
    }
    // A number handed by a number field is taken as it is.
    store(numBlock, 42.5);
    EXPECT_EQ(n->number(), 42.5);

    auto blank = makeVar(9);
    store(VARBLOCKNUMBLANK(blank), "");
    EXPECT_TRUE(*blank == rt::Value(0));

    // The block sees a later change of the variable.
    auto plain = makeVar(1);
    auto b = VARBLOCK(plain);
    *plain = "later";
    EXPECT_TRUE(read(b) == rt::Value("later"));
    EXPECT_TRUE(store(b, 5) == rt::Value(5));
    EXPECT_TRUE(*plain == rt::Value(5));
}

TEST(DataLinkBlocks, CheckBoxToTextComparesExactly) {
    rt::Value choices = rt::Array{"S", "N"};
    const std::pair<rt::Value, bool> reads[] = {
        {"S", true}, {"N", false}, {"X", false}, {"S ", false}, {rt::Value(), false}};
    for (const auto& [value, expected] : reads) {
        auto v = makeVar(value);
        EXPECT_TRUE(read(VARBLOCKCHECKBOX2STR(v, choices)) == rt::Value(expected)) << value.text();
    }
    auto v = makeVar("S");
    auto b = VARBLOCKCHECKBOX2STR(v, choices);
    EXPECT_TRUE(store(b, false) == rt::Value("N"));
    EXPECT_EQ(v->text(), "N");
    EXPECT_TRUE(store(b, true) == rt::Value("S"));
    EXPECT_EQ(v->text(), "S");
    // The choices are held by reference: a later change of them is seen.
    choices.array()[0] = "Y";
    EXPECT_TRUE(read(b) == rt::Value(false));
}

TEST(DataLinkBlocks, CheckColumnPictureIsReadOnly) {
    const std::pair<rt::Value, int> defaults[] = {{true, 310}, {false, 311}, {rt::Value(), 311}};
    for (const auto& [value, icon] : defaults) {
        auto v = makeVar(value);
        EXPECT_TRUE(read(VARBLOCKCHECKCOLFIELDBMP(v)) == rt::Value(icon));
    }
    auto v = makeVar("A");
    auto b = VARBLOCKCHECKCOLFIELDBMP(v, rt::Value(rt::Array{"A", "B"}));
    EXPECT_TRUE(read(b) == rt::Value(310));
    // Called with a value it still only reads.
    EXPECT_TRUE(store(b, "B") == rt::Value(310));
    EXPECT_EQ(v->text(), "A");
}

TEST(DataLinkBlocks, RadioGroupPositions) {
    rt::Value choices = rt::Array{"A", "B", "C"};
    auto v = makeVar("B");
    auto b = VARBLOCKRADIOGR(v, choices);
    EXPECT_TRUE(read(b) == rt::Value(2));
    *v = "Z";
    EXPECT_TRUE(read(b) == rt::Value(0));
    EXPECT_TRUE(store(b, 3) == rt::Value("C"));
    EXPECT_EQ(v->text(), "C");
    // Positions outside the choices change nothing and raise nothing.
    for (rt::Value bad :
         {rt::Value(0), rt::Value(4), rt::Value(-1), rt::Value(1.5), rt::Value("2")}) {
        EXPECT_TRUE(store(b, bad) == rt::Value("C"));
        EXPECT_EQ(v->text(), "C");
    }
}

TEST(DataLinkBlocks, ComboBoxExchange) {
    auto combo = std::make_shared<FakeCombo>(
        rt::Array{rt::Array{"first", 1}, rt::Array{"second", 2}, rt::Array{"short"}});
    rt::Value oCombo(combo);

    auto v = makeVar(2);
    EXPECT_TRUE(VARBLOCKCOMBOBOX(v, oCombo, {}).array().at(0) == rt::Value(2));
    *v = 5;
    EXPECT_TRUE(VARBLOCKCOMBOBOX(v, oCombo, {}).array().at(0) == rt::Value(0));

    rt::Value got = VARBLOCKCOMBOBOX(v, oCombo, rt::Array{1});
    EXPECT_TRUE(got.array().at(0) == rt::Value(1));
    EXPECT_TRUE(*v == rt::Value(1));

    // Empty selection: the empty value of the variable's type.
    const std::pair<rt::Value, rt::Value> empties[] = {
        {7, 0}, {"txt", ""}, {true, false}, {rt::Value(), rt::Value()}};
    for (const auto& [before, after] : empties) {
        auto e = makeVar(before);
        rt::Value r = VARBLOCKCOMBOBOX(e, oCombo, rt::Array{});
        EXPECT_TRUE(*e == after);
        EXPECT_TRUE(r.array().at(0) == after);
    }
    auto arr = makeVar(rt::Array{1, 2});
    VARBLOCKCOMBOBOX(arr, oCombo, rt::Array{});
    EXPECT_TRUE(arr->isArray() && arr->array().empty());

    // Rows outside the list change nothing; a short row's value is NIL.
    *v = 2;
    for (int row : {0, 4, -1}) {
        rt::Value r = VARBLOCKCOMBOBOX(v, oCombo, rt::Array{row});
        EXPECT_TRUE(*v == rt::Value(2)) << row;
        EXPECT_TRUE(r.array().at(0) == rt::Value(2));
    }
    VARBLOCKCOMBOBOX(v, oCombo, rt::Array{3});
    EXPECT_TRUE(v->isNil());
    // NIL now matches the short row.
    EXPECT_TRUE(VARBLOCKCOMBOBOX(v, oCombo, {}).array().at(0) == rt::Value(3));
}

TEST(DataLinkBlocks, ComboBoxLinkAsTheApplicationBuildsIt) {
    auto combo = std::make_shared<FakeCombo>(rt::Array{rt::Array{"a", "x"}, rt::Array{"b", "y"}});
    auto v = makeVar("y");
    // The combo box's selection link takes (combo box, x).
    auto link = [v](const rt::Value& o, const rt::Value& x) { return VARBLOCKCOMBOBOX(v, o, x); };
    EXPECT_TRUE(link(combo, {}).array().at(0) == rt::Value(2));
    link(combo, rt::Array{1});
    EXPECT_EQ(v->text(), "x");
}

} // namespace
