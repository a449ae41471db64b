#include "copie/backup_checks.h"
#include "runtime/files/DriveMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(StorableName, NamesThatReadBackTheSame) {
    const struct {
        std::string name;
        bool storable;
    } cases[] = {
        {"A.DBF", true},
        {"nome con spazi.txt", true},
        {std::string(125, 'x'), true},
        {std::string(126, 'x'), false},
        {"", false},
        {" LEADING", false},
        {"TRAILING ", false},
        {std::string("NUL\0X", 5), false},
        {"TAB\tX", false},
        {"DEL\x7FX", false},
        {"BACK\\SLASH", false},
        {"SLASH/X", false},
        {"COLON:X", false},
        {"caf\xC3\xA8.txt", true}, // UTF-8 bytes are kept as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(storableName(c.name), c.storable) << '"' << c.name << '"';
}

TEST(SameFolder, TextsInAnyCaseAndPathsThatResolveToOneFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "vault-samefolder-test";
    fs::create_directories(root / "DATI");
    fs::create_directories(root / "COPIE");
    auto& map = rt::DriveMap::instance();
    map.load("C=" + root.string() + ";B=" + (root / "DATI").string());
    EXPECT_TRUE(sameFolder("C:\\DATI\\", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("c:\\dati", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("C:/Dati/", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("B:\\", "C:\\DATI\\"));
    EXPECT_TRUE(sameFolder("C:\\COPIE\\..\\DATI\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\COPIE\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\DATI\\SUB\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("C:\\", "C:\\DATI\\"));
    EXPECT_FALSE(sameFolder("Z:\\DATI\\", "C:\\DATI\\"));
    map.loadFromEnvironment();
    fs::remove_all(root);
}
