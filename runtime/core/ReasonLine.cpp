#include "runtime/core/ReasonLine.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace rt {

void tellWhy(std::string_view reason) {
    const std::string line =
        std::string(program_invocation_short_name) + ": " + std::string(reason) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace rt
