// Folder selection through the shell stand-in with a recording browser: the
// request as packed (title, flags, owner), the chosen folder as a drive path
// ending in one "\", and "" for a cancel or an item without a path.

#include "services/FolderSelect.h"

#include "runtime/files/DriveMap.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/platform/ShellRecording.h"
#include "tests/support/Application.h"
#include "tests/support/Installers.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace services;

namespace {

class FolderSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root + "/c/Dati/Ditta 1");
        std::filesystem::create_directories(root + "/outside");
        drives.emplace("C=" + root + "/c");
        held = rt::shellItemListsHeld();
    }

    QTemporaryDir dir;
    std::string root;
    std::optional<testutil::DriveMapScope> drives;
    testutil::ShellScope<rt::ShellRecording> fake;
    std::size_t held = 0;
};

TEST_F(FolderSelectTest, ChosenFolderTable) {
    struct Case {
        const char* what;
        std::optional<rt::ShellChoice> choice;
        std::string result;
    } cases[] = {
        {"a folder", rt::ShellChoice{true, root + "/c/Dati", "Dati"}, "C:\\Dati\\"},
        {"blanks inside", rt::ShellChoice{true, root + "/c/Dati/Ditta 1", "Ditta 1"},
         "C:\\Dati\\Ditta 1\\"},
        {"the root", rt::ShellChoice{true, root + "/c", "c"}, "C:\\"},
        {"cancelled", std::nullopt, ""},
        {"a virtual item", rt::ShellChoice{false, {}, "Computer"}, ""},
        {"outside every drive", rt::ShellChoice{true, root + "/outside", "outside"}, ""},
    };
    for (const auto& c : cases) {
        fake->answer = c.choice;
        EXPECT_EQ(FOLDERSELECT(), c.result) << c.what;
        EXPECT_EQ(rt::shellItemListsHeld(), held) << c.what; // every list released
    }
}

TEST_F(FolderSelectTest, TitleFlagsAndOwner) {
    struct Case {
        bool editBox, validate;
        std::uint32_t flags;
    } cases[] = {{false, false, 0}, {true, false, 16}, {false, true, 32}, {true, true, 48}};
    for (const auto& c : cases) {
        FOLDERSELECT(nullptr, {}, "Scegli la cartella \xC3\xA8", c.editBox, c.validate);
        ASSERT_FALSE(fake->requests.empty());
        EXPECT_EQ(fake->requests.back().flags, c.flags);
        EXPECT_EQ(fake->requests.back().title, "Scegli la cartella \xC3\xA8");
        EXPECT_EQ(fake->requests.back().owner, nullptr); // no application window here
    }
    FOLDERSELECT();
    EXPECT_EQ(fake->requests.back().title, "");
    EXPECT_EQ(fake->requests.back().flags, 0u);
}

// The browser belongs to the window it is asked for, else to the
// application's window (a drawing area stands for its dialog's window).
TEST_F(FolderSelectTest, OwnerIsTheGivenPartElseTheApplicationWindow) {
    testutil::application();
    auto given = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{10, 10}, rt::Size{200, 100});
    auto app = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{300, 10}, rt::Size{200, 100});
    given->create();
    app->create();
    rt::SetAppWindow(app);
    FOLDERSELECT(given);
    FOLDERSELECT();
    rt::SetAppWindow(app->drawingArea());
    FOLDERSELECT();
    rt::SetAppWindow(nullptr);
    ASSERT_EQ(fake->requests.size(), 3u);
    EXPECT_EQ(fake->requests[0].owner, given->widget()->window());
    EXPECT_EQ(fake->requests[1].owner, app->widget()->window());
    EXPECT_EQ(fake->requests[2].owner, app->widget()->window());
    given->destroy();
    app->destroy();
}

} // namespace
