// Program launch: real starts with posix_spawn, the warning box with its exact
// texts for every failed start, the pause before the start, and the
// application's error block in force again afterwards.

#include "services/RunProgram.h"
#include "tests/support/Application.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/gui/Operator.h"
#include "runtime/platform/ChildReaper.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace services;

namespace {

class RunProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        ASSERT_TRUE(dir.isValid());
        transcript = dir.path().toStdString() + "/boxes.jsonl";
        unsetenv("VAULT_OPERATOR");
        setenv("VAULT_TRANSCRIPT", transcript.c_str(), 1);
        rt::Operator::instance().reload();
    }
    void TearDown() override {
        unsetenv("VAULT_TRANSCRIPT");
        rt::Operator::instance().reload();
    }

    std::vector<QJsonObject> boxes() const {
        std::vector<QJsonObject> out;
        std::ifstream in(transcript);
        std::string line;
        while (std::getline(in, line))
            out.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        return out;
    }

    QTemporaryDir dir;
    std::string transcript;
    std::vector<double> pauses;
    testutil::SleeperScope sleeper{[this](double h) { pauses.push_back(h); }};
    testutil::DriveMapScope drives{"C=/"};
};

TEST_F(RunProgramTest, StartsAndFailuresTable) {
    struct Case {
        const char* what;
        rt::Value command;
        bool started;
    } cases[] = {
        {"true", rt::Array{"/bin/true", "", true, rt::Value()}, true},
        {"a program that fails once started", rt::Array{"/bin/false", "", true, "C:\\"}, true},
        {"extra elements are ignored", rt::Array{"/bin/true", "a b", false, "", "more"}, true},
        {"missing program", rt::Array{"/nonexistent/prog", "", true, ""}, false},
        {"missing folder", rt::Array{"/bin/true", "", true, "C:\\no\\such\\folder"}, false},
        {"three elements", rt::Array{"/bin/true", "", true}, false},
        {"empty array", rt::Array{}, false},
        {"not an array", rt::Value("/bin/true"), false},
        {"open quote in the arguments", rt::Array{"/bin/true", "\"x", true, ""}, false},
    };
    std::size_t expectedBoxes = 0;
    for (const auto& c : cases) {
        pauses.clear();
        EXPECT_EQ(CHECK_RUNPROGRAM(c.command), c.started) << c.what;
        EXPECT_EQ(pauses, std::vector<double>{100}) << c.what;
        if (!c.started)
            ++expectedBoxes;
        auto seen = boxes();
        ASSERT_EQ(seen.size(), expectedBoxes) << c.what;
        if (!c.started) {
            const QJsonObject& box = seen.back();
            EXPECT_EQ(box["text"].toString().toStdString(), "Errore nel lancio dell'applicazione.");
            EXPECT_EQ(box["title"].toString().toStdString(), "Errore nell'applicazione");
            EXPECT_EQ(box["buttons"].toInt(), 0);
            EXPECT_EQ(box["style"].toInt(), 48);
        }
    }
    rt::waitForReapers(); // the program started without waiting is gone with its reaper
}

TEST_F(RunProgramTest, TheApplicationsErrorBlockIsBackOnBothPaths) {
    int calls = 0;
    rt::ErrorBlockGuard app([&calls](const rt::RuntimeError&) {
        ++calls;
        return rt::Value(false);
    });
    EXPECT_TRUE(CHECK_RUNPROGRAM(rt::Array{"/bin/true", "", true, ""}));
    EXPECT_FALSE(CHECK_RUNPROGRAM(rt::Array{"/nonexistent/prog", "", true, ""}));
    EXPECT_FALSE(CHECK_RUNPROGRAM(rt::Array{"/bin/true"}));
    EXPECT_EQ(calls, 0);
    rt::raiseError(rt::RuntimeError(rt::EG_ARG, "probe"));
    EXPECT_EQ(calls, 1);
}

} // namespace
