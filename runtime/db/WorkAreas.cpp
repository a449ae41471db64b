#include "runtime/db/WorkAreas.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Process.h"
#include "runtime/core/Text.h"

#include <cmath>

namespace rt::db {

namespace {

[[noreturn]] void noAlias(const std::string& what) {
    throw RuntimeError(EG_ARG, "Alias does not exist: " + what, 0, "DbSelectArea");
}

constexpr int kMaxAreas = 65534;

} // namespace

WorkAreas& WorkAreas::instance() {
    static WorkAreas areas;
    return areas;
}

WorkAreas::WorkAreas() {
    registerExitStep([] { WorkAreas::instance().closeAll(); });
}

int WorkAreas::areaOf(const std::string& alias) const {
    const std::string wanted = Upper(AllTrim(alias));
    for (std::size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i] && areas_[i]->alias() == wanted)
            return static_cast<int>(i) + 1;
    return 0;
}

int WorkAreas::use(TableRef table, const std::string& alias) {
    if (!table)
        throw RuntimeError(EG_ARG, "No table to use", 0, "DbUseArea");
    int number = selected_;
    if (area(number)) // the selected area is busy: take the lowest free one
        for (number = 1; area(number); ++number) {
        }
    std::string name = Upper(AllTrim(alias));
    if (name.empty())
        name = "AREA" + std::to_string(number);
    if (areaOf(name) != 0)
        throw RuntimeError(EG_ARG, "Alias already in use: " + name, 0, "DbUseArea");
    if (static_cast<std::size_t>(number) > areas_.size())
        areas_.resize(static_cast<std::size_t>(number));
    areas_[static_cast<std::size_t>(number - 1)] =
        std::make_unique<WorkArea>(std::move(table), name);
    selected_ = number;
    return number;
}

int WorkAreas::resolve(const Value& selector) const {
    if (selector.isNumber()) {
        const double n = selector.number();
        if (n == 0) {
            std::size_t free = 0; // the first empty slot, counted from 0
            while (free < areas_.size() && areas_[free])
                ++free;
            return static_cast<int>(free) + 1;
        }
        if (n < 1 || n > kMaxAreas || n != std::floor(n))
            noAlias(Str(n));
        return static_cast<int>(n);
    }
    if (selector.isText()) {
        const int n = areaOf(selector.text());
        if (n == 0)
            noAlias(selector.text());
        return n;
    }
    noAlias("(" + std::string(1, selector.type()) + ")");
}

int WorkAreas::select(const Value& selector) {
    const int old = selected_;
    selected_ = resolve(selector);
    return old;
}

WorkArea* WorkAreas::area(int number) {
    if (number < 1 || number > static_cast<int>(areas_.size()))
        return nullptr;
    return areas_[static_cast<std::size_t>(number - 1)].get();
}

WorkArea* WorkAreas::current() {
    return area(selected_);
}

void WorkAreas::close() {
    if (area(selected_))
        areas_[static_cast<std::size_t>(selected_ - 1)].reset();
}

void WorkAreas::closeAll() {
    areas_.clear();
    selected_ = 1;
}

Value WorkAreas::inArea(const Value& selector, const std::function<Value()>& fn) {
    const int target = resolve(selector);
    if (!area(target))
        noAlias(selector.isText() ? selector.text() : Str(target));
    struct Restore {
        WorkAreas& w;
        int old;
        ~Restore() { w.selected_ = old; }
    } restore{*this, selected_};
    selected_ = target;
    return fn();
}

} // namespace rt::db
