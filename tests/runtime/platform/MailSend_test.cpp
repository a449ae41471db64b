// The mail stand-in: the message composed from the MAPI structures, handed to
// a script standing in for the mail command with an argument vector, through
// a private file that is removed afterwards, with no line break from the
// input in any header.

#include "runtime/files/DriveMap.h"
#include "runtime/platform/MailComposer.h"
#include "runtime/platform/MailSend.h"
#include "tests/support/MailScriptFake.h"

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Header lines of a message (up to the first empty line), continuation lines
// joined to theirs.
std::vector<std::string> headerLines(const std::string& message) {
    std::vector<std::string> lines;
    std::istringstream in(message);
    std::string line;
    while (std::getline(in, line) && !line.empty()) {
        if ((line[0] == ' ' || line[0] == '\t') && !lines.empty())
            lines.back() += line;
        else
            lines.push_back(line);
    }
    return lines;
}

int countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& l : lines)
        n += l.rfind(prefix, 0) == 0;
    return n;
}

TEST(MailComposer, HeaderPiecesTable) {
    struct Case {
        const char* in;
        const char* out;
    } texts[] = {
        {"Prova", "Prova"},
        {"a\r\nBcc: x@y", "a  Bcc: x@y"},
        {"tab\there", "tab here"},
        {"Caff\xC3\xA8", "=?UTF-8?B?Q2FmZsOo?="},
        {"", ""},
    };
    for (const auto& c : texts)
        EXPECT_EQ(rt::mailHeaderText(c.in), c.out) << c.in;

    struct Addr {
        const char* address;
        bool usable;
    } addresses[] = {{"a@b.it", true},
                     {"", false},
                     {"a@b.it\r\nBcc: c@d", false},
                     {"a b@c", false},
                     {"<a@b>", false},
                     {"a@b,c@d", false},
                     {"-oQ/tmp@x", false},
                     {"\"q\"@x", false},
                     {"a;b@c", false},
                     {"first.last+tag@ex.com", true}};
    for (const auto& a : addresses)
        EXPECT_EQ(rt::mailAddressUsable(a.address), a.usable) << a.address;

    EXPECT_EQ(rt::mailMailbox({"", "a@b.it"}), "a@b.it");
    EXPECT_EQ(rt::mailMailbox({"Mario \"Bros\"\n", "a@b.it"}), "\"Mario \\\"Bros\\\" \" <a@b.it>");
    EXPECT_EQ(rt::mailMailbox({"Nicol\xC3\xB2", "n@b.it"}), "=?UTF-8?B?Tmljb2zDsg==?= <n@b.it>");

    EXPECT_EQ(rt::mailBase64(""), "");
    EXPECT_EQ(rt::mailBase64("f"), "Zg==\n");
    EXPECT_EQ(rt::mailBase64("fo"), "Zm8=\n");
    EXPECT_EQ(rt::mailBase64("foobar"), "Zm9vYmFy\n");
    std::string long64 = rt::mailBase64(std::string(60, 'x'));
    EXPECT_EQ(long64.find('\n'), 76u); // lines of 76 characters
}

class MailSendTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        root = files.path().toStdString();
        drives.emplace("C=/;M=" + root);
        std::ofstream(root + "/report.txt") << "hello";
        std::ofstream(root + "/data.bin", std::ios::binary) << std::string("\0\x01\xFF", 3);
    }

    // A message over the members below; build() refreshes the pointers.
    rt::MapiMessage& build() {
        fromDesc = {0, rt::MAPI_ORIG, fromName.data(), fromAddress.data(), 0, nullptr};
        recips.clear();
        for (auto& [cls, name, address] : to)
            recips.push_back({0, cls, name.data(), address.data(), 0, nullptr});
        fileDescs.clear();
        for (auto& p : paths)
            fileDescs.push_back({0, 0, 0xFFFFFFFFu, p.data(), nullptr, nullptr});
        msg = {};
        msg.lpszSubject = subject.data();
        msg.lpszNoteText = text.data();
        msg.lpOriginator = &fromDesc;
        msg.nRecipCount = static_cast<rt::ULONG>(recips.size());
        msg.lpRecips = recips.data();
        msg.nFileCount = static_cast<rt::ULONG>(fileDescs.size());
        msg.lpFiles = fileDescs.data();
        return msg;
    }
    rt::ULONG send(rt::ULONG flags) { return rt::MAPISendMail(0, 0, &build(), flags, 0); }

    testutil::MailScriptFake mailer;
    QTemporaryDir files;
    std::string root;
    std::optional<testutil::DriveMapScope> drives;
    std::string subject = "Prova";
    std::string text = "Riga uno\r\nRiga due";
    std::string fromName = "Mario Rossi", fromAddress = "mario@example.it";
    std::vector<std::tuple<rt::ULONG, std::string, std::string>> to{
        {rt::MAPI_TO, "Anna", "anna@example.it"}};
    std::vector<std::string> paths;
    rt::MapiRecipDesc fromDesc{};
    std::vector<rt::MapiRecipDesc> recips;
    std::vector<rt::MapiFileDesc> fileDescs;
    rt::MapiMessage msg{};
};

TEST_F(MailSendTest, SendsThroughAPrivateFileThatIsRemovedAfterwards) {
    subject = "Prova\r\nBcc: spy@evil.example";
    fromName = "Mario\nX-Injected: 1";
    ASSERT_EQ(send(0), rt::SUCCESS_SUCCESS);
    EXPECT_EQ(mailer.args(), (std::vector<std::string>{"-t", "-i"}));
    EXPECT_EQ(mailer.inputMode(), "600");
    EXPECT_FALSE(mailer.inputPath().empty());
    EXPECT_FALSE(std::filesystem::exists(mailer.inputPath()));

    std::string message = mailer.input();
    auto headers = headerLines(message);
    EXPECT_EQ(countStarting(headers, "Subject: "), 1);
    EXPECT_EQ(countStarting(headers, "Bcc:"), 0);
    EXPECT_EQ(countStarting(headers, "X-Injected"), 0);
    EXPECT_EQ(countStarting(headers, "To: Anna <anna@example.it>"), 0); // the name is quoted
    EXPECT_EQ(countStarting(headers, "To: \"Anna\" <anna@example.it>"), 1);
    EXPECT_EQ(countStarting(headers, "From: \"Mario X-Injected: 1\" <mario@example.it>"), 1);
    EXPECT_NE(message.find("\n\nRiga uno\nRiga due\n"), std::string::npos);
}

TEST_F(MailSendTest, AttachmentsGoInOrderAndMustBeReadable) {
    paths = {"M:\\report.txt", "m:/DATA.BIN"};
    ASSERT_EQ(send(0), rt::SUCCESS_SUCCESS);
    std::string message = mailer.input();
    auto first = message.find("filename=\"report.txt\"\n\naGVsbG8=\n");
    auto second = message.find("filename=\"data.bin\"\n\nAAH/\n");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(message.find("Content-Type: multipart/mixed"), std::string::npos);

    struct Case {
        std::string path;
        rt::ULONG code;
    } cases[] = {{"M:\\missing.txt", rt::MAPI_E_ATTACHMENT_NOT_FOUND},
                 {"M:\\", rt::MAPI_E_ATTACHMENT_NOT_FOUND},
                 {"", rt::MAPI_E_ATTACHMENT_NOT_FOUND},
                 {"Q:\\x.txt", rt::MAPI_E_ATTACHMENT_NOT_FOUND}};
    for (const auto& c : cases) {
        mailer.forget();
        paths = {"M:\\report.txt", c.path};
        EXPECT_EQ(send(0), c.code) << c.path;
        EXPECT_EQ(send(rt::MAPI_DIALOG), c.code) << c.path;
        EXPECT_FALSE(mailer.ran()) << c.path;
    }
}

TEST_F(MailSendTest, DialogHandsTheFieldsAsArguments) {
    subject = "Caff\xC3\xA8\r\nCc: x@y";
    paths = {"M:\\report.txt"};
    ASSERT_EQ(send(rt::MAPI_DIALOG), rt::SUCCESS_SUCCESS);
    EXPECT_EQ(mailer.args(),
              (std::vector<std::string>{"--utf8", "--subject", "Caff\xC3\xA8  Cc: x@y", "--body",
                                        "Riga uno\r\nRiga due", "--attach", root + "/report.txt",
                                        "anna@example.it"}));
    // The operator may fill in the recipient.
    to = {{rt::MAPI_TO, "", ""}};
    paths.clear();
    mailer.forget();
    ASSERT_EQ(send(rt::MAPI_DIALOG), rt::SUCCESS_SUCCESS);
    EXPECT_EQ(mailer.args().size(), 5u);
}

TEST_F(MailSendTest, RefusedAndFailedSends) {
    struct Case {
        const char* what;
        std::function<void(MailSendTest&)> setup;
        rt::ULONG flags;
        rt::ULONG code;
        bool runs;
    } cases[] = {
        {"address with a line break",
         [](MailSendTest& t) { std::get<2>(t.to[0]) = "a@b.it\r\nBcc: c@d.it"; }, 0,
         rt::MAPI_E_INVALID_RECIPS, false},
        {"address like an option", [](MailSendTest& t) { std::get<2>(t.to[0]) = "-oX@y"; },
         rt::MAPI_DIALOG, rt::MAPI_E_INVALID_RECIPS, false},
        {"sender address with a blank", [](MailSendTest& t) { t.fromAddress = "a b@c"; }, 0,
         rt::MAPI_E_INVALID_RECIPS, false},
        {"no recipient without dialog", [](MailSendTest& t) { t.to.clear(); }, 0,
         rt::MAPI_E_INVALID_RECIPS, false},
        {"unknown recipient class", [](MailSendTest& t) { std::get<0>(t.to[0]) = 9; }, 0,
         rt::MAPI_E_BAD_RECIPTYPE, false},
        {"the mail program fails", [](MailSendTest& t) { t.mailer.exitWith(3); }, 0,
         rt::MAPI_E_FAILURE, true},
        {"no mail program",
         [](MailSendTest&) { setenv("VAULT_MAIL_COMMAND", "/nonexistent/mailer", 1); }, 0,
         rt::MAPI_E_FAILURE, false},
    };
    for (const auto& c : cases) {
        to = {{rt::MAPI_TO, "Anna", "anna@example.it"}};
        fromAddress = "mario@example.it";
        mailer.forget();
        c.setup(*this);
        EXPECT_EQ(send(c.flags), c.code) << c.what;
        EXPECT_EQ(mailer.ran(), c.runs) << c.what;
    }
    EXPECT_EQ(rt::MAPISendMail(0, 0, nullptr, 0, 0), rt::MAPI_E_INVALID_MESSAGE);
}

TEST(MailCommand, DefaultsAndReplacement) {
    testutil::MailScriptFake mailer; // saves and restores the variable
    unsetenv("VAULT_MAIL_COMMAND");
    EXPECT_EQ(rt::mailCommandWords(true), std::vector<std::string>{"xdg-email"});
    EXPECT_EQ(rt::mailCommandWords(false), std::vector<std::string>{"/usr/sbin/sendmail"});
    setenv("VAULT_MAIL_COMMAND", "  ", 1);
    EXPECT_EQ(rt::mailCommandWords(false), std::vector<std::string>{"/usr/sbin/sendmail"});
    setenv("VAULT_MAIL_COMMAND", "\"/opt/my mailer\" --profile 'a b'; rm", 1);
    EXPECT_EQ(rt::mailCommandWords(true),
              (std::vector<std::string>{"/opt/my mailer", "--profile", "a b;", "rm"}));
}

} // namespace
