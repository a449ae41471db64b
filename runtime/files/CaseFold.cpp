#include "runtime/files/CaseFold.h"

#include "runtime/core/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A listing of its own, so that the caller's descriptor is left as it is.
    const int listing = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (dir == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return std::nullopt;
    }
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(dir)) {
        std::string candidate = e->d_name;
        if (candidate != "." && candidate != ".." && equalsNoCase(candidate, name) &&
            (!best || candidate < *best))
            best = std::move(candidate);
    }
    ::closedir(dir);
    return best;
}

} // namespace rt
