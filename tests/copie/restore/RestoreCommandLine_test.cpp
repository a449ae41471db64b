#include "copie/restore/RestoreCommandLine.h"

#include "tests/copie/restore/RestoreFixture.h"

#include <gtest/gtest.h>

namespace restore_test {
namespace {

using namespace vaultload;

const std::string kErrorA = "ATTENZIONE!|Non sono stati passati i parametri corretti al "
                            "programma di ripristino archivi.";
const std::string kErrorB = "ATTENZIONE!|Non esiste la cartella indicata come destinazione del "
                            "ripristino degli archivi.";
const std::string kErrorC = "ATTENZIONE!|Deve essere indicato il supporto dove sono state "
                            "effettuate le copie degli archivi.";

class RestoreCommandLineTest : public RestoreJobTest {
protected:
    void SetUp() override {
        RestoreJobTest::SetUp();
        fs::create_directories(root / "c" / "Ripristino");
        writeFile(root / "c" / "afile", "x");
    }
    void TearDown() override {
        rt::setParameters({});
        RestoreJobTest::TearDown();
    }
};

TEST_F(RestoreCommandLineTest, AcceptedLines) {
    struct Expected {
        std::string sourceFolder;
        std::string targetFolder;
        bool copy2Source;
    };
    struct Case {
        std::vector<std::string> params;
        Expected expected;
    };
    const Case cases[] = {
        {{"A:\\COPIE"}, {"A:\\COPIE\\", "", true}},
        {{"A:\\COPIE\\"}, {"A:\\COPIE\\", "", true}},
        {{"A:\\COPIE   "}, {"A:\\COPIE\\", "", true}},
        {{"A:"}, {"A:\\", "", true}},
        {{"A:\\COPIE", "C:\\Ripristino\\"}, {"A:\\COPIE\\", "c:\\ripristino\\", false}},
        {{"A:\\COPIE", "C:\\RIPRISTINO"}, {"A:\\COPIE\\", "c:\\ripristino\\", false}},
        {{"A:\\COPIE", "C:\\"}, {"A:\\COPIE\\", "c:\\", false}},
    };
    for (const Case& c : cases) {
        rt::setParameters(c.params);
        RecordingUi ui;
        const RestoreCommandLine line = restoreCommandLine(ui);
        EXPECT_EQ(line.sourceFolder, c.expected.sourceFolder) << c.params[0];
        EXPECT_EQ(line.targetFolder, c.expected.targetFolder) << c.params[0];
        EXPECT_EQ(line.copy2Source, c.expected.copy2Source) << c.params[0];
        EXPECT_TRUE(ui.boxes.empty()) << c.params[0];
    }
}

TEST_F(RestoreCommandLineTest, RefusedLinesEndWithTheirMessage) {
    struct Case {
        std::vector<std::string> params;
        std::string message;
    };
    const Case cases[] = {
        {{}, kErrorA},
        {{"A:\\COPIE", "C:\\Ripristino", "x"}, kErrorA},
        {{"COPIE"}, kErrorC},
        {{"\\COPIE"}, kErrorC},
        {{""}, kErrorC},
        {{"   A:\\COPIE"}, kErrorC},
        {{"A:\\COPIE", "C:\\manca"}, kErrorB},
        {{"A:\\COPIE", "C:\\afile"}, kErrorB},
        {{"COPIE", "C:\\manca\\"}, kErrorB}, // the target is checked first
    };
    for (const Case& c : cases) {
        rt::setParameters(c.params);
        RecordingUi ui;
        EXPECT_THROW(restoreCommandLine(ui), rt::ProgramExit);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].buttons, 0);
        EXPECT_EQ(ui.boxes[0].style, 16);
    }
}

} // namespace
} // namespace restore_test
