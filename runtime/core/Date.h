#pragma once
// A calendar date, or the empty date. Conversions to and from text follow the
// runtime's date format (DateFormat.h).

#include <compare>
#include <cstdint>

namespace rt {

class Date {
public:
    Date() = default; // the empty date
    // A valid day, month and year; the empty date when they name no day.
    static Date fromYmd(int year, int month, int day);
    static Date fromJulian(std::int64_t julianDay);

    bool empty() const { return jd_ == 0; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfWeek() const; // 1 = Sunday ... 7 = Saturday; 0 for the empty date
    std::int64_t julian() const { return jd_; }

    Date addDays(std::int64_t n) const; // the empty date stays empty
    auto operator<=>(const Date&) const = default;

private:
    std::int64_t jd_ = 0;
};

} // namespace rt
