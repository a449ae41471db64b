#include "copie/backup/BackupChecks.h"

#include "runtime/files/DriveMap.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace vaultsave;

rt::DirEntry entry(const std::string& name, std::int64_t size = 10) {
    rt::DirEntry e;
    e.name = name;
    e.size = size;
    return e;
}

} // namespace

// Every file that could not be stored, read back or restored as itself stops
// the backup before the first volume is asked for; the message names it.
TEST(SourceProblem, RefusesWhatCouldNotBeStoredOrRestoredAsItself) {
    const std::string folder = "C:\\DATI\\";
    const struct {
        std::vector<rt::DirEntry> listing;
        std::optional<std::string> problem;
    } cases[] = {
        {{entry("A.DBF"), entry("B.DBF")}, std::nullopt},
        {{entry("A.DBF", 2147483647)}, std::nullopt},
        {{entry("A.DBF", 2147483648LL)},
         "Il file C:\\DATI\\A.DBF è troppo grande per le copie archivi."},
        {{entry("A.DBF"), entry("B?.DBF")},
         "Il nome del file C:\\DATI\\B?.DBF non può essere registrato nelle copie archivi."},
        {{entry("PIPE|X")},
         "Il nome del file C:\\DATI\\PIPE|X non può essere registrato nelle copie archivi."},
        {{entry("A.DBF"), entry("B.DBF"), entry("a.dbf")},
         "I file C:\\DATI\\A.DBF e C:\\DATI\\a.dbf hanno lo stesso nome senza distinzione "
         "tra maiuscole e minuscole e non possono essere registrati nelle stesse copie archivi."},
        {{entry("\xC3\x80.DBF"), entry("\xC3\xA0.dbf")},
         "I file C:\\DATI\\\xC3\x80.DBF e C:\\DATI\\\xC3\xA0.dbf hanno lo stesso nome senza "
         "distinzione tra maiuscole e minuscole e non possono essere registrati nelle stesse copie "
         "archivi."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceProblem(c.listing, folder), c.problem) << c.listing.back().name;
    EXPECT_TRUE(sourceProblem({entry("A.DBF")}, "C:\\" + std::string(130, 'D') + "\\"));
    // A folder the restore would refuse to write into is never recorded.
    for (const std::string refused : {"C:\\DA\x7FTI\\", "C:DATI\\", "C:\\DATI\\..\\X\\"})
        EXPECT_EQ(sourceProblem({entry("A.DBF")}, refused),
                  "La cartella degli archivi originali " + refused +
                      " non può essere registrata nelle copie archivi.");
}
