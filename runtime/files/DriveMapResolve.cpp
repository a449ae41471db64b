// Resolving a Windows path to the host path that stands for it on disk.
#include "runtime/files/DriveMap.h"

#include "runtime/core/Text.h"
#include "runtime/files/CaseFold.h"
#include "runtime/files/DriveMapText.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace rt {

namespace fs = std::filesystem;

namespace {

// Characters Windows refuses inside a path (the drive's ':' is taken off
// before this test; the wildcards are refused as they name no single file).
bool validPathChar(unsigned char c) {
    if (c < 32)
        return false;
    switch (c) {
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return false;
    default:
        return true;
    }
}

// A name as the platform's file system stores it: trailing blanks and dots
// dropped ("COPIE " and "COPIE." are "COPIE").
std::string_view storedName(std::string_view comp) {
    std::size_t end = comp.find_last_not_of(" .");
    return end == std::string_view::npos ? std::string_view() : comp.substr(0, end + 1);
}

// Normalised components: empty and "." dropped, ".." pops but never above
// the root, the others as storedName() gives them (one that is nothing but
// blanks and dots is dropped).
void applyComponents(std::vector<std::string>& comps, std::string_view rest) {
    for (std::string_view c : split(rest, '\\')) {
        if (c == "..") {
            if (!comps.empty())
                comps.pop_back();
            continue;
        }
        c = storedName(c);
        if (!c.empty())
            comps.emplace_back(c);
    }
}

// The name under `dir` that stands for `comp` (see entryFor); `mode` is what
// lstat says of the entry when it has exactly that name, else 0.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& comp,
                                     std::uint32_t& mode) {
    struct stat st;
    mode = 0;
    if (::lstat((dir / comp).c_str(), &st) == 0) {
        mode = st.st_mode;
        return comp;
    }
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto found = entryFor(fd, comp);
    ::close(fd);
    return found;
}

} // namespace

ResolvedPath DriveMap::resolve(std::string_view winPath) const {
    ResolvedPath r;
    if (winPath.find('\0') != std::string_view::npos) {
        r.error = winerr::kInvalidName;
        return r;
    }
    std::string s(winPath);
    for (char& c : s)
        if (c == '/')
            c = '\\';
    std::string_view rest = s;
    char letter = 0;
    if (s.size() >= 2 && s[1] == ':') {
        if (!isLetter(s[0])) {
            r.error = winerr::kInvalidDrive;
            return r;
        }
        letter = upperAscii(s[0]);
        rest.remove_prefix(2);
    } else if (s.rfind("\\\\", 0) == 0) {
        r.error = winerr::kBadNetPath;
        return r;
    }
    for (char c : rest) {
        if (!validPathChar(static_cast<unsigned char>(c))) {
            r.error = winerr::kInvalidName;
            return r;
        }
    }

    DriveSpec driveInfo;
    std::string folder;
    {
        std::lock_guard lock(mutex_);
        if (!letter)
            letter = current_;
        auto it = drives_.find(letter);
        if (it == drives_.end()) {
            r.drive = letter;
            r.error = winerr::kNotReady;
            return r;
        }
        driveInfo = it->second;
        auto f = folders_.find(letter);
        if (f != folders_.end())
            folder = f->second;
    }
    r.drive = letter;
    r.driveInfo = driveInfo;

    // Whatever keeps the drive's folder from being reached: not ready.
    if (readinessOf(driveInfo).problem != DriveReadiness::Problem::None) {
        r.error = winerr::kNotReady;
        return r;
    }

    std::vector<std::string> comps;
    if (rest.empty() || rest.front() != '\\')
        applyComponents(comps, folder);
    applyComponents(comps, rest);

    fs::path host = driveInfo.root;
    bool searching = true;
    for (const auto& comp : comps) {
        r.lastMode = 0;
        if (searching) {
            if (auto found = findEntry(host, comp, r.lastMode)) {
                host /= *found;
                continue;
            }
            searching = false;
        }
        host /= comp;
    }
    r.host = std::move(host);
    r.isRoot = comps.empty();
    r.winPath = std::string(1, letter) + ":\\" + joinComponents(comps);
    return r;
}

} // namespace rt
