#include "runtime/files/Directory.h"

#include "runtime/files/CaseFold.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/EntryReader.h"
#include "runtime/files/Files.h"
#include "runtime/files/OpenFolder.h"
#include "runtime/files/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

// Splits a text into characters (UTF-8 sequences kept whole, a stray byte
// standing for itself), letters folded to upper case.
std::vector<std::string_view> characters(std::string_view s, std::string& folded) {
    folded = foldCase(s);
    std::vector<std::string_view> out;
    std::string_view f = folded;
    for (std::size_t i = 0; i < f.size();) {
        auto c = static_cast<unsigned char>(f[i]);
        std::size_t len = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 1;
        len = std::min(len, f.size() - i);
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(f[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        }
        out.push_back(f.substr(i, len));
        i += len;
    }
    return out;
}

// Wildcard match with '*' (any run) and '?' (one character), iterative with
// backtracking to the last star.
bool wildMatch(const std::vector<std::string_view>& name,
               const std::vector<std::string_view>& mask) {
    std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == "*") {
            starM = m++;
            starN = n;
        } else if (m < mask.size() && (mask[m] == "?" || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == "*")
        ++m;
    return m == mask.size();
}

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

} // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
    std::string fn, fm;
    auto nameChars = characters(name, fn);
    auto maskChars = characters(mask, fm);
    if (wildMatch(nameChars, maskChars))
        return true;
    // "name.*" also matches a name without an extension ("*.*" matches all).
    if (maskChars.size() >= 2 && maskChars.back() == "*" &&
        maskChars[maskChars.size() - 2] == ".") {
        maskChars.resize(maskChars.size() - 2);
        return wildMatch(nameChars, maskChars);
    }
    return false;
}

bool File(std::string_view winPath, std::string_view attr) {
    const bool wantFolder = attr.find_first_of("Dd") != std::string_view::npos;
    if (winPath.empty()) {
        SetFError(winerr::kPathNotFound);
        return false;
    }
    if (!wantFolder) {
        std::size_t sep = winPath.find_last_of("\\/");
        std::string_view last = sep == std::string_view::npos ? winPath : winPath.substr(sep + 1);
        if (hasWildcard(last))
            return !Directory(winPath).empty();
    }
    ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r) {
        SetFError(r.error);
        return false;
    }
    // A folder is looked for through links; a file is the name itself, so a
    // symbolic link exists as a file whatever it leads to (nothing may be
    // created in its place without erasing it first).
    struct stat st;
    if ((wantFolder ? ::stat(r.host.c_str(), &st) : ::lstat(r.host.c_str(), &st)) != 0) {
        SetFError(errno == ENOENT ? winerr::kFileNotFound : winErrorFromErrno(errno));
        return false;
    }
    bool ok = wantFolder ? S_ISDIR(st.st_mode) : (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
    SetFError(ok ? 0 : winerr::kFileNotFound);
    return ok;
}

FolderAndMask SplitFolderAndMask(std::string_view folderAndMask) {
    const std::size_t sep = folderAndMask.find_last_of("\\/");
    if (sep != std::string_view::npos)
        return {folderAndMask.substr(0, sep + 1), folderAndMask.substr(sep + 1)};
    if (folderAndMask.size() >= 2 && folderAndMask[1] == ':')
        return {folderAndMask.substr(0, 2), folderAndMask.substr(2)};
    return {{}, folderAndMask};
}

FileState stateOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

namespace {

// The ordinary files of the folder open as `fd` (a symbolic link counts as
// the ordinary file it leads to) whose names match `mask`, in the order of
// their upper-cased names. The descriptor stays open.
std::vector<DirEntry> listFolder(int fd, std::string_view mask) {
    const int own = ::dup(fd);
    DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
    if (!dir) {
        if (own >= 0)
            ::close(own);
        SetFError(winErrorFromErrno(errno));
        return {};
    }
    ::rewinddir(dir);
    std::vector<DirEntry> out;
    // Only the folder's own read failing fails the listing: an entry that
    // cannot be examined (a link leading nowhere or round in a loop, a file
    // erased since it was read) is left out like a folder.
    const int err = forEachEntry(dir, [&](const dirent& e) {
        struct stat st;
        if (::fstatat(fd, e.d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            return;
        const std::string_view name = e.d_name;
        if (MatchesMask(name, mask))
            out.push_back({std::string(name), static_cast<std::int64_t>(st.st_size), stateOf(st)});
    });
    ::closedir(dir);
    if (err != 0) {
        SetFError(winErrorFromErrno(err));
        return {};
    }
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
        std::string ua = foldCase(a.name), ub = foldCase(b.name);
        return ua != ub ? ua < ub : a.name < b.name;
    });
    SetFError(0);
    return out;
}

} // namespace

std::vector<DirEntry> Directory(std::string_view folderAndMask) {
    if (folderAndMask.find('\0') != std::string_view::npos) {
        SetFError(winerr::kInvalidName);
        return {};
    }
    const auto [folder, mask] = SplitFolderAndMask(folderAndMask);
    if (mask.empty()) {
        SetFError(winerr::kFileNotFound);
        return {};
    }
    ResolvedPath r = DriveMap::instance().resolve(folder.empty() ? std::string_view(".") : folder);
    if (!r) {
        SetFError(r.error);
        return {};
    }
    const int fd = ::open(r.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetFError(errno == ENOENT ? winerr::kPathNotFound : winErrorFromErrno(errno));
        return {};
    }
    auto out = listFolder(fd, mask);
    ::close(fd);
    return out;
}

std::vector<DirEntry> Directory(const OpenFolder& folder) {
    if (!folder) {
        SetFError(winerr::kInvalidHandle);
        return {};
    }
    return listFolder(folder.fd(), "*");
}

int MakeDir(std::string_view winPath) {
    ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r) {
        SetFError(r.error);
        return r.error;
    }
    int code = 0;
    if (r.isRoot)
        code = winerr::kAlreadyExists;
    else if (::mkdir(r.host.c_str(), 0777) != 0)
        code = errno == ENOENT ? winerr::kPathNotFound : winErrorFromErrno(errno);
    SetFError(code);
    return code;
}

} // namespace rt
