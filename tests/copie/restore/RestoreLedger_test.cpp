#include "copie/restore/RestoreLedger.h"

#include <gtest/gtest.h>

namespace {

using vaultload::RestoreLedger;
using Piece = RestoreLedger::Piece;
using End = RestoreLedger::End;

TEST(RestoreLedger, APieceStartsAFileOrContinuesItExactly) {
    RestoreLedger ledger;
    EXPECT_EQ(ledger.admit("B.DBF", 0, 5000), Piece::NewFile);
    EXPECT_EQ(ledger.admit("B.DBF", 2584, 2416), Piece::Refused); // nothing written yet
    ledger.record("B.DBF", 0, 2584, 5000);
    EXPECT_EQ(ledger.admit("B.DBF", 2584, 2416), Piece::Continues);
    EXPECT_EQ(ledger.admit("X.DBF", 0, 10), Piece::Refused);        // no file starts while B is cut
    EXPECT_EQ(ledger.admit("b.dbf", 2584, 2416), Piece::Continues); // one file in the folder
    EXPECT_EQ(ledger.admit("B.DBF", 0, 5000), Piece::Refused);      // a restart
    EXPECT_EQ(ledger.admit("B.DBF", 2000, 3000), Piece::Refused);   // a gap or overlap
    EXPECT_EQ(ledger.admit("B.DBF", 2584, 100), Piece::Refused);    // another size
    ledger.record("B.DBF", 2584, 2416, 2416);
    EXPECT_EQ(ledger.completedFiles(), 1);
    EXPECT_EQ(ledger.admit("X.DBF", 0, 10), Piece::NewFile);
    EXPECT_EQ(ledger.admit("B.DBF", 5000, 0), Piece::Refused); // complete: never again
    EXPECT_EQ(ledger.admit("b.DBF", 0, 5000), Piece::Refused);

    // An empty first piece: the file goes on at offset 0 on the next volume.
    ledger.record("C.DBF", 0, 0, 100);
    EXPECT_EQ(ledger.admit("C.DBF", 0, 100), Piece::Continues);
    // An empty file is complete at once.
    ledger.record("E.DBF", 0, 0, 0);
    EXPECT_EQ(ledger.admit("E.DBF", 0, 0), Piece::Refused);
}

TEST(RestoreLedger, TheRunEndsOnlyWhenTheTotalsAreMet) {
    struct Case {
        const char* what;
        std::int64_t files, bytes;
        End expected;
    };
    RestoreLedger ledger;
    ledger.record("A.DBF", 0, 1000, 1000);
    ledger.record("B.DBF", 0, 2584, 5000);
    const Case unfinished[] = {
        {"a file unfinished", 2, 6000, End::NextVolume},
        {"a file unfinished, the count already met", 1, 6000, End::NextVolume},
        {"more files than counted", 0, 6000, End::Inconsistent},
        {"more bytes than the total", 3, 3000, End::Inconsistent},
    };
    for (const Case& c : unfinished)
        EXPECT_EQ(ledger.afterVolume(c.files, c.bytes), c.expected) << c.what;
    ledger.record("B.DBF", 2584, 2416, 2416);
    const Case finished[] = {
        {"files and bytes met", 2, 6000, End::Complete},
        {"a file still to come", 3, 7000, End::NextVolume},
        {"bytes missing with every file whole", 2, 7000, End::Inconsistent},
        {"a total stored as the largest field value", 2, 2147483647, End::Inconsistent},
    };
    for (const Case& c : finished)
        EXPECT_EQ(ledger.afterVolume(c.files, c.bytes), c.expected) << c.what;
}

} // namespace
