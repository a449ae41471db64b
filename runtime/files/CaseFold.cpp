#include "runtime/files/CaseFold.h"

#include "runtime/core/Text.h"
#include "runtime/files/FolderNames.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace rt {

std::string foldCase(std::string_view text) {
    return Upper(text);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Folding never changes the byte length.
    return a.size() == b.size() && foldCase(a) == foldCase(b);
}

std::optional<std::string> entryFor(int dirFd, std::string_view name) {
    const std::string exact(name);
    struct stat st;
    if (::fstatat(dirFd, exact.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return exact;
    const auto names = listNames(dirFd);
    if (!names)
        return std::nullopt;
    std::optional<std::string> best;
    for (const std::string& candidate : *names) {
        if (equalsNoCase(candidate, name) && (!best || candidate < *best))
            best = candidate;
    }
    return best;
}

} // namespace rt
