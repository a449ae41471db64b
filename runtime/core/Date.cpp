#include "runtime/core/Date.h"

namespace rt {

namespace {

// Julian day number of a Gregorian date (valid for years 1..9999).
std::int64_t toJulian(int y, int m, int d) {
    const std::int64_t a = (14 - m) / 12;
    const std::int64_t yy = y + 4800 - a;
    const std::int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

struct Ymd {
    int y = 0, m = 0, d = 0;
};

Ymd fromJulianDay(std::int64_t jd) {
    const std::int64_t a = jd + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    Ymd r;
    r.d = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    r.m = static_cast<int>(m + 3 - 12 * (m / 10));
    r.y = static_cast<int>(100 * b + d - 4800 + m / 10);
    return r;
}

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

const std::int64_t kFirst = toJulian(1, 1, 1);
const std::int64_t kLast = toJulian(9999, 12, 31);

} // namespace

Date Date::fromYmd(int year, int month, int day) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return {};
    const int max = days[month - 1] + (month == 2 && leap(year) ? 1 : 0);
    if (day > max)
        return {};
    Date r;
    r.jd_ = toJulian(year, month, day);
    return r;
}

Date Date::fromJulian(std::int64_t julianDay) {
    Date r;
    if (julianDay >= kFirst && julianDay <= kLast)
        r.jd_ = julianDay;
    return r;
}

int Date::year() const {
    return empty() ? 0 : fromJulianDay(jd_).y;
}
int Date::month() const {
    return empty() ? 0 : fromJulianDay(jd_).m;
}
int Date::day() const {
    return empty() ? 0 : fromJulianDay(jd_).d;
}

int Date::dayOfWeek() const {
    if (empty())
        return 0;
    // Julian day 0 was a Monday; jd % 7 == 6 is a Sunday.
    return static_cast<int>((jd_ + 1) % 7) + 1;
}

Date Date::addDays(std::int64_t n) const {
    if (empty())
        return {};
    return fromJulian(jd_ + n);
}

} // namespace rt
