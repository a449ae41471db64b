#include "runtime/files/DriveMap.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using rt::DriveMap;
using testutil::TempTree;

namespace {

class DriveMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.file("c/Dati/Sub/File.TXT", "x");
        tree.dir("c/dati2");
        tree.file("c/dup", "lower");
        tree.file("c/DUP", "upper");
        tree.file("c/ÀCCENTI/Èlenco.txt", "e");
        tree.dir("a");
        ASSERT_TRUE(map.load("C=" + (tree / "c").string() + ";A=" + (tree / "a").string()));
        ASSERT_EQ(map.setCurrentFolder('C', "\\Dati"), 0);
    }
    TempTree tree;
    DriveMap map;
};

TEST_F(DriveMapTest, ResolvesWindowsPathsInsideTheMappedFolders) {
    struct Case {
        const char* win;
        const char* host;   // relative to the tree
        const char* normal; // normalised Windows path
    };
    const Case cases[] = {
        {"C:\\Dati\\Sub\\File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"c:\\DATI\\sub\\file.txt", "c/Dati/Sub/File.TXT", "C:\\DATI\\sub\\file.txt"},
        {"C:/Dati/Sub/File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"C:\\Dati\\Sub\\..\\Sub\\.\\File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"C:\\Dati\\\\Sub\\", "c/Dati/Sub", "C:\\Dati\\Sub"},
        // ".." never climbs above the drive's root.
        {"C:\\Dati\\..\\..\\..\\etc\\passwd", "c/etc/passwd", "C:\\etc\\passwd"},
        {"C:\\..", "c", "C:\\"},
        {"..\\..\\x", "c/x", "C:\\x"},
        // Relative to the current drive and its current folder.
        {"Sub\\File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"C:Sub\\File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"\\dati2", "c/dati2", "C:\\dati2"},
        {"", "c/Dati", "C:\\Dati"},
        {"A:", "a", "A:\\"},
        {"a:x", "a/x", "A:\\x"},
        // Names that do not exist keep the case they were given; the
        // components before them still match without regard to case.
        {"C:\\DATI\\New.txt", "c/Dati/New.txt", "C:\\DATI\\New.txt"},
        {"C:\\DATI\\NEW\\sub\\x", "c/Dati/NEW/sub/x", "C:\\DATI\\NEW\\sub\\x"},
        // An exact match wins over another case.
        {"C:\\dup", "c/dup", "C:\\dup"},
        {"C:\\DUP", "c/DUP", "C:\\DUP"},
        {"C:\\Dup", "c/DUP", "C:\\Dup"}, // the first in sorted order
        // Trailing blanks and dots are not part of a name; leading ones are.
        {"C:\\Dati \\Sub.\\File.TXT. ", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"C:\\Dati\\...\\Sub\\ . \\File.TXT", "c/Dati/Sub/File.TXT", "C:\\Dati\\Sub\\File.TXT"},
        {"C:\\New. .", "c/New", "C:\\New"},
        {"C:\\ Dati", "c/ Dati", "C:\\ Dati"},
        {"C:\\Dati\\.. \\x", "c/Dati/x", "C:\\Dati\\x"},
        // Accented Latin-1 letters fold as ASCII ones do.
        {"C:\\àccenti\\èlenco.TXT", "c/ÀCCENTI/Èlenco.txt", "C:\\àccenti\\èlenco.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        rt::ResolvedPath r = map.resolve(c.win);
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(r.host.lexically_normal(), (tree / c.host).lexically_normal());
        EXPECT_EQ(r.winPath, c.normal);
    }
}

TEST_F(DriveMapTest, RefusesPathsOutsideTheMapOrWithForbiddenCharacters) {
    struct Case {
        std::string win;
        int error;
    };
    const Case cases[] = {
        {"B:\\x", rt::winerr::kNotReady}, // unmapped drive
        {"b:", rt::winerr::kNotReady},
        {std::string("C:\\Dati\0\\..\\x", 13), rt::winerr::kInvalidName}, // NUL in a name
        {std::string("\0", 1), rt::winerr::kInvalidName},
        {"C:\\a:b", rt::winerr::kInvalidName},
        {"C:\\Dati\\*.txt", rt::winerr::kInvalidName},
        {"C:\\a|b", rt::winerr::kInvalidName},
        {"C:\\a\tb", rt::winerr::kInvalidName},
        {"1:\\x", rt::winerr::kInvalidDrive},
        {"\\\\server\\share\\x", rt::winerr::kBadNetPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        rt::ResolvedPath r = map.resolve(c.win);
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.host.empty());
    }
}

TEST_F(DriveMapTest, DriveWhoseFolderIsMissingIsNotReady) {
    std::filesystem::remove_all(tree / "a");
    EXPECT_EQ(map.resolve("A:\\x").error, rt::winerr::kNotReady);
    EXPECT_EQ(map.touch('A'), rt::winerr::kNotReady);
    tree.file("a", "a regular file, not a folder");
    EXPECT_NE(map.touch('A'), 0);
    EXPECT_NE(map.touch('A'), rt::winerr::kNotReady);
    EXPECT_EQ(map.touch('Q'), rt::winerr::kNotReady);
    EXPECT_EQ(map.touch('c'), 0);
}

// Each way a drive is not ready is one problem of the one check, with the
// drive's folder; touch() answers its Windows error and resolve() answers
// "not ready" for every one of them.
TEST_F(DriveMapTest, ReadinessTellsWhatKeepsADriveFromBeingReached) {
    using Problem = rt::DriveReadiness::Problem;
    tree.file("plain", "a regular file, not a folder");
    tree.dir("usb");
    const std::string base = tree.root().string();
    const struct {
        std::string drives;
        Problem problem;
        std::string root;
        int touch;
    } cases[] = {
        {"C=" + base, Problem::Unmapped, "", rt::winerr::kNotReady},
        {"A=" + base + "/gone", Problem::FolderMissing, base + "/gone", rt::winerr::kNotReady},
        {"A=" + base + "/plain", Problem::NotAFolder, base + "/plain", rt::winerr::kPathNotFound},
        {"A=" + base + "/usb,mount", Problem::NothingMounted, base + "/usb", rt::winerr::kNotReady},
        {"A=" + base + "/usb", Problem::None, base + "/usb", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.drives);
        ASSERT_TRUE(map.load(k.drives));
        const rt::DriveReadiness ready = map.readiness('a');
        EXPECT_EQ(ready.problem, k.problem);
        EXPECT_EQ(ready.root.string(), k.root);
        EXPECT_EQ(map.touch('a'), k.touch);
        EXPECT_EQ(map.resolve("A:\\X").error, k.touch == 0 ? 0 : rt::winerr::kNotReady);
    }
}

// A drive whose folder is a mount point holds a medium only while something
// is mounted there; until then it is not ready, as a drive without a medium.
TEST_F(DriveMapTest, MountPointDriveIsNotReadyWhileNothingIsMounted) {
    tree.file("usb/FCTRL001.REC", "x");
    ASSERT_TRUE(map.remap("A=" + (tree / "usb").string() + ",mount"));
    EXPECT_TRUE(map.drive('A')->mountPoint);
    // The real check: the folder lies on its parent's device.
    EXPECT_EQ(map.resolve("A:\\FCTRL001.REC").error, rt::winerr::kNotReady);
    EXPECT_EQ(map.touch('A'), rt::winerr::kNotReady);

    bool mounted = false;
    std::filesystem::path asked;
    const auto real = map.setMountCheck([&](const std::filesystem::path& folder) {
        asked = folder;
        return mounted;
    });
    EXPECT_FALSE(real);
    EXPECT_EQ(map.resolve("A:\\FCTRL001.REC").error, rt::winerr::kNotReady);
    EXPECT_EQ(asked, tree / "usb");
    mounted = true;
    EXPECT_EQ(map.resolve("A:\\FCTRL001.REC").host, tree / "usb/FCTRL001.REC");
    EXPECT_EQ(map.touch('A'), 0);
    // Drives without the option are never asked about.
    mounted = false;
    EXPECT_EQ(map.touch('C'), 0);
    EXPECT_EQ(map.resolve("C:\\dup").error, 0);
    map.setMountCheck({});
}

TEST(MountPoint, AFolderOnAnotherDeviceThanItsParentOrTheRoot) {
    TempTree tree;
    tree.dir("plain");
    EXPECT_TRUE(rt::isMountPoint("/"));
    EXPECT_FALSE(rt::isMountPoint(tree / "plain"));
    EXPECT_FALSE(rt::isMountPoint(tree / "missing"));
    if (std::filesystem::is_directory("/proc/self")) {
        EXPECT_TRUE(rt::isMountPoint("/proc"));
    }
}

TEST_F(DriveMapTest, RemapTakesEffectForTheNextResolutionAndResetsTheFolder) {
    tree.file("vol1/FCTRL001.REC");
    tree.dir("vol2/sub");
    ASSERT_TRUE(map.remap("A=" + (tree / "vol1").string()));
    ASSERT_EQ(map.setCurrentFolder('A', "\\"), 0);
    EXPECT_EQ(map.resolve("A:\\fctrl001.rec").host, tree / "vol1/FCTRL001.REC");
    ASSERT_TRUE(map.remap("A=" + (tree / "vol2").string() + ",capacity=1000"));
    ASSERT_EQ(map.setCurrentFolder('A', "sub"), 0);
    EXPECT_EQ(map.currentFolder('A'), "sub");
    ASSERT_TRUE(map.remap("A=" + (tree / "vol1").string()));
    EXPECT_EQ(map.currentFolder('A'), "");
    EXPECT_EQ(map.drive('A')->root, tree / "vol1");
    // Other drives are left alone.
    EXPECT_EQ(map.currentFolder('C'), "Dati");
}

TEST_F(DriveMapTest, CurrentFolderMustExistAndStaysInsideTheDrive) {
    EXPECT_EQ(map.setCurrentFolder('C', "Sub"), 0);
    EXPECT_EQ(map.currentFolder('C'), "Dati\\Sub");
    EXPECT_EQ(map.setCurrentFolder('C', "..\\..\\..\\.."), 0);
    EXPECT_EQ(map.currentFolder('C'), "");
    EXPECT_EQ(map.setCurrentFolder('C', "\\nothere"), rt::winerr::kPathNotFound);
    EXPECT_EQ(map.setCurrentFolder('C', "\\dup"), rt::winerr::kPathNotFound); // a file
    EXPECT_EQ(map.currentFolder('C'), "");
    EXPECT_EQ(map.setCurrentFolder('B', "\\"), rt::winerr::kNotReady);
    EXPECT_EQ(map.currentFolder('B'), "");
}

TEST(DriveMapParse, ReadsEntriesWithVolumeOptions) {
    DriveMap map;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(
        map.load(" a=/tmp/vol1/,capacity=1457664,cluster=4096 ;; C=/ ; D=/srv,CAPACITY=5;"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    auto a = map.drive('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->root, "/tmp/vol1");
    EXPECT_EQ(a->capacity, 1457664u);
    EXPECT_EQ(a->cluster, 4096u);
    EXPECT_TRUE(a->emulated());
    auto c = map.drive('c');
    ASSERT_TRUE(c);
    EXPECT_EQ(c->root, "/");
    EXPECT_FALSE(c->emulated());
    auto d = map.drive('D');
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cluster, 512u); // default cluster of an emulated volume
    EXPECT_FALSE(map.drive('B'));
}

TEST(DriveMapParse, MalformedEntriesAreNamedOnStderrAndIgnored) {
    const char* const kBeyondAMedium =
        "capacity or cluster beyond what a medium can be (capacity at most 1125899906842624, "
        "cluster at most 67108864)";
    struct Case {
        const char* entry;
        const char* reason;
    };
    const Case bad[] = {
        {"A", "expected LETTER=/folder"},
        {"AB=/x", "the drive must be one letter A-Z"},
        {"1=/x", "the drive must be one letter A-Z"},
        {"A=relative", "the folder must be an absolute path"},
        {"A=", "the folder must be an absolute path"},
        {"A=/x,capacity=abc",
         "unknown option or bad number \"capacity=abc\" (capacity=N, cluster=N, mount)"},
        {"A=/x,size=5", "unknown option or bad number \"size=5\" (capacity=N, cluster=N, mount)"},
        {"A=/x,capacity=0",
         "unknown option or bad number \"capacity=0\" (capacity=N, cluster=N, mount)"},
        {"A=/x,cluster=-1",
         "unknown option or bad number \"cluster=-1\" (capacity=N, cluster=N, mount)"},
        {"=/x", "the drive must be one letter A-Z"},
        {"A=/x,capacity=99999999999999999999999",
         "unknown option or bad number \"capacity=99999999999999999999999\" (capacity=N, "
         "cluster=N, mount)"},
        // Beyond what a medium can be: sums of its byte counts would overflow.
        {"A=/x,capacity=9223372036854775807,cluster=4611686018427387904", kBeyondAMedium},
        {"A=/x,capacity=1125899906842625", kBeyondAMedium},
        {"A=/x,capacity=1457664,cluster=67108865", kBeyondAMedium},
        {"A=/x,mount=yes",
         "unknown option or bad number \"mount=yes\" (capacity=N, cluster=N, mount)"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.entry);
        DriveMap map;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(map.load(std::string(c.entry) + ";C=/"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "VAULT_DRIVES: entry \"" +
                                                              std::string(c.entry) +
                                                              "\" ignored: " + c.reason + "\n");
        EXPECT_FALSE(map.drive('A'));
        EXPECT_TRUE(map.drive('C')); // the good entry still counts
    }
}

// A letter named by two entries could stand for either folder: the second
// is reported and neither maps the drive, in a load as in a re-map.
TEST(DriveMapParse, ALetterNamedTwiceMapsNeitherFolder) {
    const char* const twice[] = {
        "A=/x;A=/y", "a=/x ; A:=/x,capacity=4096",
        "A=/x,size=1;A=/y", // the first malformed for a reason of its own
    };
    for (const char* entries : twice) {
        SCOPED_TRACE(entries);
        DriveMap map;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(map.load(std::string(entries) + ";C=/"));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("the drive A is named by another entry too; neither maps it"),
                  std::string::npos)
            << errors;
        EXPECT_FALSE(map.drive('A'));
        EXPECT_TRUE(map.drive('C'));

        ASSERT_TRUE(map.load("A=/z;C=/"));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(map.remap(entries));
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(map.drive('A'));
        EXPECT_EQ(map.drive('A')->root, "/z") << "a re-map named twice changes nothing";
    }
}

TEST(DriveMapParse, EnvironmentDefaultIsCOnRootWithTheWorkingFolder) {
    ::unsetenv("VAULT_DRIVES");
    DriveMap map;
    map.loadFromEnvironment();
    auto c = map.drive('C');
    ASSERT_TRUE(c);
    EXPECT_EQ(c->root, "/");
    EXPECT_FALSE(map.drive('A'));
    EXPECT_EQ(map.currentDrive(), 'C');
    std::string cwd = std::filesystem::current_path().string();
    std::string expected = cwd.substr(1);
    for (char& ch : expected)
        if (ch == '/')
            ch = '\\';
    EXPECT_EQ(map.currentFolder('C'), expected);
    EXPECT_EQ(map.resolve("x").host, std::filesystem::current_path() / "x");
}

TEST(DriveMapParse, DriveLetterOfTexts) {
    EXPECT_EQ(rt::driveLetterOf("a"), 'A');
    EXPECT_EQ(rt::driveLetterOf("b:"), 'B');
    EXPECT_EQ(rt::driveLetterOf("C:\\x"), 'C');
    EXPECT_EQ(rt::driveLetterOf("1:"), 0);
    EXPECT_EQ(rt::driveLetterOf("AB"), 0);
    EXPECT_EQ(rt::driveLetterOf("\\x"), 0);
}

// A re-map (a media swap) that names neither a capacity nor a cluster keeps
// the drive's current ones; one that names either takes what it names.
TEST(DriveMapParse, RemapWithoutSizeKeepsTheDrivesKind) {
    struct Case {
        const char* entry;      // what follows "A=/tmp/volN"
        std::uint64_t capacity; // expected afterwards
        std::uint64_t cluster;
    };
    const Case steps[] = {
        {"", 2000, 1024},              // same kind as the one it replaces
        {",capacity=3000", 3000, 512}, // the entry's own size
        {" ", 3000, 512},              // kept again
        {",cluster=4096,capacity=8192", 8192, 4096},
        {"", 8192, 4096},
    };
    DriveMap map;
    ASSERT_TRUE(map.load("A=/tmp/vol0,capacity=2000,cluster=1024;C=/"));
    int n = 0;
    for (const auto& step : steps) {
        std::string entry = "A=/tmp/vol" + std::to_string(++n) + step.entry;
        SCOPED_TRACE(entry);
        ASSERT_TRUE(map.remap(entry));
        auto a = map.drive('A');
        ASSERT_TRUE(a);
        EXPECT_EQ(a->root, "/tmp/vol" + std::to_string(n));
        EXPECT_EQ(a->capacity, step.capacity);
        EXPECT_EQ(a->cluster, step.cluster);
    }
    // A real drive stays real; a drive mapped for the first time is real.
    ASSERT_TRUE(map.remap("C=/srv;B=/tmp/b"));
    EXPECT_FALSE(map.drive('C')->emulated());
    EXPECT_FALSE(map.drive('B')->emulated());
    // Loading a whole map starts afresh.
    ASSERT_TRUE(map.load("A=/tmp/vol9"));
    EXPECT_FALSE(map.drive('A')->emulated());
}

} // namespace
