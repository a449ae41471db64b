// The folder-browser stand-in: the request reaches the backend as packed, the
// chosen folder comes back as a Windows path through the drive map, item
// lists are released, and the Qt dialog honours title and flags.

#include "runtime/files/DriveMap.h"
#include "runtime/platform/ShellFolder.h"
#include "runtime/platform/ShellRecording.h"
#include "runtime/platform/SystemMetrics.h"
#include "tests/support/Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <filesystem>

namespace {

class ShellFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root + "/vol/Dati");
        std::filesystem::create_directories(root + "/vol/inner/x");
        std::filesystem::create_directories(root + "/other");
        drives.emplace("A=" + root + "/vol;B=" + root + "/vol/inner");
    }

    rt::PIDLIST browse(const std::string& host, bool fileSystem = true) {
        fake->answer = rt::ShellChoice{fileSystem, host, "name"};
        rt::BROWSEINFOA info{};
        return rt::SHBrowseForFolderA(&info);
    }

    QTemporaryDir dir;
    std::string root;
    testutil::ShellScope<rt::ShellRecording> fake;
    std::optional<testutil::DriveMapScope> drives;
};

TEST_F(ShellFolderTest, RequestReachesTheBackend) {
    QWidget owner;
    owner.show();
    std::string title = std::string("Scegli") + '\0';
    std::string display(rt::MAX_PATH, 'z');
    rt::BROWSEINFOA info{};
    info.hwndOwner = rt::hwndOfWidget(&owner);
    info.pszDisplayName = display.data();
    info.lpszTitle = title.data();
    info.ulFlags = rt::BIF_EDITBOX | rt::BIF_VALIDATE;
    fake->answer = rt::ShellChoice{true, root + "/vol/Dati", std::string(400, 'n')};
    rt::PIDLIST list = rt::SHBrowseForFolderA(&info);
    ASSERT_NE(list, 0u);
    ASSERT_EQ(fake->requests.size(), 1u);
    EXPECT_EQ(fake->requests[0].owner, &owner);
    EXPECT_EQ(fake->requests[0].title, "Scegli");
    EXPECT_EQ(fake->requests[0].flags, 48u);
    // The display name is cut to the buffer, with its zero byte.
    EXPECT_EQ(display.find('\0'), rt::MAX_PATH - 1);
    rt::CoTaskMemFree(list);

    // A handle that is no window of this application owns nothing.
    info.hwndOwner = 12345;
    fake->answer.reset();
    EXPECT_EQ(rt::SHBrowseForFolderA(&info), 0u);
    EXPECT_EQ(fake->requests.back().owner, nullptr);
    EXPECT_EQ(rt::SHBrowseForFolderA(nullptr), 0u);
}

TEST_F(ShellFolderTest, PathsComeBackThroughTheDriveMap) {
    struct Case {
        std::string host;
        bool fileSystem;
        int ok;
        std::string path;
    } cases[] = {
        {root + "/vol/Dati", true, 1, "A:\\Dati"},
        {root + "/vol/Dati/", true, 1, "A:\\Dati"},
        {root + "/vol", true, 1, "A:\\"},
        {root + "/vol/inner/x", true, 1, "B:\\x"}, // the drive that holds it most closely
        {root + "/vol/Dati/../inner", true, 1, "B:\\"},
        {root + "/other", true, 0, ""},     // outside every mapped drive
        {root + "/vol/Dati", false, 0, ""}, // a virtual item
    };
    std::size_t held = rt::shellItemListsHeld();
    for (const auto& c : cases) {
        rt::PIDLIST list = browse(c.host, c.fileSystem);
        ASSERT_NE(list, 0u) << c.host;
        std::string buffer(rt::MAX_PATH, 'x');
        EXPECT_EQ(rt::SHGetPathFromIDListA(list, buffer.data()), c.ok) << c.host;
        EXPECT_EQ(std::string(buffer.c_str()), c.path) << c.host;
        rt::CoTaskMemFree(list);
    }
    EXPECT_EQ(rt::shellItemListsHeld(), held);

    // A released or unknown list has no path; releasing it again is harmless.
    rt::PIDLIST list = browse(root + "/vol/Dati");
    rt::CoTaskMemFree(list);
    std::string buffer(rt::MAX_PATH, 'x');
    EXPECT_EQ(rt::SHGetPathFromIDListA(list, buffer.data()), 0);
    EXPECT_EQ(buffer[0], '\0');
    rt::CoTaskMemFree(list);
    rt::CoTaskMemFree(0);
}

TEST_F(ShellFolderTest, QtDialogHonoursTitleAndFlags) {
    rt::ShellQtBackend headless;
    // Nobody can see the dialog here: it answers "cancelled" without showing.
    EXPECT_FALSE(headless.browseForFolder(nullptr, "x", 0).has_value());

    rt::ShellQtBackend driven(true);
    struct Seen {
        QString title;
        bool readOnly = false;
    } seen;
    auto chooseWhenShown = [&](bool accept) {
        QTimer::singleShot(0, [&seen, accept, this] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            seen.title = d->windowTitle();
            auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
            seen.readOnly = edit && edit->isReadOnly();
            d->setDirectory(QString::fromStdString(root + "/vol/Dati"));
            if (accept)
                static_cast<QDialog*>(d)->accept();
            else
                d->reject();
        });
    };
    chooseWhenShown(true);
    auto choice = driven.browseForFolder(nullptr, "Cartella dei dati", 0);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(seen.title, "Cartella dei dati");
    EXPECT_TRUE(seen.readOnly);
    EXPECT_TRUE(choice->fileSystem);
    EXPECT_EQ(std::filesystem::weakly_canonical(choice->folder),
              std::filesystem::weakly_canonical(root + "/vol/Dati"));
    EXPECT_EQ(choice->displayName, "Dati");

    chooseWhenShown(true);
    ASSERT_TRUE(driven.browseForFolder(nullptr, "", rt::BIF_EDITBOX).has_value());
    EXPECT_FALSE(seen.readOnly);

    chooseWhenShown(false);
    EXPECT_FALSE(driven.browseForFolder(nullptr, "", 0).has_value());
}

TEST_F(ShellFolderTest, SystemMetricsFromTheScreen) {
    EXPECT_EQ(rt::GetSystemMetrics(rt::SM_CXSCREEN), 1024);
    EXPECT_EQ(rt::GetSystemMetrics(rt::SM_CYSCREEN), 768);
    EXPECT_GT(rt::GetSystemMetrics(rt::SM_CXVSCROLL), 0);
    EXPECT_EQ(rt::GetSystemMetrics(rt::SM_CMOUSEBUTTONS), 3);
    EXPECT_EQ(rt::GetSystemMetrics(-1), 0);
    EXPECT_EQ(rt::GetSystemMetrics(9999), 0);
}

} // namespace
