// The server's date and time: a real SNTP exchange with a server on
// 127.0.0.1, the time-zone offset applied in minutes across midnight, the
// server name taken from the path, and the workstation's clock whenever the
// server gives no usable answer.

#include "services/DateTimeServer.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Process.h"
#include "tests/support/EnvScope.h"
#include "tests/support/Installers.h"
#include "tests/support/TimeServerFake.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

using testutil::EnvScope;

struct Moment {
    int year, month, day, hour, minute;
};

TEST(ConvStrUnicode, WidensEveryByte) {
    EXPECT_EQ(CONVSTRUNICODE("AB"), std::string("A\0B\0", 4));
    EXPECT_EQ(CONVSTRUNICODE(""), "");
    EXPECT_EQ(CONVSTRUNICODE(std::string("\\\xE9", 2)), std::string("\\\0\xE9\0", 4));
}

class DateTimeServerTest : public ::testing::Test {
protected:
    // The workstation's clock, for the fallbacks: 14:07:59 on 2 March 2011.
    testutil::ClockScope clock{[] { return 14 * 3600 + 7 * 60 + 59.0; }};
    testutil::DateScope dates{[] { return rt::Date::fromYmd(2011, 3, 2); }};

    // Asks a server answering `utc` from a workstation in time zone `tz`.
    std::pair<std::string, rt::Date> ask(const std::string& tz, Moment utc,
                                         const std::string& unc = "\\\\127.0.0.1\\Dati\\Ditta") {
        EnvScope zone("TZ", tz);
        testutil::SntpFakeServer server([utc](const std::string& request) {
            return testutil::SntpFakeServer::reply(request, utc.year, utc.month, utc.day, utc.hour,
                                                   utc.minute);
        });
        EnvScope port("VAULT_TIME_PORT", std::to_string(server.port()));
        std::string time = "unset";
        rt::Date date;
        RETRIEVE_DATETIMESERVER(time, date, unc);
        requests = server.requests();
        return {time, date};
    }

    int requests = 0;
};

TEST_F(DateTimeServerTest, ServerTimeInLocalTimeTable) {
    struct Case {
        const char* tz;
        Moment utc;
        const char* time;
        rt::Date date;
    } cases[] = {
        // One hour east of Greenwich (offset -60) and one hour west (offset 60).
        {"CET-1", {2009, 7, 13, 7, 5}, "08.05", rt::Date::fromYmd(2009, 7, 13)},
        {"XXX1", {2009, 7, 13, 9, 30}, "08.30", rt::Date::fromYmd(2009, 7, 13)},
        // Across midnight the date moves, also over a month and a year.
        {"CET-1", {2009, 12, 31, 23, 30}, "00.30", rt::Date::fromYmd(2010, 1, 1)},
        {"XXX1", {2010, 3, 1, 0, 15}, "23.15", rt::Date::fromYmd(2010, 2, 28)},
        // A zone of hours and minutes.
        {"IST-5:30", {2009, 7, 13, 20, 45}, "02.15", rt::Date::fromYmd(2009, 7, 14)},
        // Offset -1 means "no zone known": no correction.
        {"XXX-0:01", {2009, 7, 13, 10, 0}, "10.00", rt::Date::fromYmd(2009, 7, 13)},
        {"UTC0", {2024, 2, 29, 12, 0}, "12.00", rt::Date::fromYmd(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        auto [time, date] = ask(c.tz, c.utc);
        EXPECT_EQ(time, c.time) << c.tz << " " << c.utc.hour;
        EXPECT_EQ(date, c.date) << c.tz << " " << c.utc.hour;
        EXPECT_EQ(requests, 1) << c.tz;
    }
}

TEST_F(DateTimeServerTest, DateDoesNotDependOnTheDateFormat) {
    for (const char* format : {"mm/dd/yy", "dd/mm/yyyy", "yyyy.mm.dd"}) {
        rt::setDateFormat(format);
        auto [time, date] = ask("UTC0", {2009, 7, 13, 8, 0});
        EXPECT_EQ(date, rt::Date::fromYmd(2009, 7, 13)) << format;
    }
}

TEST_F(DateTimeServerTest, ServerNameFromThePath) {
    // With or without a share, the whole server name is used.
    for (const char* unc : {"\\\\127.0.0.1\\Dati\\Ditta", "\\\\127.0.0.1\\", "\\\\127.0.0.1"}) {
        auto [time, date] = ask("UTC0", {2009, 7, 13, 8, 0}, unc);
        EXPECT_EQ(time, "08.00") << unc;
        EXPECT_EQ(requests, 1) << unc;
    }
}

TEST_F(DateTimeServerTest, WorkstationClockWhenTheServerGivesNoUsableAnswer) {
    const rt::Date today = rt::Date::fromYmd(2011, 3, 2);
    // Every look at the query's clock moves it on by half the time-out: the
    // wait after an unusable answer ends at once instead of in real time.
    auto t = std::chrono::steady_clock::time_point{};
    testutil::TimeServerClockScope queryClock([&] { return t += rt::kTimeServerTimeout / 2; });
    struct Case {
        const char* what;
        testutil::SntpFakeServer::Responder responder;
    } cases[] = {
        {"short answer",
         [](const std::string& r) {
             return testutil::SntpFakeServer::reply(r, 2009, 7, 13, 8, 0).substr(0, 40);
         }},
        {"unsynchronised server",
         [](const std::string& r) {
             std::string a = testutil::SntpFakeServer::reply(r, 2009, 7, 13, 8, 0);
             a[0] = static_cast<char>(0xE4);
             return a;
         }},
    };
    for (const auto& c : cases) {
        testutil::SntpFakeServer server(c.responder);
        EnvScope port("VAULT_TIME_PORT", std::to_string(server.port()));
        std::string time;
        rt::Date date;
        RETRIEVE_DATETIMESERVER(time, date, "\\\\127.0.0.1\\Dati");
        EXPECT_EQ(time, "14.07") << c.what;
        EXPECT_EQ(date, today) << c.what;
    }

    // Nobody listens on the port; a name that is no host.
    EnvScope port("VAULT_TIME_PORT", std::to_string(testutil::unusedLoopbackPort()));
    for (const char* unc : {"\\\\127.0.0.1\\Dati", "\\\\bad name\\x", "", "\\"}) {
        std::string time;
        rt::Date date;
        RETRIEVE_DATETIMESERVER(time, date, unc);
        EXPECT_EQ(time, "14.07") << unc;
        EXPECT_EQ(date, today) << unc;
    }
}

} // namespace
