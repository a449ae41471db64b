// The drive readiness test over the drive map: present, removed, unusable and
// invalid drives, the current drive put back, the default folder set, and the
// application's error block untouched.

#include "services/DriveReady.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Drives.h"
#include "tests/support/Installers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace services;

namespace {

class DriveReadyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root + "/vol");
        std::ofstream(root + "/plain.txt") << "x";
        drives.emplace("C=/;A=" + root + "/vol;B=" + root + "/gone;F=" + root + "/plain.txt");
        rt::setCurDrive("C");
        rt::publics().declare("p_InstallFolder", "C:\\Install\\");
    }
    void TearDown() override {
        rt::publics().release("p_InstallFolder");
        rt::SetDefaultFolder("");
    }

    QTemporaryDir dir;
    std::string root;
    std::optional<testutil::DriveMapScope> drives;
};

TEST_F(DriveReadyTest, ResultCodesTable) {
    struct Case {
        const char* drive;
        int result;
    } cases[] = {
        {"A", 0},  {"a:", 0}, {"A:\\", 0}, // present
        {"B", -1},                         // its folder is missing: no medium
        {"Q", -1},                         // not mapped at all
        {"F", -2},                         // a file where the folder should be
        {"1", -3}, {"", -3},  {"?:", -3},  // no drive letter
    };
    for (const auto& c : cases) {
        rt::SetDefaultFolder("elsewhere");
        EXPECT_EQ(ISDRIVEREADY(c.drive), c.result) << c.drive;
        EXPECT_EQ(rt::CurDrive(), "C") << c.drive;
        EXPECT_EQ(rt::DefaultFolder(), "C:\\Install\\") << c.drive;
    }
}

TEST_F(DriveReadyTest, MediaRemovedAndInsertedAgain) {
    EXPECT_EQ(ISDRIVEREADY("A"), 0);
    std::filesystem::rename(root + "/vol", root + "/vol.out");
    EXPECT_EQ(ISDRIVEREADY("A"), -1);
    std::filesystem::rename(root + "/vol.out", root + "/vol");
    EXPECT_EQ(ISDRIVEREADY("A"), 0);
    // The current drive is put back whatever it was.
    rt::setCurDrive("A");
    EXPECT_EQ(ISDRIVEREADY("B"), -1);
    EXPECT_EQ(rt::CurDrive(), "A");
}

TEST_F(DriveReadyTest, UndeclaredInstallFolderLeavesTheDefaultFolder) {
    rt::publics().release("p_InstallFolder");
    rt::SetDefaultFolder("kept");
    EXPECT_EQ(ISDRIVEREADY("B"), -1);
    EXPECT_EQ(rt::DefaultFolder(), "kept");
}

TEST_F(DriveReadyTest, TheApplicationsErrorBlockIsNeverCalledAndStaysInForce) {
    int calls = 0;
    rt::ErrorBlockGuard app([&calls](const rt::RuntimeError&) {
        ++calls;
        return rt::Value(false);
    });
    EXPECT_EQ(ISDRIVEREADY("B"), -1);
    EXPECT_EQ(ISDRIVEREADY("1"), -3);
    EXPECT_EQ(calls, 0);
    rt::raiseError(rt::RuntimeError(rt::EG_ARG, "probe"));
    EXPECT_EQ(calls, 1);
}

} // namespace
