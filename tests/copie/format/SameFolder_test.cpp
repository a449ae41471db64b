#include "copie/format/SameFolder.h"

#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using copie::sameFolder;

TEST(SameFolder, TextsInAnyCaseAndPathsThatResolveToOneFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "vault-samefolder-test";
    fs::create_directories(root / "DATI");
    fs::create_directories(root / "COPIE");
    testutil::DriveMapScope drives("C=" + root.string() + ";B=" + (root / "DATI").string());
    EXPECT_TRUE(sameFolder("C:\\DATI\\", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("c:\\dati", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("C:/Dati/", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("B:\\", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("C:\\COPIE\\..\\DATI\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\COPIE\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\DATI\\SUB\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("Z:\\DATI\\", "C:\\DATI\\"));
    fs::remove_all(root);
}

} // namespace
