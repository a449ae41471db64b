#include "copie/format/VolumeReader.h"

#include "copie/format/VolumeWriter.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/OpenFolder.h"
#include "tests/copie/OpenFiles.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace copie;

TEST(VolumeReader, DataFileNamePrefersTheNameVaultsaveWritesAndFallsBackToTheOlderForm) {
    const std::string control = "A:\\CtrlDati\\FCTRL001.REC";
    const std::string current = "A:\\CtrlDati\\FBACK001.REC";
    const std::string wholePath = "A:\\BACKDATI\\FBACK001.REC";
    const struct {
        std::set<std::string> present;
        bool marked;
        std::string expected;
    } cases[] = {
        // Neither exists: the current form, so that a failure names the file
        // vaultsave writes.
        {{}, false, current},
        {{wholePath}, false, wholePath},
        {{wholePath, current}, false, current},
        // A volume with a run mark was written with its data file beside its
        // control file: the twin folder's file belongs to another backup.
        {{}, true, current},
        {{wholePath}, true, current},
        {{wholePath, current}, true, current},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.present.size()) + (c.marked ? " marked" : " unmarked"));
        const auto exists = [&c](const std::string& p) { return c.present.count(p) > 0; };
        EXPECT_EQ(VolumeReader::dataFileName(control, c.marked, exists), c.expected);
    }
}

TEST(VolumeReader, ReadsWhatTheWriterWroteThenEndsOrReportsAPartialRecord) {
    namespace fs = std::filesystem;
    const fs::path root = volume_files::scratchFolder("vault-reader-");
    testutil::DriveMapScope drives("A=" + root.string());
    const auto open = copie_test::openFiles();
    const ControlRecord header{"C:\\DATI\\", 0, 15, 1, 1};
    const std::vector<ControlRecord> pieces{{"A.DBF", 0, 0, 10, 10}, {"B.DBF", 10, 0, 5, 5}};
    {
        rt::OpenFolder folder;
        ASSERT_EQ(rt::OpenFolder::open("A:\\", folder), 0);
        ASSERT_TRUE(writeControlFile(folder, "FCTRL001.REC", controlFileBytes(header, pieces)));
    }
    EXPECT_EQ(volume_files::readFile(root / "FCTRL001.REC").size(), 3u * kRecordLength);
    {
        VolumeReader reader;
        ASSERT_TRUE(reader.open("A:\\FCTRL001.REC"));
        ControlRecord r;
        ASSERT_EQ(reader.next(r), VolumeReader::Read::Record);
        EXPECT_EQ(r, header);
        for (const auto& p : pieces) {
            ASSERT_EQ(reader.next(r), VolumeReader::Read::Record);
            EXPECT_EQ(r, p);
        }
        EXPECT_EQ(reader.next(r), VolumeReader::Read::End);
    }
    EXPECT_EQ(VolumeReader::readHeader("A:\\FCTRL001.REC"), header);
    // A record cut short.
    fs::resize_file(root / "FCTRL001.REC", 2 * kRecordLength + 40);
    {
        VolumeReader reader;
        ASSERT_TRUE(reader.open("A:\\FCTRL001.REC"));
        ControlRecord r;
        EXPECT_EQ(reader.next(r), VolumeReader::Read::Record);
        EXPECT_EQ(reader.next(r), VolumeReader::Read::Record);
        EXPECT_EQ(reader.next(r), VolumeReader::Read::Damaged);
    }
    fs::resize_file(root / "FCTRL001.REC", 100);
    EXPECT_EQ(VolumeReader::readHeader("A:\\FCTRL001.REC"), std::nullopt);
    EXPECT_EQ(VolumeReader::readHeader("A:\\FCTRL009.REC"), std::nullopt);
    EXPECT_FALSE(VolumeReader().open("A:\\FCTRL009.REC"));
    EXPECT_EQ(copie_test::filesOpenedSince(open), "") << "left open";
    fs::remove_all(root);
}

} // namespace
