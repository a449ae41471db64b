#pragma once
// Test fixture of the restore job: temporary drives, volumes written record by
// record, a recording operator whose answers can swap the medium, and a check
// that the job left no file open.

#include "copie/format/ControlRecord.h"
#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/copie/OpenFiles.h"
#include "tests/copie/RecordingUi.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace restore_test {

namespace fs = std::filesystem;

using copie::ControlRecord;
using copie_test::Box;
using copie_test::RecordingUi;
using volume_files::pattern;
using volume_files::Piece;
using volume_files::readFile;
using volume_files::writeFile;

class RestoreJobTest : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        root = volume_files::scratchFolder("restore-");
        fs::create_directories(root / "c");
        rt::setErrorLevel(0);
        insert(1);
        filesBefore = copie_test::openFiles();
    }
    void TearDown() override {
        // Every handle the job opened is closed, however it ended.
        EXPECT_EQ(copie_test::filesOpenedSince(filesBefore), "") << "left open";
        rt::FCloseAll();
        std::error_code ec;
        fs::permissions(root, fs::perms::all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    fs::path medium(int k) const { return root / ("vol" + std::to_string(k)); }

    // Drive A: shows medium k; C: is the fixture's folder "c".
    void insert(int k) {
        fs::create_directories(medium(k));
        rt::DriveMap::instance().load("A=" + medium(k).string() + ";C=" + (root / "c").string());
    }
    std::function<void()> inserting(int k) {
        return [this, k] { insert(k); };
    }

    // Writes volume `number` into `folder` of medium k: header, pieces, data.
    void writeVolume(int k, const std::string& folder, int number, const ControlRecord& header,
                     const std::vector<Piece>& pieces) {
        volume_files::writeVolume(medium(k) / folder, number, header, pieces);
    }

    std::vector<double> pauses;
    // Run during each pause, with its number (1 for the first): what the
    // world does to the job's folders while it waits.
    std::function<void(std::size_t)> atPause;
    std::multiset<std::string> filesBefore;
    testutil::SleeperScope sleeper{[this](double h) {
        pauses.push_back(h);
        if (atPause)
            atPause(pauses.size());
    }};
    testutil::DriveMapScope drives; // insert() loads the maps
};

} // namespace restore_test
