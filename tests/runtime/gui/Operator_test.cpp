// The scripted operator: answers file, transcript, drive re-maps, the
// unanswered box, and the check that someone can answer at all.

#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxErrorPresenter.h"
#include "runtime/gui/Operator.h"
#include "runtime/gui/OperatorScript.h"
#include "runtime/gui/OperatorTranscript.h"
#include "tests/support/Installers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// ---- the answers file -------------------------------------------------------

TEST(OperatorScript, ParsesAnswersSkippingBlankAndCommentLines) {
    const auto answers = rt::parseOperatorScript("\xEF\xBB\xBF# volume 1\n"
                                                 "yes\n"
                                                 "\n"
                                                 "   \t\n"
                                                 "  NO  \r\n"
                                                 "   # indented comment\n"
                                                 "ok then A=/tmp/t/vol2,capacity=1457664\n"
                                                 "Retry THEN b: = /x \n"
                                                 "cancel");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].code, rt::IDYES);
    EXPECT_EQ(answers[0].line, 2);
    EXPECT_EQ(answers[1].code, rt::IDNO);
    EXPECT_EQ(answers[1].line, 5);
    EXPECT_EQ(answers[2].code, rt::IDOK);
    EXPECT_EQ(answers[2].driveEntry, "A=/tmp/t/vol2,capacity=1457664");
    EXPECT_EQ(answers[3].code, rt::IDRETRY);
    EXPECT_EQ(answers[3].driveEntry, "b: = /x");
    // The last line counts without a line end.
    EXPECT_EQ(answers[4].code, rt::IDCANCEL);
    EXPECT_EQ(answers[4].line, 9);
}

TEST(OperatorScript, LinesThatAreNoAnswerAreKeptAsUnknown) {
    // Unknown lines stay in the sequence (so later answers keep their boxes)
    // with code 0, which the box treats as an answer that does not fit.
    const std::vector<std::string> lines = {"yess", "yes please", "yes then",
                                            "y",    "6",          "ok # fine"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const auto answers = rt::parseOperatorScript(line);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, 0);
        EXPECT_TRUE(answers[0].driveEntry.empty());
    }
}

TEST(OperatorScript, AnswerWordsAndCodes) {
    const std::vector<std::pair<std::string, int>> words = {
        {"ok", 1}, {"cancel", 2}, {"abort", 3}, {"retry", 4}, {"ignore", 5}, {"yes", 6}, {"no", 7}};
    for (const auto& [word, code] : words) {
        EXPECT_EQ(rt::answerCode(word), code);
        EXPECT_EQ(rt::answerWord(code), word);
    }
    EXPECT_EQ(rt::answerCode("YES"), rt::IDYES);
    EXPECT_EQ(rt::answerCode(""), 0);
    EXPECT_EQ(rt::answerWord(0), "");
    EXPECT_EQ(rt::answerWord(8), "");
}

// ---- the transcript line ----------------------------------------------------

TEST(OperatorTranscript, JsonQuoting) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"riga 1\nriga 2\r\t", "\"riga 1\\nriga 2\\r\\t\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\xC3\xA8 perch\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE", // è perché € 💾 stay as they are
         "\"\xC3\xA8 perch\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE\""},
        {"\xE8 latin-1", "\"\xEF\xBF\xBD latin-1\""},                 // a lone byte
        {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},         // a cut-off sequence
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // an over-long "/"
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}, // a surrogate
        {"del\x7f", "\"del\x7f\""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(rt::jsonQuote(in), out);
    }
}

TEST(OperatorTranscript, LineHoldsTheFieldsInTheirOrder) {
    rt::BoxRecord r;
    r.title = "Avviso";
    r.text = "ATTENZIONE!\n\"A:\\\" pieno";
    r.buttons = 4;
    r.style = 64;
    r.defaultButton = 256;
    r.answer = 6;
    EXPECT_EQ(rt::transcriptLine(r), R"({"title":"Avviso","text":"ATTENZIONE!\n\"A:\\\" pieno",)"
                                     R"("buttons":4,"style":64,"default":256,"answer":6})");
    r.answer = 7;
    r.unanswered = true;
    EXPECT_EQ(rt::transcriptLine(r), R"({"title":"Avviso","text":"ATTENZIONE!\n\"A:\\\" pieno",)"
                                     R"("buttons":4,"style":64,"default":256,"answer":7,)"
                                     R"("unanswered":true})");
}

// ---- boxes answered by the script --------------------------------------------

class ScriptedBox : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        script_ = dir_.filePath("answers.txt").toStdString();
        transcript_ = dir_.filePath("boxes.jsonl").toStdString();
        setenv("VAULT_TRANSCRIPT", transcript_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VAULT_OPERATOR");
        unsetenv("VAULT_TRANSCRIPT");
        rt::Operator::instance().reload();
    }
    void script(const std::string& text) {
        writeFile(script_, text);
        setenv("VAULT_OPERATOR", script_.c_str(), 1);
        rt::Operator::instance().reload();
    }
    std::vector<std::string> transcript() const { return readLines(transcript_); }

    QTemporaryDir dir_;
    std::string script_;
    std::string transcript_;
};

TEST_F(ScriptedBox, AnswersInOrderAndWritesOneLineEach) {
    script("yes\n# the second box\nno\n");
    EXPECT_EQ(rt::ConfirmBox(nullptr, "Sovrascrivo?\r\rIl volume contiene dati.",
                             "Avviso di Vessimo per Windows", rt::MB_YESNO, rt::MB_ICONINFORMATION,
                             0),
              rt::IDYES);
    EXPECT_EQ(rt::ConfirmBox(nullptr, "Riprovo?", "", rt::MB_YESNO, rt::MB_ICONERROR, 0), rt::IDNO);
    EXPECT_EQ(rt::Operator::instance().answersLeft(), 0u);
    EXPECT_EQ(
        transcript(),
        (std::vector<std::string>{
            R"({"title":"Avviso di Vessimo per Windows","text":"Sovrascrivo?\n\nIl volume )"
            R"(contiene dati.","buttons":4,"style":64,"default":0,"answer":6})",
            R"({"title":"","text":"Riprovo?","buttons":4,"style":16,"default":0,"answer":7})"}));
}

TEST_F(ScriptedBox, BoxWithoutAnswerGetsItsEscapeAnswerAndIsMarked) {
    script("ok\n");
    EXPECT_EQ(rt::ConfirmBox(nullptr, "Inserire il disco n. 1", "T", rt::MB_OK, 64, 0), rt::IDOK);
    for (int buttons : {rt::MB_OK, rt::MB_OKCANCEL, rt::MB_ABORTRETRYIGNORE, rt::MB_YESNOCANCEL,
                        rt::MB_YESNO, rt::MB_RETRYCANCEL}) {
        SCOPED_TRACE(buttons);
        EXPECT_EQ(rt::ConfirmBox(nullptr, "x", "T", buttons, 16, 0), rt::escapeAnswer(buttons));
    }
    const auto lines = transcript();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].find("unanswered"), std::string::npos);
    EXPECT_EQ(lines[5], R"({"title":"T","text":"x","buttons":4,"style":16,"default":0,)"
                        R"("answer":7,"unanswered":true})");
}

TEST_F(ScriptedBox, AnswerThatDoesNotFitTheButtonsGetsTheEscapeAnswer) {
    // "yes" to an OK/Cancel box, a typo, then a fitting answer: the unfit
    // lines still use up their boxes.
    script("yes\nyse\nretry\n");
    EXPECT_EQ(rt::ConfirmBox(nullptr, "a", "T", rt::MB_OKCANCEL, 0, 0), rt::IDCANCEL);
    EXPECT_EQ(rt::ConfirmBox(nullptr, "b", "T", rt::MB_YESNO, 0, 0), rt::IDNO);
    EXPECT_EQ(rt::ConfirmBox(nullptr, "c", "T", rt::MB_RETRYCANCEL, 0, 0), rt::IDRETRY);
    const auto lines = transcript();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("answer":2,"unfit":"yes")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("answer":7,"unfit":"yse")"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].find("unfit"), std::string::npos) << lines[2];
}

TEST_F(ScriptedBox, DriveIsRemappedBeforeTheAnswer) {
    const std::string vol1 = dir_.filePath("vol1").toStdString();
    const std::string vol2 = dir_.filePath("vol2").toStdString();
    QDir().mkpath(QString::fromStdString(vol1));
    QDir().mkpath(QString::fromStdString(vol2));
    testutil::DriveMapScope drives("A=" + vol1 + ",capacity=1457664;C=/");
    script("ok then A=" + vol2 + ",capacity=1457664,cluster=1024\n");

    EXPECT_EQ(rt::ConfirmBox(nullptr, "Inserire il disco n. 2", "T", rt::MB_OK, 64, 0), rt::IDOK);
    const auto a = rt::DriveMap::instance().drive('A');
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->root.string(), vol2);
    EXPECT_EQ(a->cluster, 1024u);
    EXPECT_TRUE(rt::DriveMap::instance().drive('C').has_value()); // other drives untouched
    const auto lines = transcript();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("answer":1,"remap":"A=)" + vol2), std::string::npos) << lines[0];
}

TEST_F(ScriptedBox, NoRemapWhenTheAnswerDoesNotFitOrTheEntryIsBad) {
    const std::string vol1 = dir_.filePath("vol1").toStdString();
    testutil::DriveMapScope drives("A=" + vol1 + ";C=/");
    // An unfit answer re-maps nothing; a malformed entry turns a "yes" into
    // the Escape answer, so the job never goes on with the old volume.
    script("retry then A=/elsewhere\nyes then A=relative/folder\n");
    EXPECT_EQ(rt::ConfirmBox(nullptr, "a", "T", rt::MB_YESNO, 0, 0), rt::IDNO);
    EXPECT_EQ(rt::ConfirmBox(nullptr, "b", "T", rt::MB_YESNO, 0, 0), rt::IDNO);
    EXPECT_EQ(rt::DriveMap::instance().drive('A')->root.string(), vol1);
    const auto lines = transcript();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("unfit":"retry")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("answer":7,"remapFailed":"A=relative/folder")"), std::string::npos)
        << lines[1];
}

// A re-map is whole or nothing: an entry list with one bad entry among good
// ones changes no drive, and the box gets its Escape answer.
TEST_F(ScriptedBox, ARemapWithOneBadEntryChangesNoDrive) {
    const std::string vol1 = dir_.filePath("vol1").toStdString();
    const std::string two = dir_.filePath("two").toStdString();
    const std::string entries[] = {
        "A=" + two + ";B",                    // an entry without a folder
        "A=" + two + ";B=relative",           // a folder that is not absolute
        "B=" + two + ";A=" + two + ",size=1", // an unknown option
        "A=" + two + ",capacity=4096;9=" + two,
        "A=" + two + ";A=" + two, // one letter named twice
    };
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        testutil::DriveMapScope drives("A=" + vol1 + ",capacity=2048,cluster=1024;C=/");
        std::remove(transcript_.c_str());
        script("yes then " + entry + "\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(rt::ConfirmBox(nullptr, "b", "T", rt::MB_YESNO, 0, 0), rt::IDNO);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("the box gets its Escape answer"), std::string::npos) << errors;
        const auto a = rt::DriveMap::instance().drive('A');
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->root.string(), vol1);
        EXPECT_EQ(a->capacity, 2048u);
        EXPECT_EQ(a->cluster, 1024u);
        EXPECT_FALSE(rt::DriveMap::instance().drive('B').has_value());
        const auto lines = transcript();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(R"("answer":7,"remapFailed":)"), std::string::npos) << lines[0];
    }
}

TEST_F(ScriptedBox, UnreadableScriptAnswersEveryBoxWithEscape) {
    setenv("VAULT_OPERATOR", dir_.filePath("missing.txt").toUtf8().constData(), 1);
    rt::Operator::instance().reload();
    EXPECT_TRUE(rt::Operator::instance().scripted());
    EXPECT_EQ(rt::ConfirmBox(nullptr, "x", "T", rt::MB_YESNO, 0, 0), rt::IDNO);
    ASSERT_EQ(transcript().size(), 1u);
    EXPECT_NE(transcript()[0].find(R"("unanswered":true)"), std::string::npos);
}

TEST_F(ScriptedBox, WithoutScriptOnTheOffscreenPlatformNothingWaits) {
    // The tests run on the offscreen platform: nobody could click, so the box
    // answers at once with its Escape answer.
    unsetenv("VAULT_OPERATOR");
    rt::Operator::instance().reload();
    EXPECT_FALSE(rt::displayAvailable());
    EXPECT_EQ(rt::ConfirmBox(nullptr, "x", "T", rt::MB_YESNOCANCEL, 0, 0), rt::IDCANCEL);
    ASSERT_EQ(transcript().size(), 1u);
    EXPECT_NE(transcript()[0].find(R"("answer":2,"unanswered":true)"), std::string::npos);
}

TEST_F(ScriptedBox, TranscriptThatCannotBeWrittenDoesNotStopTheBox) {
    setenv("VAULT_TRANSCRIPT", dir_.filePath("no/such/folder/boxes.jsonl").toUtf8().constData(), 1);
    script("yes\n");
    EXPECT_EQ(rt::ConfirmBox(nullptr, "x", "T", rt::MB_YESNO, 0, 0), rt::IDYES);
}

TEST_F(ScriptedBox, DefaultErrorHandlerShowsTheErrorInAnOwnerlessBox) {
    script("ok\n");
    rt::installMessageBoxErrorPresenter();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir_.path()); // the handler writes its log here
    rt::RuntimeError error(rt::EG_OPEN, "Open error", 2, "FOPEN", "A:\\CTRLDATI\\FCTRL001.REC");
    int code = -1;
    try {
        rt::defaultErrorHandler(error);
    } catch (const rt::ProgramExit& e) {
        code = e.code;
    }
    QDir::setCurrent(previous);
    rt::setErrorPresenter({});
    EXPECT_EQ(code, 1);
    const auto lines = transcript();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(R"({"title":"Runtime error","text":"Open error\nOperation: )"
                                    R"(FOPEN\nFile: A:\\CTRLDATI\\FCTRL001.REC\nGeneral code: )"
                                    R"(21\nOS code: 2","buttons":0,"style":16,"default":0,)"
                                    R"("answer":1})"));
}

// ---- is there an operator at all? ---------------------------------------------
// (Whether a person or only a script can answer where the program runs is the
// platform's choice: PlatformChoice_test.cpp.)

// The answer is decided before any application object exists, so each case
// runs in a freshly started copy of this program, not in a fork of a process
// whose earlier tests already made one.
class OperatorAvailability : public testing::Test {
protected:
    void SetUp() override {
        savedStyle_ = GTEST_FLAG_GET(death_test_style);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, savedStyle_); }

    QTemporaryDir dir_;
    std::string savedStyle_;
};

TEST_F(OperatorAvailability, UnreadableScriptCountsAsNoOperator) {
    const std::string missing = dir_.filePath("missing.txt").toStdString();
    EXPECT_EXIT(
        {
            setenv("DISPLAY", ":0", 1);
            setenv("VAULT_OPERATOR", missing.c_str(), 1);
            rt::ensureOperatorAvailable();
            std::exit(0);
        },
        testing::ExitedWithCode(2), "cannot read the answers file");
}

} // namespace
