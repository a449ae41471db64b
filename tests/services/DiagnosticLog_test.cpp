#include "services/DiagnosticLog.h"

#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace services;

namespace {

namespace fs = std::filesystem;

class DiagnosticLog : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vault-log-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        drives_.emplace("L=" + dir_.string());
    }
    void TearDown() override {
        rt::FCloseAll();
        drives_.reset();
        fs::remove_all(dir_);
    }
    std::string contents() const {
        std::ifstream in(dir_ / "LOG.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
    std::optional<testutil::DriveMapScope> drives_;
};

TEST_F(DiagnosticLog, LinesEndWithCarriageReturnLineFeed) {
    const int handle = rt::FCreate("L:\\LOG.TXT");
    ASSERT_GE(handle, 0);
    rt::JobContext job;
    job.declare("pr_HandleLog", handle);
    WRITECHANALLOG("A");
    WRITECHANALLOG("B");
    WRITECHANALLOG("");
    WRITECHANALLOG("x\r\n"); // a text with its own line end gets a second one
    rt::FClose(handle);
    EXPECT_EQ(contents(), std::string("A\r\nB\r\n\r\nx\r\n\r\n"));
}

TEST_F(DiagnosticLog, NoLogMeansNothingWritten) {
    const int handle = rt::FCreate("L:\\LOG.TXT");
    ASSERT_GE(handle, 0);
    {
        rt::JobContext job;
        job.declare("pr_HandleLog"); // declared NIL: the application keeps no log
        WRITECHANALLOG("lost");
    }
    WRITECHANALLOG("never declared");
    rt::FClose(handle);
    EXPECT_EQ(contents(), "");
}

} // namespace
