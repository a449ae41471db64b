#pragma once
// Test fixture of the restore job: temporary drives, volumes written record by
// record, and a recording operator whose answers can swap the medium.

#include "copie/restore_ui.h"
#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/copie/volume_files.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace restore_test {

namespace fs = std::filesystem;

struct Box {
    std::string text;
    int buttons = 0;
    int style = 0;
};

// The operator: every box is recorded; each answer may first run an action
// (inserting another medium). Without a scripted answer the box gets what
// Escape gives: OK for an OK box, No for a Yes/No box.
class RecordingUi : public RestoreUi {
public:
    struct Answer {
        int result;
        std::function<void()> before;
    };
    std::deque<Answer> answers;
    std::vector<Box> boxes;
    std::vector<std::string> captions;
    std::vector<double> displays;
    std::vector<double> maxima;

    // Every box shown so far, one a line (for failure messages).
    std::string transcript() const {
        std::string out;
        for (const Box& b : boxes)
            out += b.text + "\n";
        return out;
    }

    int messageBox(const std::string& text, int buttons, int style, int) override {
        boxes.push_back({text, buttons, style});
        if (boxes.size() > 50)
            throw std::runtime_error("the operator is asked forever");
        if (answers.empty())
            return buttons == 0 ? 1 : 7;
        Answer a = answers.front();
        answers.pop_front();
        if (a.before)
            a.before();
        return a.result;
    }
    void setProgressMaximum(double m) override { maxima.push_back(m); }
    void displayProgress(double v) override { displays.push_back(v); }
    void setCaption(const std::string& t) override { captions.push_back(t); }

protected:
    void quit() override { throw rt::ProgramExit(2); }
};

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
        rt::setSleeper([this](double h) { pauses.push_back(h); });
        rt::setErrorLevel(0);
        insert(1);
    }
    void TearDown() override {
        rt::FCloseAll();
        rt::setSleeper({});
        rt::DriveMap::instance().loadFromEnvironment();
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
};

} // namespace restore_test
