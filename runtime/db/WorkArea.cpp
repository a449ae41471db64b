#include "runtime/db/WorkArea.h"

#include <algorithm>
#include <cmath>

namespace rt::db {

WorkArea::WorkArea(TableRef table, std::string alias)
    : table_(std::move(table)), alias_(std::move(alias)) {
    goTop();
}

void WorkArea::goTop() {
    k_ = 1;
    bof_ = count() == 0;
}

void WorkArea::goBottom() {
    k_ = std::max<std::uint32_t>(count(), 1);
    bof_ = count() == 0;
}

void WorkArea::goTo(std::uint32_t recNo) {
    k_ = table_->ordinalOf(recNo);
    bof_ = count() == 0;
}

bool WorkArea::eof() const {
    return k_ > count();
}

std::uint32_t WorkArea::recNo() const {
    return table_->recordAt(k_);
}

void WorkArea::skip(long long n) {
    const long long last = count();
    bof_ = last == 0;
    if (last == 0) {
        k_ = 1;
        return;
    }
    const long long target = static_cast<long long>(k_) + n;
    if (target < 1) {
        k_ = 1;
        bof_ = true;
    } else {
        k_ = static_cast<std::uint32_t>(std::min(target, last + 1));
    }
}

long long WorkArea::skipper(long long n) {
    const long long last = count();
    bof_ = last == 0;
    if (last == 0)
        return 0;
    const long long from = static_cast<long long>(k_);
    if (from > last) { // on end-of-file: only a backward skip moves, onto records
        if (n >= 0)
            return 0;
        const long long target = std::max(1LL, last + 1 + n);
        k_ = static_cast<std::uint32_t>(target);
        return target - from;
    }
    const long long target = std::clamp(from + n, 1LL, last);
    k_ = static_cast<std::uint32_t>(target);
    return target - from;
}

double WorkArea::position() const {
    const std::uint32_t n = count();
    if (n == 0)
        return 0;
    if (n == 1)
        return kFirstPosition;
    const double k = std::min(k_, n);
    return kFirstPosition + (kLastPosition - kFirstPosition) * (k - 1) / (n - 1);
}

void WorkArea::goPosition(double p) {
    const std::uint32_t n = count();
    if (n == 0) {
        goTop();
        return;
    }
    const double span = kLastPosition - kFirstPosition;
    const double clamped = std::clamp(p, kFirstPosition, kLastPosition);
    const double k = 1 + std::round((clamped - kFirstPosition) * (n - 1) / span);
    k_ = static_cast<std::uint32_t>(std::clamp(k, 1.0, static_cast<double>(n)));
    bof_ = false;
}

} // namespace rt::db
