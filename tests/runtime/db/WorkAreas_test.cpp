#include "runtime/core/Errors.h"
#include "runtime/core/Process.h"
#include "runtime/core/Text.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/db/WorkAreas.h"
#include "tests/runtime/db/DbfFixture.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace rt::db;

namespace {

TableRef numbered(std::uint32_t n) {
    auto t = std::make_shared<Table>(std::vector<Field>{{"N", FieldType::Numeric, 8, 0}});
    t->reserve(n);
    for (std::uint32_t i = 1; i <= n; ++i)
        t->append({static_cast<double>(i)});
    return t;
}

class WorkAreasTest : public ::testing::Test {
protected:
    void SetUp() override { DbCloseAll(); }
    void TearDown() override { DbCloseAll(); }
};

} // namespace

TEST_F(WorkAreasTest, AliasesSelectAndAliasedEvaluation) {
    EXPECT_EQ(DbUseArea(numbered(3), "first"), 1);
    DbSelectArea(Value(0));
    EXPECT_EQ(DbUseArea(numbered(5), "Second"), 2);
    EXPECT_EQ(Alias(), "SECOND");
    EXPECT_THROW(DbUseArea(numbered(1), "FIRST"), RuntimeError);

    DbSelectArea(Value("First"));
    EXPECT_EQ(Select(), 1);
    EXPECT_EQ(LastRec(), 3u);

    const Value last =
        inArea(Value("second"), [] { return Value(static_cast<double>(LastRec())); });
    EXPECT_EQ(last.number(), 5);
    EXPECT_EQ(Select(), 1);
    EXPECT_THROW(inArea(Value(2), []() -> Value { throw RuntimeError(EG_ARG, "x"); }),
                 RuntimeError);
    EXPECT_EQ(Select(), 1); // put back on the way out of an error too
    EXPECT_THROW(inArea(Value("nobody"), [] { return Value(); }), RuntimeError);
    EXPECT_THROW(inArea(Value(7), [] { return Value(); }), RuntimeError);
    EXPECT_THROW(DbSelectArea(Value("nobody")), RuntimeError);
}

TEST_F(WorkAreasTest, AnAreaWithoutATableAnswersEmpty) {
    DbSelectArea(Value(4));
    EXPECT_EQ(RecNo(), 0u);
    EXPECT_TRUE(Bof());
    EXPECT_TRUE(Eof());
    EXPECT_EQ(DbSkipper(5), 0);
    EXPECT_EQ(DbPosition(), 0);
    EXPECT_TRUE(FieldGet(1).isNil());
    DbGoTop(); // nothing to do, no failure
}

TEST_F(WorkAreasTest, SkipperStopsAtTheFirstAndLastRecord) {
    struct Case {
        std::uint32_t records, from;
        long long n, moved;
        std::uint32_t at;
    };
    const std::vector<Case> cases = {
        {10, 1, 3, 3, 4},   {10, 9, 5, 1, 10}, {10, 9, -20, -8, 1},  {10, 5, 0, 0, 5},
        {10, 10, 1, 0, 10}, {10, 1, -1, 0, 1}, {1, 1, 1, 0, 1},      {1, 1, -1, 0, 1},
        {0, 1, 1, 0, 1},    {0, 1, -1, 0, 1},  {10, 11, -1, -1, 10}, {10, 11, -20, -10, 1},
        {10, 11, 1, 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.records << " records, from " << c.from << " by " << c.n);
        DbCloseAll();
        DbUseArea(numbered(c.records));
        DbGoto(c.from);
        EXPECT_EQ(DbSkipper(c.n), c.moved);
        EXPECT_EQ(RecNo(), c.at);
        EXPECT_FALSE(Eof() && c.records > 0 && c.from <= c.records);
    }
}

TEST_F(WorkAreasTest, SkipBofAndEof) {
    DbUseArea(numbered(3));
    DbGoTop();
    EXPECT_FALSE(Bof());
    DbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_EQ(RecNo(), 1u);
    DbSkip(3);
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 4u);
    EXPECT_EQ(FieldGet("N").number(), 0); // the end-of-file record reads empty
    DbGoBottom();
    EXPECT_EQ(FieldGet(1).number(), 3);

    DbCloseAll();
    DbUseArea(numbered(0));
    EXPECT_TRUE(Bof());
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 1u);
}

TEST_F(WorkAreasTest, MovesFollowTheControllingOrder) {
    auto t = numbered(4);
    t->setOrder({3, 1, 4, 2});
    DbUseArea(t);
    DbGoTop();
    EXPECT_EQ(RecNo(), 3u);
    EXPECT_EQ(DbSkipper(2), 2);
    EXPECT_EQ(RecNo(), 4u);
    DbGoBottom();
    EXPECT_EQ(RecNo(), 2u);
    DbGoto(1);
    EXPECT_DOUBLE_EQ(DbPosition(), 1 + 99.0 / 3);
}

TEST_F(WorkAreasTest, PositionAndGoPositionRoundTrip) {
    for (std::uint32_t n : {1u, 2u, 3u, 7u, 100u, 101u, 250u, 1000u}) {
        SCOPED_TRACE(n);
        DbCloseAll();
        DbUseArea(numbered(n));
        DbGoTop();
        EXPECT_DOUBLE_EQ(DbPosition(), 1);
        DbGoBottom();
        EXPECT_DOUBLE_EQ(DbPosition(), n == 1 ? 1 : 100);
        for (std::uint32_t r = 1; r <= n; ++r) {
            DbGoto(r);
            const double p = DbPosition();
            DbGoTop();
            DbGoPosition(p);
            ASSERT_EQ(RecNo(), r);
        }
        DbGoPosition(-5);
        EXPECT_EQ(RecNo(), 1u);
        DbGoPosition(1e9);
        EXPECT_EQ(RecNo(), n);
        // Past the last record the position stays on the scale's end; a move
        // to a position leaves the begin-of-file state.
        DbGoBottom();
        DbSkip(1);
        ASSERT_TRUE(Eof());
        EXPECT_DOUBLE_EQ(DbPosition(), n == 1 ? 1 : 100);
        DbGoTop();
        DbSkip(-1);
        ASSERT_TRUE(Bof());
        DbGoPosition(1);
        EXPECT_FALSE(Bof());
    }
    DbCloseAll();
    DbUseArea(numbered(0));
    EXPECT_EQ(DbPosition(), 0);
    DbGoPosition(50);
    EXPECT_TRUE(Eof());
}

TEST_F(WorkAreasTest, TableFileInAnArea) {
    dbtest::TempDir dir;
    dbtest::writeSampleDbf(dir.file("movimenti.dbf"), 6);
    DbUseArea(dir.file("movimenti"), "mov");
    EXPECT_EQ(Alias(), "MOV");
    DbGoBottom();
    EXPECT_EQ(RecNo(), 6u);
    EXPECT_EQ(AllTrim(FieldGet("name").text()), "R6");
    DbGoto(4);
    EXPECT_TRUE(Deleted()); // deleted records stay visible, flagged
    EXPECT_THROW(DbUseArea(dir.file("nothere")), RuntimeError);
    EXPECT_EQ(Alias(), "MOV");
}

TEST_F(WorkAreasTest, TheDefaultExitProcedureClosesEveryArea) {
    DbUseArea(numbered(2), "a");
    DbSelectArea(Value(0));
    DbUseArea(numbered(2), "b");
    std::weak_ptr<Table> held = WorkAreas::instance().current()->tableRef();
    StartupHooks hooks;
    hooks.errorSetup = nullptr;
    hooks.main = [] {};
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(runProgram(1, argv, hooks), 0);
    EXPECT_EQ(WorkAreas::instance().areaOf("a"), 0);
    EXPECT_EQ(WorkAreas::instance().areaOf("b"), 0);
    EXPECT_TRUE(held.expired());
}
