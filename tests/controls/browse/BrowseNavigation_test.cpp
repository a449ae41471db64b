// The browse cursor over the array browse's and the table browse's blocks:
// the same moves land on the same rows whatever the source.

#include "controls/browse/ArrayNavigation.h"
#include "controls/browse/BrowseKeyRules.h"
#include "controls/browse/TableNavigation.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/EventCodes.h"
#include "tests/runtime/db/DbfFixture.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;

namespace {

constexpr int kVisible = 5;
constexpr int kColumns = 4;

// A browse over one of the sources; column c of row n shows n * 10 + c.
class Fixture {
public:
    virtual ~Fixture() = default;
    virtual BrowseSource source() = 0;
    virtual double rowNumber() = 0; // the source's current row, for the columns
    void start(int frozen) {
        frozen_ = frozen;
        cursor.setSource(source());
        for (int c = 1; c <= kColumns; ++c)
            cursor.addColumn([this, c] { return Value(rowNumber() * 10 + c); });
        cursor.setRowCount(kVisible);
        cursor.goTop();
        cursor.setColPos(frozen + 1);
    }
    // A key as the library's browse handles it: the step left out of the
    // first free column is dropped; Home goes to the first free column.
    void key(int nKey) {
        const int code = browseNavForKey(nKey);
        if (navigateDropped(code, cursor.colPos(), frozen_))
            return;
        cursor.navigate(code, code == NAV_HOME ? Value(frozen_ + 1) : Value());
    }
    double current(int col = 1) const { return cursor.cell(cursor.rowPos(), col).number(); }
    BrowseCursor cursor;

private:
    int frozen_ = 0;
};

class ArrayFixture : public Fixture {
public:
    explicit ArrayFixture(int rows) {
        Array a;
        for (int i = 1; i <= rows; ++i)
            a.push_back(Value(i));
        pointer = Value(Array{Value(a), Value(1)});
    }
    BrowseSource source() override {
        return arrayBrowseSource([this]() -> Value& { return pointer; });
    }
    double rowNumber() override { return pointer.array()[1].number(); }
    Value pointer;
};

class TableFixture : public Fixture {
public:
    explicit TableFixture(int rows) {
        db::DbCloseAll();
        auto t = std::make_shared<db::Table>(
            std::vector<db::Field>{{"N", db::FieldType::Numeric, 8, 0}});
        for (int i = 1; i <= rows; ++i)
            t->append({Value(i)});
        db::DbUseArea(t, "rows");
        db::DbSelectArea(Value(0)); // the browse reads it by alias, from another area
    }
    ~TableFixture() override { db::DbCloseAll(); }
    BrowseSource source() override {
        return tableBrowseSource([] { return Value("rows"); });
    }
    double rowNumber() override {
        return db::inArea(Value("rows"), [] { return db::FieldGet(1); }).number();
    }
};

class DbfFixture : public Fixture {
public:
    explicit DbfFixture(int rows) {
        db::DbCloseAll();
        dbtest::writeSampleDbf(dir.file("righe.dbf"), rows);
        db::DbUseArea(dir.file("righe.dbf"), "righe");
    }
    ~DbfFixture() override { db::DbCloseAll(); }
    BrowseSource source() override {
        return tableBrowseSource([] { return Value(1); });
    }
    double rowNumber() override {
        const Value name = db::inArea(Value(1), [] { return db::FieldGet("NAME"); });
        return Val(SubStr(AllTrim(name.text()), 2));
    }
    dbtest::TempDir dir;
};

std::vector<std::function<std::unique_ptr<Fixture>(int)>> sources() {
    return {[](int n) { return std::make_unique<ArrayFixture>(n); },
            [](int n) { return std::make_unique<TableFixture>(n); },
            [](int n) { return std::make_unique<DbfFixture>(n); }};
}
const char* const kSourceNames[] = {"array", "work area", "table file"};

} // namespace

TEST(BrowseNavigation, KeysOverEverySource) {
    struct Case {
        const char* what;
        int rows, frozen;
        std::vector<int> keys;
        double cell; // row * 10 + column under the cursor
        int rowPos;
    };
    const std::vector<Case> cases = {
        {"start", 20, 0, {}, 11, 1},
        {"down three", 20, 0, {KEY_DOWN, KEY_DOWN, KEY_DOWN}, 41, 4},
        {"scroll down", 20, 0, std::vector<int>(7, KEY_DOWN), 81, 5},
        {"page down", 20, 0, {KEY_PGDN}, 61, 1},
        {"page down to the end", 20, 0, std::vector<int>(5, KEY_PGDN), 201, 5},
        {"page up from the bottom", 20, 0, {KEY_CTRL + KEY_PGDN, KEY_PGUP}, 151, 5},
        {"bottom", 20, 0, {KEY_CTRL + KEY_END}, 201, 5},
        {"top again", 20, 0, {KEY_CTRL + KEY_END, KEY_CTRL + KEY_HOME}, 11, 1},
        {"right twice", 20, 0, {KEY_RIGHT, KEY_RIGHT}, 13, 1},
        {"end, home", 20, 0, {KEY_END, KEY_HOME}, 11, 1},
        {"frozen: left dropped", 20, 2, {KEY_LEFT}, 13, 1},
        {"frozen: left from 4", 20, 2, {KEY_RIGHT, KEY_LEFT}, 13, 1},
        {"frozen: home", 20, 2, {KEY_END, KEY_HOME}, 13, 1},
        {"one row", 1, 0, {KEY_DOWN, KEY_PGDN, KEY_CTRL + KEY_PGDN, KEY_UP, KEY_PGUP}, 11, 1},
        {"three rows, bottom", 3, 0, {KEY_CTRL + KEY_PGDN}, 31, 3},
    };
    for (std::size_t s = 0; s < sources().size(); ++s)
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << kSourceNames[s] << ": " << c.what);
            auto f = sources()[s](c.rows);
            f->start(c.frozen);
            for (int k : c.keys)
                f->key(k);
            EXPECT_EQ(f->current(f->cursor.colPos()), c.cell);
            EXPECT_EQ(f->cursor.rowPos(), c.rowPos);
            // Stable: the source stands on the cursor row.
            EXPECT_EQ(f->rowNumber() * 10 + 1, f->current(1));
        }
}

TEST(BrowseNavigation, EmptySources) {
    for (std::size_t s = 0; s < sources().size(); ++s) {
        SCOPED_TRACE(kSourceNames[s]);
        auto f = sources()[s](0);
        f->start(0);
        for (int k : {KEY_DOWN, KEY_PGDN, KEY_CTRL + KEY_PGDN, KEY_UP, KEY_PGUP, KEY_RIGHT})
            f->key(k);
        EXPECT_EQ(f->cursor.filledRows(), 0);
        EXPECT_EQ(f->cursor.rowPos(), 1);
        EXPECT_TRUE(f->cursor.cell(1, 1).isNil());
    }
}

TEST(BrowseNavigation, TableScrollBarPositionRoundTrip) {
    TableFixture f(250);
    f.start(0);
    for (int i = 0; i < 37; ++i)
        f.key(KEY_PGDN);
    const double record = f.rowNumber();
    const double pos = f.cursor.source().doPos();
    EXPECT_GE(pos, 1);
    EXPECT_LE(pos, 100);
    f.key(KEY_CTRL + KEY_PGUP);
    f.cursor.goPosition(pos);
    EXPECT_EQ(f.rowNumber(), record);
    EXPECT_EQ(f.cursor.source().doLastPos(), 100);
    EXPECT_EQ(f.cursor.source().doFirstPos(), 1);
    EXPECT_EQ(f.cursor.source().doPhyPos().number(), record); // RecNo
}

TEST(BrowseNavigation, TableSourceWithoutAWorkArea) {
    const BrowseSource nil = tableBrowseSource([] { return Value(); });
    EXPECT_TRUE(nil.empty());
    EXPECT_EQ(nil.doSkip(4), 0);
    db::DbCloseAll();
    const BrowseSource unknown = tableBrowseSource([] { return Value("nowhere"); });
    EXPECT_THROW(unknown.doSkip(1), RuntimeError);
}
