#include "copie/format/VolumeNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace copie;

// One rule for the backup's check and the restore's: a name passes only when
// it reads back the same and names exactly its own file in the target folder.
TEST(VolumeNames, NamesThatReadBackTheSameAndNameOneFile) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"A.DBF", true},
        {"nome con spazi.txt", true},
        {".profile", true},
        {"a..b", true},
        {"caff\xC3\xA8.dbf", true}, // UTF-8 bytes are kept as they are
        {std::string(125, 'x'), true},
        {std::string(126, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"...", false}, // a trailing dot is dropped by the target's file system
        {"A.DBF.", false},
        {" LEADING", false},
        {"TRAILING ", false},
        {std::string("NUL\0X", 5), false},
        {"TAB\tX", false},
        {"a\nb", false},
        {"DEL\x7FX", false},
        {"BACK\\SLASH", false},
        {"..\\..\\x", false},
        {"SLASH/X", false},
        {"/etc/passwd", false},
        {"COLON:X", false},
        {"C:\\WINDOWS\\x", false},
        // Wildcards and reserved characters: a pattern, never a name.
        {"A?.DBF", false},
        {"*.DBF", false},
        {"QUOTE\"X", false},
        {"LESS<X", false},
        {"MORE>X", false},
        {"PIPE|X", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(volumeNameIsValid(c.name), c.valid) << '"' << c.name << '"';
}

TEST(VolumeNames, KeysFoldLetterCaseAsUpperDoes) {
    EXPECT_EQ(volumeNameKey("a.dbf"), volumeNameKey("A.DBF"));
    EXPECT_EQ(volumeNameKey("\xC3\xA0"
                            "ccenti.dbf"),
              volumeNameKey("\xC3\x80"
                            "CCENTI.DBF"));
    EXPECT_NE(volumeNameKey("A.DBF"), volumeNameKey("B.DBF"));
}

TEST(VolumeNames, RecordedFoldersAreDrivePathsThatStayInside) {
    const struct {
        std::string folder;
        bool valid;
    } cases[] = {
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
        {"C:\\.\\", false},
        {"C:\\DATI\\..\\..\\etc\\", false},
        {"C:\\DATI/..\\", false},
        {"C:/DATI/../x\\", false},
        {"C:\\D*\\", false},
        {"C:\\D:X\\", false},
        {std::string("C:\\D\0X\\", 7), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordedFolderIsValid(c.folder), c.valid) << "folder: " << c.folder;
}

} // namespace
