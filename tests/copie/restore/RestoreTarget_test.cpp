// The target of a restore on its own: how a file is kept until it is whole,
// how it is put in place, and what the folder is read for.
#include "copie/restore/RestoreTarget.h"

#include "copie/restore/InterruptCleanup.h"

#include "runtime/files/Files.h"
#include "runtime/files/OpenFolder.h"
#include "tests/copie/restore/RestoreFixture.h"
#include "tests/support/FileFlags.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>

namespace restore_test {
namespace {

using namespace vaultload;
using Kind = RestoreTarget::Temporaries;
using Result = RestoreTarget::Result;

constexpr Kind kKinds[] = {Kind::Unnamed, Kind::Named};

const char* kindName(Kind kind) {
    return kind == Kind::Unnamed ? "a file without a name" : "a named temporary file";
}

class RestoreTargetTest : public RestoreJobTest {
protected:
    fs::path out() const { return root / "c" / "out"; }

    void SetUp() override {
        RestoreJobTest::SetUp();
        fs::create_directories(out());
    }

    // The names in the target folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Rebuilds `name` from `bytes` in one piece, up to putting it in place.
    static Result rebuild(RestoreTarget& target, const std::string& name,
                          const std::string& bytes) {
        const Result started =
            target.start("C:\\out\\", name, static_cast<std::int64_t>(bytes.size()));
        if (started != Result::Ok)
            return started;
        if (rt::FWrite(target.handle(), bytes) != static_cast<long>(bytes.size()))
            return Result::WriteFailed;
        return target.finish();
    }
};

// Restoring many files into a folder reads its names once, however many of
// them are looked up: the job's own files keep the index up to date, so that
// an earlier copy under another letter case is still found and replaced.
TEST_F(RestoreTargetTest, TheFolderIsReadOnceForAllItsFiles) {
    writeFile(out() / "f7.dbf", "the earlier copy of F7.DBF");
    int listings = 0;
    RestoreTarget target(Kind::Unnamed, [&](int fd) {
        ++listings;
        return rt::listNames(fd);
    });
    for (int i = 0; i < 50; ++i) {
        std::string name("F");
        name.append(std::to_string(i)).append(".DBF");
        ASSERT_EQ(rebuild(target, name, pattern(100, static_cast<unsigned>(i))), Result::Ok)
            << name;
    }
    // A file of this job met again under another letter case.
    ASSERT_EQ(rebuild(target, "f12.dbf", "again"), Result::Ok);
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(readFile(out() / "F7.DBF"), pattern(100, 7));
    EXPECT_FALSE(fs::exists(out() / "f7.dbf"));
    EXPECT_EQ(readFile(out() / "f12.dbf"), "again");
    EXPECT_FALSE(fs::exists(out() / "F12.DBF"));
    EXPECT_EQ(entries().size(), 50u);
}

// A file of the temporary's name that is not this run's is never emptied,
// replaced or erased, however the file being rebuilt is kept.
TEST_F(RestoreTargetTest, AFileUnderTheTemporarysNameIsLeftAsItIs) {
    const std::string taken = ".A.DBF." + std::to_string(::getpid()) + "-1.tmp";
    for (const Kind kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        fs::remove_all(out());
        fs::create_directories(out());
        writeFile(out() / taken, "not the restore's");
        writeFile(out() / "A.DBF", "the earlier copy");
        RestoreTarget target(kind);
        ASSERT_EQ(target.start("C:\\out\\", "A.DBF", 3), Result::Ok);
        EXPECT_EQ(readFile(out() / taken), "not the restore's");
        ASSERT_EQ(rt::FWrite(target.handle(), "new"), 3);
        EXPECT_EQ(target.finish(), Result::Ok);
        EXPECT_EQ(readFile(out() / "A.DBF"), "new");
        EXPECT_EQ(readFile(out() / taken), "not the restore's");
        EXPECT_EQ(entries(), (std::vector<std::string>{taken, "A.DBF"}));
    }
}

// A stop signal while a temporary name is tracked (as the restore links its
// file there) erases the name only while it is the restore's own file, by its
// device and inode: another program's file met under the name, which the
// link then fails on, stays.
TEST_F(RestoreTargetTest, AStopErasesATemporaryNameOnlyWhileItIsTheRestoresFile) {
    const std::string temporary = ".A.DBF." + std::to_string(::getpid()) + "-1.tmp";
    const struct {
        const char* what;
        bool restoresFile; // the name is the restore's file, linked a moment before
    } cases[] = {
        {"the restore's file linked under the name", true},
        {"another program's file under the name", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out());
        writeFile(out() / "A.DBF", "the restore's file");
        if (c.restoresFile)
            fs::create_hard_link(out() / "A.DBF", out() / temporary);
        else
            writeFile(out() / temporary, "another program's file");
        rt::OpenFolder folder;
        ASSERT_EQ(rt::OpenFolder::open("C:\\out\\", folder), 0);
        const std::optional<rt::FileState> restores = folder.state("A.DBF");
        ASSERT_TRUE(restores);
        const auto stopped = [&] {
            const InterruptCleanup cleanup;
            InterruptCleanup::track(folder.fd(), temporary, *restores);
            ::raise(SIGTERM);
            ::_exit(0);
        };
        EXPECT_EXIT(stopped(), testing::KilledBySignal(SIGTERM), "stopped by SIGTERM");
        EXPECT_EQ(fs::exists(out() / temporary), !c.restoresFile);
        EXPECT_EQ(readFile(out() / "A.DBF"), "the restore's file");
    }
}

// What can never be replaced stops the file before a byte of it is written.
TEST_F(RestoreTargetTest, AFolderUnderTheNameStopsTheFileBeforeItIsWritten) {
    for (const Kind kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        for (const char* folder : {"A.DBF", "a.dbf"}) {
            SCOPED_TRACE(folder);
            fs::remove_all(out());
            fs::create_directories(out() / folder);
            RestoreTarget target(kind);
            EXPECT_EQ(target.start("C:\\out\\", "A.DBF", 3), Result::NotErased);
            EXPECT_EQ(target.handle(), -1);
            EXPECT_FALSE(target.rebuilding());
            EXPECT_EQ(entries(), std::vector<std::string>{folder});
        }
    }
}

// An earlier copy that may not be erased, since it or its folder is
// unchangeable or append-only, stops the file before a byte of it is
// written, however the file is kept; the earlier copy stays as it was.
TEST_F(RestoreTargetTest, AnEarlierCopyThatCannotBeErasedStopsTheFileBeforeItIsWritten) {
    const struct {
        const char* what;
        bool folder; // the attribute is the folder's, else the earlier copy's
        int flag;
    } cases[] = {
        {"an unchangeable earlier copy", false, FS_IMMUTABLE_FL},
        {"an append-only earlier copy", false, FS_APPEND_FL},
        {"an unchangeable folder", true, FS_IMMUTABLE_FL},
        {"an append-only folder", true, FS_APPEND_FL},
    };
    for (const auto& c : cases) {
        for (const Kind kind : kKinds) {
            SCOPED_TRACE(std::string(c.what) + ", " + kindName(kind));
            fs::remove_all(out());
            fs::create_directories(out());
            writeFile(out() / "A.DBF", "the earlier copy");
            const testutil::FileFlagScope flag(c.folder ? out() : out() / "A.DBF", c.flag);
            if (!flag.set()) {
                std::cout << "skipped where it cannot be made: " << c.what << "\n";
                continue;
            }
            RestoreTarget target(kind);
            EXPECT_EQ(target.start("C:\\out\\", "A.DBF", 3), Result::NotErased);
            EXPECT_EQ(target.handle(), -1);
            EXPECT_FALSE(target.rebuilding());
            EXPECT_EQ(entries(), std::vector<std::string>{"A.DBF"});
            EXPECT_EQ(readFile(out() / "A.DBF"), "the earlier copy");
        }
    }
}

// The whole file cannot be given its name: the job is told, and the earlier
// copy stays. Where there is one, the folder that no longer lets its names
// go keeps it from being erased: the erase failure.
TEST_F(RestoreTargetTest, AFileThatCannotBePutInPlaceIsAFailure) {
    struct Case {
        const char* what;
        Kind kind;
        bool earlier;                      // an earlier copy stands under the name
        std::function<bool()> spoil, mend; // false where the world cannot be spoilt
    };
    // An unchangeable folder takes no new name; an append-only one takes
    // new names but lets none go, so that nothing is renamed in it.
    const auto flag = [this](int f, bool on) {
        return [this, f, on] { return testutil::setFileFlag(out(), f, on); };
    };
    const Case cases[] = {
        {"the folder removed", Kind::Unnamed, false, [this] { return fs::remove(out()); },
         [] { return true; }},
        {"an unchangeable folder", Kind::Unnamed, false, flag(FS_IMMUTABLE_FL, true),
         flag(FS_IMMUTABLE_FL, false)},
        {"an unchangeable folder", Kind::Unnamed, true, flag(FS_IMMUTABLE_FL, true),
         flag(FS_IMMUTABLE_FL, false)},
        {"an unchangeable folder", Kind::Named, false, flag(FS_IMMUTABLE_FL, true),
         flag(FS_IMMUTABLE_FL, false)},
        {"an unchangeable folder", Kind::Named, true, flag(FS_IMMUTABLE_FL, true),
         flag(FS_IMMUTABLE_FL, false)},
        {"an append-only folder", Kind::Unnamed, true, flag(FS_APPEND_FL, true),
         flag(FS_APPEND_FL, false)},
        {"an append-only folder", Kind::Named, false, flag(FS_APPEND_FL, true),
         flag(FS_APPEND_FL, false)},
        {"an append-only folder", Kind::Named, true, flag(FS_APPEND_FL, true),
         flag(FS_APPEND_FL, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + kindName(c.kind) +
                     (c.earlier ? ", an earlier copy" : ""));
        fs::remove_all(out());
        fs::create_directories(out());
        if (c.earlier)
            writeFile(out() / "A.DBF", "the earlier copy");
        RestoreTarget target(c.kind);
        ASSERT_EQ(target.start("C:\\out\\", "A.DBF", 3), Result::Ok);
        ASSERT_EQ(rt::FWrite(target.handle(), "new"), 3);
        if (!c.spoil()) {
            std::cout << "skipped where it cannot be made: " << c.what << "\n";
            continue;
        }
        EXPECT_EQ(target.finish(), c.earlier ? Result::NotErased : Result::WriteFailed);
        EXPECT_FALSE(target.rebuilding());
        ASSERT_TRUE(c.mend());
        if (c.earlier)
            EXPECT_EQ(readFile(out() / "A.DBF"), "the earlier copy");
        else
            EXPECT_FALSE(fs::exists(out() / "A.DBF"));
    }
}

} // namespace
} // namespace restore_test
