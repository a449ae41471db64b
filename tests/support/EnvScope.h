#pragma once
// Sets an environment variable for one scope and puts the old value (or its
// absence) back at the end. The time-zone data is re-read both times, so TZ
// may be set too.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testutil {

class EnvScope {
public:
    EnvScope(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
        tzset();
    }
    ~EnvScope() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
        tzset();
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace testutil
