#include "services/DateHelpers.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace services {

namespace {

struct Parts {
    int day = 0;
    int month = 0;
    int year = 0;
};

Parts partsOf(const rt::Date& date) {
    if (date.empty()) {
        return {};
    }
    return {date.day(), date.month(), date.year()};
}

} // namespace

std::string DWOB(const rt::Date& date) {
    return rt::StrTran(rt::DToC(date), "/", "");
}

std::string DTOSIT(const rt::Date& date) {
    const Parts p = partsOf(date);
    return rt::StrZero(p.day, 2) + rt::StrZero(p.month, 2) + rt::StrZero(p.year, 4);
}

std::string DTOSSHORT(const rt::Date& date) {
    const Parts p = partsOf(date);
    return rt::Right(rt::Str(p.year, 4), 2) + rt::StrZero(p.month, 2) + rt::StrZero(p.day, 2);
}

} // namespace services
