#include "copie/restore_checks.h"
#include "copie/restore_data_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(RestorePieceName, AcceptsOrdinaryNamesAndRefusesThoseThatLeaveTheFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"ANAGRAFE.DBF", true},
        {"a b.txt", true},
        {".profile", true},
        {"...", true},
        {"caffè.dbf", true},
        {"", false},
        {".", false},
        {"..", false},
        {"..\\..\\x", false},
        {"sub\\x", false},
        {"sub/x", false},
        {"C:x", false},
        {"C:\\WINDOWS\\x", false},
        {"/etc/passwd", false},
        {std::string("a\0b", 3), false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7f", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restorePieceNameIsSafe(c.name), c.safe) << "name: " << c.name;
}

TEST(RestoreFolder, AcceptsDrivePathsOnly) {
    struct Case {
        std::string folder;
        bool safe;
    };
    const Case cases[] = {
        {"C:\\DATI\\", true},
        {"C:\\", true},
        {"c:\\dati\\anno 2026\\", true},
        {"C:\\a..b\\", true},
        {"C:\\DATI", false},
        {"DATI\\", false},
        {"\\DATI\\", false},
        {"C:DATI\\", false},
        {"1:\\DATI\\", false},
        {"", false},
        {"C:\\..\\", false},
        {"C:\\DATI\\..\\..\\etc\\", false},
        {"C:\\DATI/..\\", false},
        {"C:/DATI/../x\\", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restoreFolderIsSafe(c.folder), c.safe) << "folder: " << c.folder;
}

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

TEST(RestoreDataFileName, PrefersTheNameVaultsaveWritesAndFallsBackToTheOlderForm) {
    const std::string control = "A:\\CtrlDati\\FCTRL001.REC";
    std::set<std::string> present;
    auto exists = [&present](const std::string& p) { return present.count(p) > 0; };
    // Neither exists: the current form, so that a failure names the file vaultsave writes.
    EXPECT_EQ(restoreDataFileName(control, exists), "A:\\CtrlDati\\FBACK001.REC");
    present = {"A:\\BACKDATI\\FBACK001.REC"};
    EXPECT_EQ(restoreDataFileName(control, exists), "A:\\BACKDATI\\FBACK001.REC");
    present = {"A:\\BACKDATI\\FBACK001.REC", "A:\\CtrlDati\\FBACK001.REC"};
    EXPECT_EQ(restoreDataFileName(control, exists), "A:\\CtrlDati\\FBACK001.REC");
}

} // namespace
