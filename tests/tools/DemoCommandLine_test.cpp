// The demos' command line, `[seconds] [word]`: what each form of it asks for,
// and what a demo does with one it refuses (its usage line on standard error,
// exit code 2, no window).

#include "tests/support/ChildProcess.h"
#include "tests/support/TempTree.h"
#include "tools/DemoCommandLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using demo::DemoRun;
using demo::parseDemoCommandLine;

namespace {

TEST(DemoCommandLine, SecondsAndTheDemosWordAreBothOptional) {
    const struct {
        std::vector<std::string> args;
        const char* word; // the demo's word ("" for a demo without one)
        std::optional<DemoRun> run;
    } cases[] = {
        {{}, "above", DemoRun{20, false}},
        {{"5"}, "above", DemoRun{5, false}},
        {{"0"}, "above", DemoRun{0, false}},
        {{"above"}, "above", DemoRun{20, true}},
        {{"7", "above"}, "above", DemoRun{7, true}},
        {{"progress"}, "progress", DemoRun{20, true}},
        {{"3", "progress"}, "progress", DemoRun{3, true}},
        {{"007"}, "", DemoRun{7, false}},
        {{"2147483"}, "", DemoRun{2147483, false}},
        // Not a number of seconds, or not the demo's word.
        {{"-5"}, "above", std::nullopt},
        {{"+5"}, "above", std::nullopt},
        {{" 5"}, "above", std::nullopt},
        {{"5s"}, "above", std::nullopt},
        {{"1.5"}, "above", std::nullopt},
        {{""}, "above", std::nullopt},
        {{"2147484"}, "", std::nullopt},
        {{"99999999999999999999"}, "", std::nullopt},
        {{"above"}, "", std::nullopt},
        {{"below"}, "above", std::nullopt},
        {{"ABOVE"}, "above", std::nullopt},
        {{"above", "5"}, "above", std::nullopt},
        {{"5", "above", "x"}, "above", std::nullopt},
        {{"5", "6"}, "", std::nullopt},
        {{"progress"}, "above", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += "'" + a + "' ";
        EXPECT_EQ(parseDemoCommandLine(c.args, c.word), c.run) << shown << "word " << c.word;
    }
}

TEST(DemoCommandLine, UsageNamesTheDemoAndItsWord) {
    EXPECT_EQ(demo::demoUsage("demo-lists", "above"), "usage: demo-lists [seconds] [above]");
    EXPECT_EQ(demo::demoUsage("demo-buttons", ""), "usage: demo-buttons [seconds]");
}

// Every demo refuses what is not its command line at once: usage on standard
// error, exit code 2 (a bound far above that catches a demo that runs on).
TEST(DemoCommandLine, EveryDemoRefusesWhatIsNotItsCommandLine) {
    const struct {
        const char* path;
        const char* name;
        const char* word;
    } demos[] = {
        {DEMO_LISTS_BIN, "demo-lists", "above"},
        {DEMO_WINDOWS_BIN, "demo-windows", "progress"},
        {DEMO_BUTTONS_BIN, "demo-buttons", ""},
        {DEMO_BROWSE_BIN, "demo-browse", ""},
    };
    testutil::TempTree tmp;
    for (const auto& d : demos) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"-5"}, {"soon"}, {"1", "2", "3"}}) {
            SCOPED_TRACE(std::string(d.name) + " " + args.front());
            testutil::ChildProcess child;
            child.argv = {d.path};
            child.argv.insert(child.argv.end(), args.begin(), args.end());
            child.err = tmp / "err.txt";
            child.out = tmp / "out.txt";
            child.limit = std::chrono::seconds(60);
            EXPECT_EQ(child.run(), 2);
            std::ifstream in(child.err);
            const std::string err{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(err, demo::demoUsage(d.name, d.word) + "\n");
        }
    }
}

} // namespace
