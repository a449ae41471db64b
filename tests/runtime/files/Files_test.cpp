#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/HangBound.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rt;
using testutil::HangBound;
using testutil::TempTree;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FCloseAll();
        tree.dir("c/DATI");
        ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
        DriveMap::instance().setCurrentDrive('C');
    }
    void TearDown() override { FCloseAll(); }
    TempTree tree;
};

TEST_F(FilesTest, CreateWriteSeekReadClose) {
    tree.file("c/DATI/old.txt", "previous content that is long");
    int h = FCreate("C:\\dati\\OLD.TXT"); // replaces the existing file, any case
    ASSERT_GT(h, 0);
    EXPECT_EQ(FError(), 0);
    EXPECT_EQ(FWrite(h, "hello world"), 11);
    EXPECT_EQ(FSeek(h, 0, FS_END), 11);
    EXPECT_EQ(FSeek(h, 6, FS_SET), 6);
    EXPECT_EQ(FReadStr(h, 100), "world"); // short at the end of the file, no error
    EXPECT_EQ(FError(), 0);
    EXPECT_EQ(FSeek(h, -5, FS_RELATIVE), 6);
    char buf[3];
    EXPECT_EQ(FRead(h, buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "wor");
    EXPECT_EQ(FReadStr(h, 0), "");
    // A count far beyond the file (a negative number turned unsigned).
    EXPECT_EQ(FSeek(h, 0), 0);
    EXPECT_EQ(FReadStr(h, static_cast<std::size_t>(-1)), "hello world");
    EXPECT_EQ(FError(), 0);
    EXPECT_TRUE(FCommit(h));
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(TempTree::read(tree / "c/DATI/old.txt"), "hello world");
    EXPECT_FALSE(std::filesystem::exists(tree / "c/DATI/OLD.TXT"));
}

// A file cut to its head: the bytes past the length go, the next write
// follows the head. A length past the end (the file is never grown) or below
// nothing is refused, and the file stays as it was.
TEST_F(FilesTest, TruncateCutsToTheHeadAndNeverGrows) {
    const int h = FCreate("C:\\DATI\\cut.bin");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, "0123456789"), 10);
    EXPECT_TRUE(FTruncate(h, 4));
    EXPECT_EQ(FWrite(h, "x"), 1);
    for (const std::int64_t wrong : {std::int64_t{6}, std::int64_t{-1}}) {
        EXPECT_FALSE(FTruncate(h, wrong)) << wrong;
        EXPECT_EQ(FError(), winerr::kInvalidParameter);
    }
    EXPECT_FALSE(FTruncate(99, 0));
    EXPECT_EQ(FError(), winerr::kInvalidHandle);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(TempTree::read(tree / "c/DATI/cut.bin"), "0123x");
}

TEST_F(FilesTest, OpenModesAndFailures) {
    tree.file("c/DATI/data.bin", "0123456789");
    int r = FOpen("C:\\DATI\\data.bin", FO_READ);
    ASSERT_GT(r, 0);
    EXPECT_EQ(FWrite(r, "x"), 0);
    EXPECT_EQ(FError(), winerr::kAccessDenied);
    EXPECT_TRUE(FClose(r));

    int w = FOpen("C:\\DATI\\data.bin", FO_WRITE);
    ASSERT_GT(w, 0);
    EXPECT_EQ(FSeek(w, 0, FS_END), 10);
    EXPECT_EQ(FWrite(w, "AB"), 2);
    char c;
    EXPECT_EQ(FRead(w, &c, 1), 0);
    EXPECT_EQ(FError(), winerr::kAccessDenied);
    EXPECT_TRUE(FClose(w));
    EXPECT_EQ(TempTree::read(tree / "c/DATI/data.bin"), "0123456789AB");

    int rw = FOpen("C:\\DATI\\data.bin", FO_READWRITE | 0x40 /* a share mode */);
    ASSERT_GT(rw, 0);
    EXPECT_EQ(FWrite(rw, "zz"), 2);
    EXPECT_EQ(FSeek(rw, 0), 0);
    EXPECT_EQ(FReadStr(rw, 4), "zz23");
    EXPECT_EQ(FSeek(rw, -1), -1);
    EXPECT_EQ(FError(), winerr::kNegativeSeek);
    EXPECT_TRUE(FClose(rw));

    struct Case {
        const char* path;
        int error;
    };
    const Case failures[] = {
        {"C:\\DATI\\missing.bin", winerr::kFileNotFound},
        {"C:\\NOFOLDER\\data.bin", winerr::kPathNotFound},
        {"C:\\DATI", winerr::kAccessDenied}, // a folder
        {"C:\\", winerr::kAccessDenied},
        {"Q:\\data.bin", winerr::kNotReady},
        {"C:\\DATI\\a?b", winerr::kInvalidName},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.path);
        EXPECT_EQ(FOpen(f.path, FO_READ), -1);
        EXPECT_EQ(FError(), f.error);
    }
    EXPECT_EQ(FCreate("C:\\NOFOLDER\\new.bin"), -1);
    EXPECT_EQ(FError(), winerr::kPathNotFound);
    EXPECT_EQ(FCreate("Q:\\new.bin"), -1);
    EXPECT_EQ(FError(), winerr::kNotReady);
}

TEST_F(FilesTest, HandlesAreSmallNumbersAndCloseReportsUnknownOnes) {
    int a = FCreate("C:\\a");
    int b = FCreate("C:\\b");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(FClose(a));
    EXPECT_FALSE(FClose(a));
    EXPECT_EQ(FError(), winerr::kInvalidHandle);
    EXPECT_EQ(FCreate("C:\\c"), 1); // the freed number is used again
    EXPECT_EQ(FRead(99, nullptr, 0), 0);
    EXPECT_EQ(FError(), winerr::kInvalidHandle);
    EXPECT_EQ(FWrite(-1, "x"), 0);
    EXPECT_EQ(FError(), winerr::kInvalidHandle);
    EXPECT_EQ(FSeek(99, 0), -1);
    EXPECT_FALSE(FCommit(99));
}

// Tests run as root, who may write anything: the read-only attribute (no
// write permission bit) must still refuse erasing and writing.
TEST_F(FilesTest, ReadOnlyFileIsNeitherErasedNorWrittenEvenByRoot) {
    auto p = tree.file("c/DATI/ro.dbf", "keep");
    std::filesystem::permissions(p, std::filesystem::perms::owner_read |
                                        std::filesystem::perms::group_read);
    EXPECT_EQ(FErase("C:\\DATI\\RO.DBF"), -1);
    EXPECT_EQ(FError(), winerr::kAccessDenied);
    EXPECT_EQ(FCreate("C:\\DATI\\ro.dbf"), -1);
    EXPECT_EQ(FError(), winerr::kAccessDenied);
    EXPECT_EQ(FOpen("C:\\DATI\\ro.dbf", FO_WRITE), -1);
    EXPECT_EQ(FError(), winerr::kAccessDenied);
    EXPECT_EQ(FOpen("C:\\DATI\\ro.dbf", FO_READWRITE), -1);
    int h = FOpen("C:\\DATI\\ro.dbf", FO_READ);
    EXPECT_GT(h, 0);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(TempTree::read(p), "keep");
}

TEST_F(FilesTest, EraseOnlyOrdinaryFiles) {
    tree.file("c/DATI/a.txt", "a");
    tree.dir("c/DATI/sub");
    EXPECT_EQ(FErase("c:\\dati\\A.TXT"), 0);
    EXPECT_EQ(FError(), 0);
    EXPECT_FALSE(std::filesystem::exists(tree / "c/DATI/a.txt"));

    struct Case {
        const char* path;
        int error;
    };
    const Case failures[] = {
        {"C:\\DATI\\a.txt", winerr::kFileNotFound}, {"C:\\NOFOLDER\\a.txt", winerr::kPathNotFound},
        {"C:\\DATI\\sub", winerr::kAccessDenied},   {"C:\\", winerr::kAccessDenied},
        {"C:\\..\\..", winerr::kAccessDenied}, // clamped to the root
        {"Q:\\a.txt", winerr::kNotReady},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.path);
        EXPECT_EQ(FErase(f.path), -1);
        EXPECT_EQ(FError(), f.error);
    }
    EXPECT_TRUE(std::filesystem::is_directory(tree / "c/DATI/sub"));
}

TEST_F(FilesTest, ErrorCodeIsZeroAfterASuccess) {
    EXPECT_EQ(FOpen("C:\\missing"), -1);
    EXPECT_NE(FError(), 0);
    int h = FCreate("C:\\DATI\\x");
    EXPECT_EQ(FError(), 0);
    EXPECT_EQ(FErase("C:\\missing"), -1);
    EXPECT_NE(FError(), 0);
    EXPECT_EQ(FWrite(h, ""), 0);
    EXPECT_EQ(FError(), 0);
    EXPECT_TRUE(FClose(h));
    EXPECT_TRUE(SyncFolder("C:\\DATI"));
    EXPECT_FALSE(SyncFolder("C:\\NOFOLDER"));
    EXPECT_EQ(FError(), winerr::kPathNotFound);
}

// Files opened before a media swap keep writing where they were opened; the
// next open follows the new mapping.
TEST_F(FilesTest, RemapAffectsTheNextOpen) {
    tree.dir("vol1");
    tree.dir("vol2");
    auto& map = DriveMap::instance();
    ASSERT_TRUE(map.remap("A=" + (tree / "vol1").string()));
    int h = FCreate("A:\\FCTRL001.REC");
    ASSERT_GT(h, 0);
    ASSERT_TRUE(map.remap("A=" + (tree / "vol2").string()));
    EXPECT_EQ(FWrite(h, "one"), 3);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(FOpen("A:\\FCTRL001.REC"), -1);
    EXPECT_EQ(TempTree::read(tree / "vol1/FCTRL001.REC"), "one");
}

// A pipe, a socket or a device in a file's place is refused at once, for
// every way of opening, and is left as it was; a pipe never blocks the open
// (with nobody at its other end a blocking open would wait for ever).
TEST_F(FilesTest, PipesSocketsAndDevicesAreNeverOpened) {
    const HangBound bound;
    tree.fifo("c/DATI/pipe.dbf");
    tree.socket("c/DATI/sock.dbf");
    tree.link("c/DATI/topipe.dbf", tree / "c/DATI/pipe.dbf");
    ASSERT_TRUE(DriveMap::instance().remap("D=/dev"));
    const char* const paths[] = {"C:\\DATI\\PIPE.DBF", "C:\\DATI\\sock.dbf", "C:\\DATI\\topipe.dbf",
                                 "D:\\null", "D:\\zero"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        for (int mode : {FO_READ, FO_WRITE, FO_READWRITE}) {
            SCOPED_TRACE(mode);
            EXPECT_EQ(FOpen(path, mode), -1);
            EXPECT_EQ(FError(), winerr::kAccessDenied);
        }
        EXPECT_EQ(FCreate(path), -1);
        EXPECT_EQ(FError(), winerr::kAccessDenied);
    }
    struct stat st;
    ASSERT_EQ(::lstat((tree / "c/DATI/pipe.dbf").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    DriveMap::instance().unmap('D');
}

// Writing never goes through a symbolic link: not to a file outside the
// drive, not to create the missing file a dangling link names. Reading
// follows a link to an ordinary file; erasing a link erases the link.
TEST_F(FilesTest, WritesNeverFollowSymbolicLinks) {
    const auto outside = tree.file("outside/victim.txt", "outside");
    tree.link("c/DATI/FCTRL001.REC", outside);
    tree.link("c/DATI/RZ01", tree / "outside/created.txt");
    struct Case {
        const char* path;
        int mode; // -1: FCreate
    };
    const Case cases[] = {
        {"C:\\DATI\\FCTRL001.REC", -1},
        {"C:\\DATI\\fctrl001.rec", FO_WRITE},
        {"C:\\DATI\\FCTRL001.REC", FO_READWRITE},
        {"C:\\DATI\\RZ01", -1},
        {"C:\\DATI\\RZ01", FO_WRITE},
        {"C:\\DATI\\RZ01", FO_READWRITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(c.mode < 0 ? FCreate(c.path) : FOpen(c.path, c.mode), -1);
        EXPECT_EQ(FError(), winerr::kAccessDenied);
    }
    EXPECT_EQ(TempTree::read(outside), "outside");
    EXPECT_FALSE(std::filesystem::exists(tree / "outside/created.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(tree / "c/DATI/FCTRL001.REC"));

    int h = FOpen("C:\\DATI\\FCTRL001.REC", FO_READ);
    ASSERT_GT(h, 0);
    EXPECT_EQ(FReadStr(h, 100), "outside");
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(FOpen("C:\\DATI\\RZ01", FO_READ), -1); // dangling: nothing to read
    EXPECT_EQ(FError(), winerr::kFileNotFound);

    EXPECT_EQ(FErase("C:\\DATI\\FCTRL001.REC"), 0);
    EXPECT_EQ(FErase("C:\\DATI\\RZ01"), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tree / "c/DATI/RZ01")));
    EXPECT_EQ(TempTree::read(outside), "outside");
    // With the link gone the name is an ordinary file again.
    h = FCreate("C:\\DATI\\FCTRL001.REC");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, "inside"), 6);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(TempTree::read(tree / "c/DATI/FCTRL001.REC"), "inside");
    EXPECT_FALSE(std::filesystem::is_symlink(tree / "c/DATI/FCTRL001.REC"));
    EXPECT_EQ(TempTree::read(outside), "outside");
}

// Names are stored as the platform stores them: trailing blanks and dots
// dropped, so "COPIE " and "COPIE" are one file.
TEST_F(FilesTest, TrailingBlanksAndDotsNameTheSameFile) {
    int h = FCreate("C:\\DATI \\COPIE. ");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, "x"), 1);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(TempTree::read(tree / "c/DATI/COPIE"), "x");
    h = FOpen("c:\\dati\\copie");
    ASSERT_GT(h, 0);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(FErase("C:\\DATI\\COPIE  "), 0);
    EXPECT_FALSE(std::filesystem::exists(tree / "c/DATI/COPIE"));
}

// A medium swapped in without a size is of the same kind as the one it
// replaces: writes past the emulated capacity still fail like a full disk.
TEST_F(FilesTest, RemappedVolumeKeepsItsCapacity) {
    tree.dir("vol1");
    tree.dir("vol2");
    auto& map = DriveMap::instance();
    ASSERT_TRUE(map.remap("A=" + (tree / "vol1").string() + ",capacity=2048,cluster=512"));
    ASSERT_TRUE(map.remap("A=" + (tree / "vol2").string()));
    int h = FCreate("A:\\FBACK001.REC");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, std::string(3000, 'x')), 2048);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_TRUE(FClose(h));
}

} // namespace
