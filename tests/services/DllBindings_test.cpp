// The bindings: by-reference texts written in place and never beyond their
// length, packed blocks that are not the expected structure refused, and the
// stand-ins reached with the entries' arguments.

#include "services/DllBindings.h"

#include "runtime/platform/MailSend.h"
#include "runtime/platform/ShellRecording.h"
#include "runtime/platform/SoundRecording.h"
#include "runtime/platform/StructLibrary.h"
#include "services/DateTimeServer.h"
#include "tests/support/Installers.h"
#include "tests/support/TimeServerFake.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace services;

namespace {

TEST(DllBindings, RegistryQueryWritesInPlaceWithinTheBuffer) {
    QTemporaryDir dir;
    std::string file = dir.path().toStdString() + "/registry.reg";
    std::ofstream(file) << "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Test]\n"
                           "\"Name\"=\"abcdef\"\n";
    std::string old = std::getenv("VAULT_REGISTRY") ? std::getenv("VAULT_REGISTRY") : "";
    setenv("VAULT_REGISTRY", file.c_str(), 1);

    std::uint32_t key = 0;
    ASSERT_EQ(REGOPENKEYEXA(0x80000001u, "Software\\Test", 0, 1, key), 0);
    ASSERT_NE(key, 0u);

    struct Case {
        std::string buffer;
        std::uint32_t size;
        long result;
        std::string after;
        std::uint32_t sizeAfter;
    } cases[] = {
        {"", 0, 0, "", 7},                                    // the size only
        {"xxxxxxxxx", 0, 0, "xxxxxxxxx", 7},                  // size 0: the size only
        {"xxx", 10, 234, "xxx", 7},                           // too small: nothing written
        {"xxxxxxx", 7, 0, std::string("abcdef\0", 7), 7},     // exactly
        {"xxxxxxxxx", 9, 0, std::string("abcdef\0xx", 9), 7}, // longer: the rest stays
    };
    for (auto& c : cases) {
        std::uint32_t type = 99;
        std::uint32_t size = c.size;
        EXPECT_EQ(REGQUERYVALUEEXA(key, "Name", 0, type, c.buffer, size), c.result) << c.size;
        EXPECT_EQ(c.buffer, c.after) << c.size;
        EXPECT_EQ(size, c.sizeAfter) << c.size;
        EXPECT_EQ(type, 1u) << c.size;
    }
    std::uint32_t type = 0, size = 0;
    std::string none;
    EXPECT_EQ(REGQUERYVALUEEXA(key, "Missing", 0, type, none, size), 2);
    EXPECT_EQ(REGCLOSEKEY(key), 0);
    EXPECT_NE(REGCLOSEKEY(key), 0);
    std::uint32_t missing = 7;
    EXPECT_NE(REGOPENKEYEXA(0x80000001u, "Software\\Nope", 0, 1, missing), 0);
    EXPECT_EQ(missing, 0u);
    setenv("VAULT_REGISTRY", old.c_str(), 1);
}

TEST(DllBindings, SoundEntriesReachTheBackend) {
    testutil::SoundScope<rt::SoundRecording> fake;
    fake->devices = 0;
    EXPECT_EQ(WAVEOUTGETNUMDEVS(), 0u);
    EXPECT_NE(MESSAGEBEEP(48), 0);
    EXPECT_EQ(fake->beeps, std::vector<unsigned>{48});
}

TEST(DllBindings, ShellEntriesKeepTheCallersBufferLength) {
    testutil::ShellScope<rt::ShellRecording> fake;
    QTemporaryDir dir;
    fake->answer = rt::ShellChoice{true, "/usr/share", "share"};

    // A block that is not a BROWSEINFO never reaches the browser.
    EXPECT_EQ(SHBROWSEFORFOLDER(std::string(10, '\0')), 0u);
    EXPECT_TRUE(fake->requests.empty());

    rt::BaStructure info = rt::BaInit(8);
    for (int i = 0; i < 4; ++i)
        rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, rt::BaLong{0});
    rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, rt::BaLong{0});
    std::uintptr_t list = SHBROWSEFORFOLDER(rt::BaAccess(info));
    ASSERT_NE(list, 0u);
    ASSERT_EQ(fake->requests.size(), 1u);

    std::string shortPath(4, 'x');
    EXPECT_NE(SHGETPATHFROMIDLIST(list, shortPath), 0); // C: is "/" in the tests
    EXPECT_EQ(shortPath, "C:\\u");
    std::string path(260, 'x');
    EXPECT_NE(SHGETPATHFROMIDLIST(list, path), 0);
    EXPECT_EQ(path.size(), 260u);
    EXPECT_EQ(path.substr(0, path.find('\0')), "C:\\usr\\share");
    COTASKMEMFREE(list);
    EXPECT_EQ(SHGETPATHFROMIDLIST(list, path), 0);
}

TEST(DllBindings, MailRefusesABlockThatIsNoMessage) {
    std::string block(16, '\0');
    EXPECT_EQ(MAPISENDMAIL(0, 0, block, 0, 0), rt::MAPI_E_INVALID_MESSAGE);
}

TEST(DllBindings, TimeOfDayFromAServer) {
    testutil::SntpFakeServer server([](const std::string& request) {
        return testutil::SntpFakeServer::reply(request, 2009, 7, 13, 7, 5);
    });
    std::string old = std::getenv("VAULT_TIME_PORT") ? std::getenv("VAULT_TIME_PORT") : "";
    setenv("VAULT_TIME_PORT", std::to_string(server.port()).c_str(), 1);

    std::uintptr_t buffer = 0;
    ASSERT_EQ(NETREMOTETOD(CONVSTRUNICODE("\\\\127.0.0.1") + std::string(2, '\0'), buffer), 0u);
    ASSERT_NE(buffer, 0u);
    std::string block(48, '\0');
    RTLMOVEMEMORY(block, buffer, 48);
    EXPECT_EQ(NETAPIBUFFERFREE(buffer), 0u);
    EXPECT_EQ(static_cast<unsigned char>(block[8]), 7);   // hours
    EXPECT_EQ(static_cast<unsigned char>(block[12]), 5);  // minutes
    EXPECT_EQ(static_cast<unsigned char>(block[32]), 13); // day

    // A name that is no host gives no buffer.
    buffer = 1;
    EXPECT_NE(NETREMOTETOD(CONVSTRUNICODE("\\\\bad name"), buffer), 0u);
    EXPECT_EQ(buffer, 0u);
    setenv("VAULT_TIME_PORT", old.c_str(), 1);
}

} // namespace
