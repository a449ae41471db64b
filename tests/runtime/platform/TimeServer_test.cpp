// The time-of-day stand-in: SNTP answers are checked before use, a real
// exchange with a server on 127.0.0.1, and bounded waits for servers that do
// not answer.

#include "runtime/platform/TimeServer.h"
#include "tests/support/EnvScope.h"
#include "tests/support/TimeServerFake.h"

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using testutil::EnvScope;

std::string requestWithStamp(std::uint64_t stamp) {
    std::string r(48, '\0');
    r[0] = 0x23;
    for (std::size_t i = 0; i < 8; ++i)
        r[40 + i] = static_cast<char>((stamp >> (56 - 8 * i)) & 0xFF);
    return r;
}

TEST(TimeServer, AnswerIsReadOnlyWhenCompleteAndMatching) {
    EnvScope tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const std::uint64_t stamp = 0xE0000000'12345678ULL;
    std::string good =
        testutil::SntpFakeServer::reply(requestWithStamp(stamp), 2009, 7, 13, 7, 5, 9);

    auto tod = rt::timeOfDayFromSntp(good, stamp);
    ASSERT_TRUE(tod.has_value());
    EXPECT_EQ(tod->tod_hours, 7u);
    EXPECT_EQ(tod->tod_mins, 5u);
    EXPECT_EQ(tod->tod_secs, 9u);
    EXPECT_EQ(tod->tod_msecs, 250u);
    EXPECT_EQ(tod->tod_hunds, 25u);
    EXPECT_EQ(tod->tod_day, 13u);
    EXPECT_EQ(tod->tod_month, 7u);
    EXPECT_EQ(tod->tod_year, 2009u);
    EXPECT_EQ(tod->tod_weekday, 1u);    // a Monday
    EXPECT_EQ(tod->tod_timezone, -120); // central European summer time
    // Longer answers (extension fields) are complete too.
    EXPECT_TRUE(rt::timeOfDayFromSntp(good + std::string(20, '\0'), stamp).has_value());

    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"short", [](std::string& r) { r.resize(47); }},
        {"empty", [](std::string& r) { r.clear(); }},
        {"client mode", [](std::string& r) { r[0] = 0x23; }},
        {"broadcast mode", [](std::string& r) { r[0] = 0x25; }},
        {"version 0", [](std::string& r) { r[0] = 0x04; }},
        {"unsynchronised", [](std::string& r) { r[0] = static_cast<char>(0xE4); }},
        {"kiss of death", [](std::string& r) { r[1] = 0; }},
        {"stratum 16", [](std::string& r) { r[1] = 16; }},
        {"other request", [](std::string& r) { r[31] ^= 1; }},
        {"no transmit stamp", [](std::string& r) { r.replace(40, 8, std::string(8, '\0')); }},
    };
    for (const auto& c : cases) {
        std::string r = good;
        c.spoil(r);
        EXPECT_FALSE(rt::timeOfDayFromSntp(r, stamp).has_value()) << c.what;
    }
}

TEST(TimeServer, TimeZoneMemberFollowsTheLocalZone) {
    const std::int64_t winter = 1263380400; // 2010-01-13 11:00 UTC
    struct Case {
        const char* tz;
        std::int32_t minutesWest;
    } cases[] = {{"UTC0", 0}, {"CET-1", -60}, {"XXX5", 300}, {"IST-5:30", -330}};
    for (const auto& c : cases) {
        EnvScope tz("TZ", c.tz);
        EXPECT_EQ(rt::timeOfDayAt(winter, 0).tod_timezone, c.minutesWest) << c.tz;
    }
}

TEST(TimeServer, PortFromTheEnvironment) {
    struct Case {
        const char* text;
        unsigned short port;
    } cases[] = {{"", 123},     {"abc", 123}, {"0", 123},     {"65536", 123},
                 {"123x", 123}, {"-5", 123},  {"8123", 8123}, {"65535", 65535}};
    for (const auto& c : cases) {
        EnvScope port("VAULT_TIME_PORT", c.text);
        EXPECT_EQ(rt::timeServerPort(), c.port) << c.text;
    }
}

TEST(TimeServer, AsksAServerOverUdp) {
    EnvScope tz("TZ", "CET-1");
    testutil::SntpFakeServer server([](const std::string& request) {
        return testutil::SntpFakeServer::reply(request, 2009, 12, 31, 23, 30);
    });
    EnvScope port("VAULT_TIME_PORT", std::to_string(server.port()));

    std::uint8_t* buffer = nullptr;
    ASSERT_EQ(rt::NetRemoteTOD(u"\\\\127.0.0.1", &buffer), rt::NERR_Success);
    ASSERT_NE(buffer, nullptr);
    auto* tod = reinterpret_cast<rt::TIME_OF_DAY_INFO*>(buffer);
    EXPECT_EQ(tod->tod_hours, 23u);
    EXPECT_EQ(tod->tod_mins, 30u);
    EXPECT_EQ(tod->tod_day, 31u);
    EXPECT_EQ(tod->tod_month, 12u);
    EXPECT_EQ(tod->tod_year, 2009u);
    EXPECT_EQ(tod->tod_timezone, -60);
    EXPECT_EQ(rt::NetApiBufferFree(buffer), rt::NERR_Success);
    EXPECT_EQ(server.requests(), 1);
    // Freeing an unknown buffer or null is harmless.
    int local = 0;
    EXPECT_EQ(rt::NetApiBufferFree(&local), rt::NERR_Success);
    EXPECT_EQ(rt::NetApiBufferFree(nullptr), rt::NERR_Success);
}

TEST(TimeServer, WrongAnswersAreSkippedUntilTheDeadline) {
    std::atomic<int> calls = 0;
    testutil::SntpFakeServer server([&calls](const std::string&) {
        ++calls;
        return testutil::SntpFakeServer::reply(requestWithStamp(1), 2009, 1, 1, 0, 0);
    });
    server.repeatAnswers(20); // more wrong answers than the wait can take
    EnvScope port("VAULT_TIME_PORT", std::to_string(server.port()));
    // Every look at the clock moves it on by a quarter of the timeout.
    std::vector<std::chrono::steady_clock::time_point> looks;
    auto t = std::chrono::steady_clock::time_point{};
    std::uint8_t* buffer = nullptr;
    const auto status = [&] {
        testutil::TimeServerClockScope clock([&] {
            t += rt::kTimeServerTimeout / 4;
            looks.push_back(t);
            return t;
        });
        return rt::NetRemoteTOD(u"\\127.0.0.1", &buffer);
    }();
    EXPECT_EQ(status, rt::ERROR_SEM_TIMEOUT);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(calls, 1);
    // The deadline is taken once, then the clock is read before each wait
    // until the timeout has passed: three wrong answers skipped.
    ASSERT_EQ(looks.size(), 5u);
    EXPECT_EQ(looks.back() - looks.front(), rt::kTimeServerTimeout);
}

TEST(TimeServer, FailuresGiveNoBuffer) {
    EnvScope port("VAULT_TIME_PORT", std::to_string(testutil::unusedLoopbackPort()));
    struct Case {
        const char16_t* server;
        rt::NET_API_STATUS status;
    } cases[] = {
        {u"\\\\127.0.0.1", rt::RPC_S_SERVER_UNAVAILABLE}, // nobody listens there
        {u"\\\\127.0.0.1\\share", rt::ERROR_BAD_NETPATH}, {u"\\\\caf\u00e9", rt::ERROR_BAD_NETPATH},
        {u"\\\\bad\nname", rt::ERROR_BAD_NETPATH},        {u"\\\\", rt::ERROR_BAD_NETPATH},
    };
    for (const auto& c : cases) {
        std::uint8_t* buffer = reinterpret_cast<std::uint8_t*>(1);
        EXPECT_EQ(rt::NetRemoteTOD(c.server, &buffer), c.status);
        EXPECT_EQ(buffer, nullptr);
    }
    EXPECT_NE(rt::NetRemoteTOD(u"\\\\127.0.0.1", nullptr), rt::NERR_Success);

    // No server: this workstation's own clock.
    std::uint8_t* buffer = nullptr;
    ASSERT_EQ(rt::NetRemoteTOD(nullptr, &buffer), rt::NERR_Success);
    auto* tod = reinterpret_cast<rt::TIME_OF_DAY_INFO*>(buffer);
    EXPECT_NEAR(static_cast<double>(tod->tod_elapsedt), static_cast<double>(std::time(nullptr)), 5);
    rt::NetApiBufferFree(buffer);
}

} // namespace
