#include "services/DateTimeServer.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Process.h"
#include "runtime/core/Text.h"
#include "runtime/platform/StructLibrary.h"
#include "services/DllBindings.h"

#include <optional>

namespace services {

namespace {

// The operating-system family this runtime reports: its network stand-in
// answers the time-of-day call as that family does.
std::string osFamily() {
    return "WINNT";
}

struct ServerTime {
    std::string time;
    rt::Date date;
};

// The local date and time from the members of a TIME_OF_DAY_INFO, or nullopt
// when they name no moment. The server's UTC moment less the offset in
// minutes west (-1: no offset known), across midnight where it falls.
std::optional<ServerTime> fromMembers(const std::vector<std::int64_t>& m) {
    if (m.size() < 12)
        return std::nullopt;
    std::int64_t hour = m[2], minutes = m[3], zone = m[6], day = m[8], month = m[9], year = m[10];
    if (hour < 0 || hour > 23 || minutes < 0 || minutes > 59 || day < 1 || day > 31 || month < 1 ||
        month > 12 || year < 1980 || year > 9999 || zone < -24 * 60 || zone > 24 * 60)
        return std::nullopt;
    rt::Date date =
        rt::Date::fromYmd(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (date.empty())
        return std::nullopt;
    std::int64_t local = hour * 60 + minutes - (zone == -1 ? 0 : zone);
    while (local < 0) {
        local += 24 * 60;
        date = date.addDays(-1);
    }
    while (local >= 24 * 60) {
        local -= 24 * 60;
        date = date.addDays(1);
    }
    return ServerTime{rt::StrZero(static_cast<double>(local / 60), 2) + "." +
                          rt::StrZero(static_cast<double>(local % 60), 2),
                      date};
}

std::optional<ServerTime> askServer(const std::string& server) {
    if (osFamily() != "WINNT")
        return std::nullopt;
    std::uintptr_t buffer = 0;
    if (NETREMOTETOD(CONVSTRUNICODE(server), buffer) != 0 || buffer == 0)
        return std::nullopt;
    rt::BaStructure tod = rt::BaInit(12);
    for (int i = 0; i < 12; ++i)
        rt::BaStruct(tod, rt::BaLong{0});
    std::string block = rt::BaAccess(tod);
    RTLMOVEMEMORY(block, buffer, static_cast<long long>(block.size()));
    NETAPIBUFFERFREE(buffer);
    return fromMembers(rt::BaExtract(tod, block));
}

} // namespace

void RETRIEVE_DATETIMESERVER(std::string& time, rt::Date& date, const std::string& unc) {
    std::string rest = unc.size() > 2 ? unc.substr(2) : std::string();
    std::string server = "\\\\" + rest.substr(0, rest.find('\\'));
    if (auto answer = askServer(server)) {
        time = answer->time;
        date = answer->date;
        return;
    }
    date = rt::Today();
    time = rt::StrTran(rt::Left(rt::Time(), 5), ":", ".");
}

std::string CONVSTRUNICODE(const std::string& text) {
    std::string wide;
    wide.reserve(text.size() * 2);
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

} // namespace services
