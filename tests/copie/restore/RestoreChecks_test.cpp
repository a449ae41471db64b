#include "copie/restore/RestoreChecks.h"

#include <gtest/gtest.h>

namespace {

using copie::ControlRecord;
using namespace vaultload;

TEST(RestoreFields, RefuseNegativesAndPiecesLongerThanTheirRest) {
    struct Case {
        ControlRecord record;
        bool piece;  // plausible as a piece record
        bool header; // plausible as a header record
    };
    auto rec = [](std::int32_t pos, std::int32_t init, std::int32_t len, std::int32_t size) {
        return ControlRecord{"X", pos, init, len, size};
    };
    const Case cases[] = {
        {rec(0, 0, 1000, 1000), true, true},    {rec(1000, 0, 2584, 5000), true, true},
        {rec(0, 2584, 2416, 2416), true, true}, {rec(0, 0, 0, 0), true, true},
        {rec(0, 0, 0, 100), true, true},   // a first piece of length 0
        {rec(0, 6000, 4, 1), false, true}, // a header: files - 1 and pieces - 1 are unrelated
        {rec(-1, 0, 10, 10), false, false},     {rec(0, -511, 611, 611), false, false},
        {rec(0, 0, -511, 100), false, false},   {rec(0, 0, 10, -1), false, false},
        {rec(0, 0, 5904, 5000), false, true},
    };
    for (const Case& c : cases) {
        const ControlRecord& r = c.record;
        EXPECT_EQ(restorePieceIsPlausible(r), c.piece)
            << r.InitPositionArchivio << " " << r.InitByteArchivio << " " << r.Byte2WriteArchivio
            << " " << r.SizeArchivio;
        EXPECT_EQ(restoreHeaderIsPlausible(r), c.header)
            << r.InitPositionArchivio << " " << r.InitByteArchivio << " " << r.Byte2WriteArchivio
            << " " << r.SizeArchivio;
    }
}

TEST(RestoreFields, APieceMustBeWhereTheDataFileStands) {
    auto at = [](std::int32_t position) { return ControlRecord{"X", position, 0, 10, 10}; };
    EXPECT_TRUE(restorePieceIsInPlace(at(0), 0));
    EXPECT_TRUE(restorePieceIsInPlace(at(2584), 2584));
    EXPECT_FALSE(restorePieceIsInPlace(at(0), 2584));    // a record moved back
    EXPECT_FALSE(restorePieceIsInPlace(at(5000), 2584)); // a record moved ahead
    // Beyond the largest field value every position is stored as that value.
    EXPECT_TRUE(restorePieceIsInPlace(at(2147483647), 2147483647));
    EXPECT_TRUE(restorePieceIsInPlace(at(2147483647), 3000000000LL));
    EXPECT_FALSE(restorePieceIsInPlace(at(2147483647), 2000000000));
    EXPECT_FALSE(restorePieceIsInPlace(at(2147483646), 3000000000LL));
}

} // namespace
