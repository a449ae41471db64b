#include "services/EnvironmentExpansion.h"

#include "runtime/core/Process.h"
#include "runtime/core/Text.h"

namespace services {

namespace {

// More passes than any real chain of variables needs.
constexpr int kMaxPasses = 32;

} // namespace

std::optional<std::string> ESTRAI_VARENV(const std::string& text) {
    const auto p1 = text.find('%');
    if (p1 == std::string::npos) {
        return std::nullopt;
    }
    const auto p2 = text.find('%', p1 + 1);
    if (p2 == std::string::npos) {
        return std::nullopt;
    }
    return text.substr(p1, p2 - p1 + 1);
}

std::string ESTRAI_FULLNAME(const std::string& text) {
    std::string result = text;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const auto token = ESTRAI_VARENV(result);
        if (!token) {
            break;
        }
        const std::string name = token->substr(1, token->size() - 2);
        const std::string value = name.empty() ? std::string() : rt::GetEnv(name);
        std::string next = rt::StrTran(result, *token, value);
        if (next == result) {
            break;
        }
        result = std::move(next);
    }
    return result;
}

} // namespace services
