#include "runtime/core/Settings.h"

#include "runtime/core/Text.h"

namespace rt {

namespace {
// Variable names are matched without regard to case: keys are upper-cased.
std::string key(const std::string& name) {
    return Upper(name);
}

JobContext*& innermost() {
    static JobContext* frame = nullptr;
    return frame;
}
} // namespace

PublicSettings& PublicSettings::instance() {
    static PublicSettings settings;
    return settings;
}

void PublicSettings::declare(const std::string& name, Value v) {
    values_[key(name)] = std::move(v);
}

bool PublicSettings::declared(const std::string& name) const {
    return values_.count(key(name)) != 0;
}

Value PublicSettings::get(const std::string& name) const {
    auto it = values_.find(key(name));
    return it == values_.end() ? Value{} : it->second;
}

void PublicSettings::set(const std::string& name, Value v) {
    values_[key(name)] = std::move(v);
}

void PublicSettings::release(const std::string& name) {
    values_.erase(key(name));
}

void PublicSettings::clear() {
    values_.clear();
}

PublicSettings& publics() {
    return PublicSettings::instance();
}

JobContext::JobContext() : outer_(innermost()) {
    innermost() = this;
}

JobContext::~JobContext() {
    innermost() = outer_;
}

void JobContext::declare(const std::string& name, Value v) {
    values_[key(name)] = std::move(v);
}

bool JobContext::visible(const std::string& name) {
    const std::string k = key(name);
    for (JobContext* f = innermost(); f; f = f->outer_)
        if (f->values_.count(k))
            return true;
    return false;
}

Value JobContext::get(const std::string& name) {
    const std::string k = key(name);
    for (JobContext* f = innermost(); f; f = f->outer_) {
        auto it = f->values_.find(k);
        if (it != f->values_.end())
            return it->second;
    }
    return {};
}

bool JobContext::set(const std::string& name, Value v) {
    const std::string k = key(name);
    for (JobContext* f = innermost(); f; f = f->outer_) {
        auto it = f->values_.find(k);
        if (it != f->values_.end()) {
            it->second = std::move(v);
            return true;
        }
    }
    return false;
}

} // namespace rt
