#pragma once
// Puts the process in a locale whose decimal point is a comma for one scope,
// as the GUI library does for an Italian user (it sets the process locale from
// the environment), and puts the old locale back at the end.
// tools/install-deps.sh generates it_IT.UTF-8.

#include <clocale>
#include <string>

namespace testutil {

class CommaLocale {
public:
    CommaLocale() {
        if (const char* old = std::setlocale(LC_ALL, nullptr))
            old_ = old;
        for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (std::setlocale(LC_ALL, name)) {
                chosen_ = name;
                break;
            }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The locale taken, nullptr when none with a decimal comma is installed.
    const char* chosen() const { return chosen_; }

private:
    std::string old_ = "C";
    const char* chosen_ = nullptr;
};

} // namespace testutil
