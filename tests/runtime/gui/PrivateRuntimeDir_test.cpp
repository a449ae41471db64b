// The private runtime folder a program gets when started without a desktop
// session: only its user may enter it, and a folder that anybody else could
// have prepared under the expected name is never taken.

#include "runtime/gui/PrivateRuntimeDir.h"

#include "tests/support/EnvScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PrivateRuntimeDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rtdir-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        expected = temp + "/vault-runtime-" + std::to_string(geteuid());
    }
    void TearDown() override { fs::remove_all(temp); }

    static bool isPrivate(const std::string& path) {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
               (st.st_mode & 07777) == 0700;
    }

    std::string temp, expected;
};

TEST_F(PrivateRuntimeDir, MadeOnceWithMode0700AndReused) {
    const auto first = rt::privateRuntimeDir(temp, geteuid());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, expected);
    EXPECT_TRUE(isPrivate(*first));
    EXPECT_EQ(rt::privateRuntimeDir(temp, geteuid()), first);
}

TEST_F(PrivateRuntimeDir, FolderThatIsNotPrivateIsNeverTaken) {
    struct Case {
        const char* what;
        void (*prepare)(const std::string& path, const std::string& temp);
    };
    const Case cases[] = {
        {"open to others",
         [](const std::string& p, const std::string&) {
             fs::create_directory(p);
             chmod(p.c_str(), 0755);
         }},
        {"a link to a private folder",
         [](const std::string& p, const std::string& t) {
             fs::create_directory(t + "/elsewhere");
             chmod((t + "/elsewhere").c_str(), 0700);
             fs::create_directory_symlink(t + "/elsewhere", p);
         }},
        {"a plain file",
         [](const std::string& p, const std::string&) { fclose(fopen(p.c_str(), "w")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(temp);
        fs::create_directory(temp);
        c.prepare(expected, temp);
        const auto dir = rt::privateRuntimeDir(temp, geteuid());
        ASSERT_TRUE(dir);
        EXPECT_NE(*dir, expected);
        EXPECT_EQ(dir->rfind(expected + "-", 0), 0u) << *dir;
        EXPECT_TRUE(isPrivate(*dir));
    }
}

TEST_F(PrivateRuntimeDir, SetOnlyWhenTheSessionHasNone) {
    const testutil::EnvScope tmpdir("TMPDIR", temp);
    const testutil::EnvScope runtimeDir("XDG_RUNTIME_DIR", "/run/user/4242");
    rt::ensurePrivateRuntimeDir();
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/run/user/4242");

    for (bool empty : {false, true}) {
        if (empty)
            setenv("XDG_RUNTIME_DIR", "", 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        rt::ensurePrivateRuntimeDir();
        ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
        EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), expected);
    }
}

} // namespace
