// The reason lines of the programs: a drive that cannot be reached in words
// naming it and its folder, and a box's text as one line.
#include "copie/ReasonLine.h"

#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Each way a drive is not ready is told in words naming the drive and its
// folder; a ready drive has nothing to tell.
TEST(ReasonLine, WhyADriveIsNotReadyNamesItAndItsFolder) {
    testutil::TempTree tree;
    tree.file("plain", "a regular file, not a folder");
    tree.dir("usb");
    const std::string base = tree.root().string();
    const struct {
        std::string drives;
        std::optional<std::string> why;
    } cases[] = {
        {"C=" + base, "drive A: is not in VAULT_DRIVES"},
        {"A=" + base + "/gone", "drive A: is " + base + "/gone, which does not exist"},
        {"A=" + base + "/plain", "drive A: is " + base + "/plain, which is not a folder"},
        {"A=" + base + "/usb,mount", "drive A: is " + base + "/usb, where nothing is mounted"},
        {"A=" + base + "/usb", std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.drives);
        const testutil::DriveMapScope drives(k.drives);
        EXPECT_EQ(copie::whyDriveNotReady("a:\\COPIE"), k.why);
    }
    EXPECT_EQ(copie::whyDriveNotReady("COPIE\\X"), std::nullopt) << "no drive named";
}

// Line breaks ("|", and a control character a file name may bring) become
// one blank each run, none at the ends; the rest is kept as it is.
TEST(ReasonLine, ABoxIsOneLine) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"ATTENZIONE!|La cartella degli archivi originali non esiste.",
         "ATTENZIONE! La cartella degli archivi originali non esiste."},
        {"ATTENZIONE!|Non esiste la cartella.||Riprovare?",
         "ATTENZIONE! Non esiste la cartella. Riprovare?"},
        {"|A\r\nB\tC|", "A B C"},
        {"Il file C:\\DATI\\È A.DBF  è", "Il file C:\\DATI\\È A.DBF  è"},
        {"||", ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(copie::boxLine(k.text), k.line) << k.text;
}

} // namespace
