#include "runtime/core/DateFormat.h"

#include "runtime/core/Text.h"

#include <cctype>
#include <ctime>
#include <vector>

namespace rt {

namespace {

struct DateSettings {
    std::string format = "mm/dd/yy"; // as set, lower case
    bool century = false;
    int epoch = 0; // 0: the default window around the current year
    std::function<Date()> today;
};

DateSettings& settings() {
    static DateSettings s;
    return s;
}

enum class Field { Day, Month, Year2, Year4, Literal };
struct Token {
    Field field;
    char literal = 0;
};

std::vector<Token> tokens(const std::string& fmt) {
    std::vector<Token> t;
    for (std::size_t i = 0; i < fmt.size();) {
        auto starts = [&](const char* p) {
            return fmt.compare(i, std::char_traits<char>::length(p), p) == 0;
        };
        if (starts("yyyy")) {
            t.push_back({Field::Year4});
            i += 4;
        } else if (starts("yy")) {
            t.push_back({Field::Year2});
            i += 2;
        } else if (starts("dd")) {
            t.push_back({Field::Day});
            i += 2;
        } else if (starts("mm")) {
            t.push_back({Field::Month});
            i += 2;
        } else {
            t.push_back({Field::Literal, fmt[i]});
            ++i;
        }
    }
    return t;
}

std::string digits(int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s.substr(s.size() - static_cast<std::size_t>(width));
}

int windowStart() {
    const auto& s = settings();
    if (s.epoch > 0)
        return s.epoch;
    const int year = Today().year();
    return (year > 0 ? year : 2000) - 50;
}

int expandYear(int yy) {
    const int start = windowStart();
    int y = start / 100 * 100 + yy;
    if (y < start)
        y += 100;
    return y;
}

} // namespace

std::string dateFormat() {
    const auto& s = settings();
    std::string out;
    for (const Token& t : tokens(s.format)) {
        switch (t.field) {
        case Field::Day:
            out += "dd";
            break;
        case Field::Month:
            out += "mm";
            break;
        case Field::Year2:
        case Field::Year4:
            out += s.century ? "yyyy" : "yy";
            break;
        case Field::Literal:
            out += t.literal;
            break;
        }
    }
    return out;
}

void setDateFormat(const std::string& format) {
    auto& s = settings();
    s.format = Lower(format);
    s.century = s.format.find("yyyy") != std::string::npos;
}

bool century() {
    return settings().century;
}
void setCentury(bool on) {
    settings().century = on;
}

int epoch() {
    return windowStart();
}
void setEpoch(int firstYear) {
    settings().epoch = firstYear > 0 ? firstYear : 0;
}

std::string DToC(Date d) {
    std::string out;
    for (const Token& t : tokens(dateFormat())) {
        switch (t.field) {
        case Field::Day:
            out += d.empty() ? "  " : digits(d.day(), 2);
            break;
        case Field::Month:
            out += d.empty() ? "  " : digits(d.month(), 2);
            break;
        case Field::Year2:
            out += d.empty() ? "  " : digits(d.year(), 2);
            break;
        case Field::Year4:
            out += d.empty() ? "    " : digits(d.year(), 4);
            break;
        case Field::Literal:
            out += t.literal;
            break;
        }
    }
    return out;
}

Date CToD(const std::string& text) {
    const std::string t = AllTrim(text);
    std::vector<Token> fields;
    bool separated = false;
    for (const Token& tok : tokens(dateFormat())) {
        if (tok.field == Field::Literal)
            separated = true;
        else
            fields.push_back(tok);
    }
    if (t.empty() || fields.size() != 3)
        return {};

    // The numbers of the text in the order of the format's fields. With
    // separators in the format, any run of non-digits separates (as the
    // runtime reads "1/2/09"); without, the fields are read by width.
    std::vector<std::string> groups;
    if (separated) {
        std::string cur;
        for (char c : t) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                cur += c;
            } else if (c == ' ' || std::ispunct(static_cast<unsigned char>(c))) {
                if (!cur.empty())
                    groups.push_back(cur);
                cur.clear();
            } else {
                return {}; // a letter or other character: not a date
            }
        }
        if (!cur.empty())
            groups.push_back(cur);
    } else {
        std::size_t pos = 0;
        for (const Token& f : fields) {
            const std::size_t w = f.field == Field::Year4 ? 4 : 2;
            if (pos + w > t.size())
                return {};
            groups.push_back(t.substr(pos, w));
            pos += w;
        }
        if (pos != t.size())
            return {};
        for (const auto& g : groups)
            for (char c : g)
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return {};
    }
    if (groups.size() != 3)
        return {};
    int day = 0, month = 0, year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (groups[i].size() > 4)
            return {};
        const int v = std::stoi(groups[i]);
        switch (fields[i].field) {
        case Field::Day:
            day = v;
            break;
        case Field::Month:
            month = v;
            break;
        default:
            year = groups[i].size() <= 2 ? expandYear(v) : v;
            break;
        }
    }
    return Date::fromYmd(year, month, day);
}

std::string DToS(Date d) {
    if (d.empty())
        return std::string(8, ' ');
    return digits(d.year(), 4) + digits(d.month(), 2) + digits(d.day(), 2);
}

Date SToD(const std::string& text) {
    if (text.size() != 8)
        return {};
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
    return Date::fromYmd(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                         std::stoi(text.substr(6, 2)));
}

Date Today() {
    const auto& s = settings();
    if (s.today)
        return s.today();
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

void setToday(std::function<Date()> source) {
    settings().today = std::move(source);
}

void resetDateSettings() {
    auto& s = settings();
    s.format = "mm/dd/yy";
    s.century = false;
    s.epoch = 0;
}

} // namespace rt
