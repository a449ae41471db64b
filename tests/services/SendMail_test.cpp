// Mail sending through the whole path: the MAPI structures packed here, the
// stand-in, and a script standing in for the mail command. Attachments in
// every accepted form, the dialog flag, the pause before the send.

#include "services/SendMail.h"

#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "tests/support/Installers.h"
#include "tests/support/MailScriptFake.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace services;

namespace {

using Args = std::vector<std::string>;

class SendMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        root = files.path().toStdString();
        drives.emplace("C=/;M=" + root);
        std::ofstream(root + "/a.txt") << "A";
        std::ofstream(root + "/b.txt") << "B";
    }

    bool send(const rt::Value& attachments, bool dialog = true) {
        mailer.forget();
        pauses.clear();
        return SENDMAIL(0, "Caff\xC3\xA8 pronto", "Testo", "Mario", "mario@example.it",
                        "Nicol\xC3\xB2", "nico@example.it", attachments, dialog);
    }
    // The --attach arguments the client got, in order.
    Args attached() const {
        Args out;
        auto args = mailer.args();
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--attach")
                out.push_back(args[i + 1]);
        return out;
    }

    testutil::MailScriptFake mailer;
    QTemporaryDir files;
    std::string root;
    std::vector<double> pauses;
    bool ranBeforePause = false;
    std::optional<testutil::DriveMapScope> drives;
    testutil::SleeperScope sleeper{[this](double h) {
        pauses.push_back(h);
        ranBeforePause = ranBeforePause || mailer.ran();
    }};
};

TEST_F(SendMailTest, AttachmentsInEveryForm) {
    struct Case {
        const char* what;
        rt::Value files;
        Args attached;
    } cases[] = {
        {"nothing", rt::Value(), {}},
        {"empty text", rt::Value(""), {}},
        {"empty array", rt::Value(rt::Array{}), {}},
        {"one text", rt::Value("M:\\a.txt"), {root + "/a.txt"}},
        {"two in order",
         rt::Value(rt::Array{"M:\\b.txt", "M:\\a.txt"}),
         {root + "/b.txt", root + "/a.txt"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(send(c.files)) << c.what;
        EXPECT_EQ(attached(), c.attached) << c.what;
        EXPECT_EQ(pauses, std::vector<double>{400}) << c.what;
    }
    EXPECT_FALSE(ranBeforePause);
}

TEST_F(SendMailTest, DialogFlagChoosesComposeOrSend) {
    ASSERT_TRUE(send(rt::Value(), true));
    EXPECT_EQ(mailer.args(), (Args{"--utf8", "--subject", "Caff\xC3\xA8 pronto", "--body", "Testo",
                                   "nico@example.it"}));

    ASSERT_TRUE(send(rt::Value("M:\\a.txt"), false));
    EXPECT_EQ(mailer.args(), (Args{"-t", "-i"}));
    std::string message = mailer.input();
    EXPECT_NE(message.find("From: \"Mario\" <mario@example.it>\n"), std::string::npos);
    EXPECT_NE(message.find("To: =?UTF-8?B?Tmljb2zDsg==?= <nico@example.it>\n"), std::string::npos);
    EXPECT_NE(message.find("Subject: =?UTF-8?B?Q2FmZsOoIHByb250bw==?=\n"), std::string::npos);
    EXPECT_NE(message.find("filename=\"a.txt\""), std::string::npos);
}

TEST_F(SendMailTest, FailuresGiveFalse) {
    // An attachment that cannot be read: nothing is handed over.
    EXPECT_FALSE(send(rt::Value(rt::Array{"M:\\a.txt", "M:\\missing.txt"})));
    EXPECT_FALSE(mailer.ran());
    EXPECT_FALSE(send(rt::Value(rt::Array{"M:\\a.txt", 5})));
    EXPECT_FALSE(mailer.ran());
    // The client refuses or is cancelled.
    mailer.exitWith(1);
    EXPECT_FALSE(send(rt::Value()));
    EXPECT_TRUE(mailer.ran());
    // No client at all.
    setenv("VAULT_MAIL_COMMAND", "/nonexistent/mail-client", 1);
    EXPECT_FALSE(send(rt::Value()));
    EXPECT_EQ(pauses, std::vector<double>{400});
}

} // namespace
