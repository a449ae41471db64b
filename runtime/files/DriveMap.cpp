#include "runtime/files/DriveMap.h"

#include "runtime/core/Text.h"
#include "runtime/files/CaseFold.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <set>
#include <system_error>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        parts.push_back(
            s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos)
            return parts;
        start = p + 1;
    }
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool parseCount(std::string_view text, std::uint64_t& out) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

void reportEntry(std::string_view entry, std::string_view reason) {
    std::cerr << "VAULT_DRIVES: entry \"" << entry << "\" ignored: " << reason << '\n';
}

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

std::string joinComponents(const std::vector<std::string>& comps) {
    std::string out;
    for (const auto& c : comps) {
        if (!out.empty())
            out += '\\';
        out += c;
    }
    return out;
}

// The name under `dir` that stands for `comp` (see entryFor).
std::optional<std::string> findEntry(const fs::path& dir, const std::string& comp) {
    struct stat st;
    if (::lstat((dir / comp).c_str(), &st) == 0)
        return comp;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto found = entryFor(fd, comp);
    ::close(fd);
    return found;
}

} // namespace

DriveMap& DriveMap::instance() {
    static DriveMap map;
    static const bool loaded = (map.loadFromEnvironment(), true);
    (void)loaded;
    return map;
}

DriveMap::DriveMap() = default;

bool DriveMap::parseInto(std::string_view text, std::map<char, DriveSpec>& out,
                         std::set<char>* sized) const {
    bool ok = true;
    for (std::string_view raw : split(text, ';')) {
        std::string_view entry = trimSpace(raw);
        if (entry.empty())
            continue;
        auto fields = split(entry, ',');
        std::string_view head = trimSpace(fields[0]);
        std::size_t eq = head.find('=');
        if (eq == std::string_view::npos) {
            reportEntry(entry, "expected LETTER=/folder");
            ok = false;
            continue;
        }
        std::string_view letter = trimSpace(head.substr(0, eq));
        if (letter.size() == 2 && letter[1] == ':')
            letter.remove_suffix(1);
        std::string_view dir = trimSpace(head.substr(eq + 1));
        if (letter.size() != 1 || !isLetter(letter[0])) {
            reportEntry(entry, "the drive must be one letter A-Z");
            ok = false;
            continue;
        }
        if (dir.empty() || dir.front() != '/' || dir.find('\0') != std::string_view::npos) {
            reportEntry(entry, "the folder must be an absolute path");
            ok = false;
            continue;
        }
        DriveSpec driveInfo;
        driveInfo.letter = upperAscii(letter[0]);
        driveInfo.root = fs::path(std::string(dir)).lexically_normal();
        if (!driveInfo.root.has_filename() && driveInfo.root != driveInfo.root.root_path())
            driveInfo.root = driveInfo.root.parent_path();
        bool good = true;
        bool namesSize = false;
        for (std::size_t i = 1; i < fields.size() && good; ++i) {
            std::string_view opt = trimSpace(fields[i]);
            std::size_t oeq = opt.find('=');
            std::string key = upperAscii(trimSpace(opt.substr(0, oeq)));
            std::string_view value =
                oeq == std::string_view::npos ? std::string_view() : trimSpace(opt.substr(oeq + 1));
            std::uint64_t n = 0;
            if (key == "CAPACITY" && parseCount(value, n)) {
                driveInfo.capacity = n;
                namesSize = true;
            } else if (key == "CLUSTER" && parseCount(value, n)) {
                driveInfo.cluster = n;
                namesSize = true;
            } else {
                reportEntry(entry, "unknown option or bad number \"" + std::string(opt) +
                                       "\" (capacity=N, cluster=N)");
                good = false;
            }
        }
        if (good &&
            (driveInfo.capacity > kLargestCapacity || driveInfo.cluster > kLargestCluster)) {
            reportEntry(entry,
                        "capacity or cluster beyond what a medium can be (capacity at most " +
                            std::to_string(kLargestCapacity) + ", cluster at most " +
                            std::to_string(kLargestCluster) + ")");
            good = false;
        }
        if (!good) {
            ok = false;
            continue;
        }
        if (sized && namesSize)
            sized->insert(driveInfo.letter);
        else if (sized)
            sized->erase(driveInfo.letter);
        out[driveInfo.letter] = std::move(driveInfo);
    }
    return ok;
}

bool DriveMap::load(std::string_view text) {
    std::map<char, DriveSpec> parsed;
    bool ok = parseInto(text, parsed);
    std::lock_guard lock(mutex_);
    drives_ = std::move(parsed);
    folders_.clear();
    return ok;
}

void DriveMap::loadFromEnvironment() {
    const char* env = std::getenv("VAULT_DRIVES");
    std::map<char, DriveSpec> parsed;
    if (env) {
        parseInto(env, parsed);
    } else {
        DriveSpec c;
        c.letter = 'C';
        c.root = "/";
        parsed['C'] = c;
    }
    std::lock_guard lock(mutex_);
    drives_ = std::move(parsed);
    folders_.clear();
    current_ = 'C';
    // The current drive's current folder is the process's working folder when
    // that lies on it.
    auto it = drives_.find(current_);
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (it != drives_.end() && !ec) {
        fs::path rel = cwd.lexically_relative(it->second.root);
        std::string relText = rel.string();
        if (!rel.empty() && relText != "." && relText.rfind("..", 0) != 0) {
            std::vector<std::string> comps;
            for (const auto& part : rel)
                comps.push_back(part.string());
            folders_[current_] = joinComponents(comps);
        }
    }
}

bool DriveMap::remap(std::string_view text) {
    std::map<char, DriveSpec> parsed;
    std::set<char> sized;
    bool ok = parseInto(text, parsed, &sized);
    std::lock_guard lock(mutex_);
    for (auto& [letter, driveInfo] : parsed) {
        auto current = drives_.find(letter);
        if (current != drives_.end() && !sized.count(letter)) {
            // A new medium of the same kind as the one it replaces.
            driveInfo.capacity = current->second.capacity;
            driveInfo.cluster = current->second.cluster;
        }
        drives_[letter] = driveInfo;
        folders_.erase(letter);
    }
    return ok;
}

void DriveMap::unmap(char letter) {
    std::lock_guard lock(mutex_);
    drives_.erase(upperAscii(letter));
    folders_.erase(upperAscii(letter));
}

std::optional<DriveSpec> DriveMap::drive(char letter) const {
    std::lock_guard lock(mutex_);
    auto it = drives_.find(upperAscii(letter));
    if (it == drives_.end())
        return std::nullopt;
    return it->second;
}

char DriveMap::currentDrive() const {
    std::lock_guard lock(mutex_);
    return current_;
}

bool DriveMap::setCurrentDrive(char letter) {
    if (!isLetter(letter))
        return false;
    std::lock_guard lock(mutex_);
    current_ = upperAscii(letter);
    return true;
}

std::string DriveMap::currentFolder(char letter) const {
    std::lock_guard lock(mutex_);
    char l = upperAscii(letter);
    if (!drives_.count(l))
        return {};
    auto it = folders_.find(l);
    return it == folders_.end() ? std::string() : it->second;
}

int DriveMap::setCurrentFolder(char letter, std::string_view winFolder) {
    if (!isLetter(letter))
        return winerr::InvalidDrive;
    std::string path;
    if (winFolder.size() >= 2 && winFolder[1] == ':') {
        if (upperAscii(winFolder[0]) != upperAscii(letter))
            return winerr::InvalidDrive;
        path = std::string(winFolder);
    } else {
        path = std::string(1, upperAscii(letter)) + ":" + std::string(winFolder);
    }
    ResolvedPath r = resolve(path);
    if (!r)
        return r.error;
    struct stat st;
    if (::stat(r.host.c_str(), &st) != 0)
        return errno == ENOENT ? winerr::PathNotFound : winErrorFromErrno(errno);
    if (!S_ISDIR(st.st_mode))
        return winerr::PathNotFound;
    std::lock_guard lock(mutex_);
    folders_[r.drive] = r.winPath.substr(3);
    return 0;
}

int DriveMap::touch(char letter) const {
    auto driveInfo = drive(letter);
    if (!driveInfo)
        return winerr::NotReady;
    struct stat st;
    if (::stat(driveInfo->root.c_str(), &st) != 0)
        return (errno == ENOENT || errno == ENOMEDIUM) ? winerr::NotReady
                                                       : winErrorFromErrno(errno);
    if (!S_ISDIR(st.st_mode))
        return winerr::PathNotFound;
    return 0;
}

ResolvedPath DriveMap::resolve(std::string_view winPath) const {
    ResolvedPath r;
    if (winPath.find('\0') != std::string_view::npos) {
        r.error = winerr::InvalidName;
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
            r.error = winerr::InvalidDrive;
            return r;
        }
        letter = upperAscii(s[0]);
        rest.remove_prefix(2);
    } else if (s.rfind("\\\\", 0) == 0) {
        r.error = winerr::BadNetPath;
        return r;
    }
    for (char c : rest) {
        if (!validPathChar(static_cast<unsigned char>(c))) {
            r.error = winerr::InvalidName;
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
            r.error = winerr::NotReady;
            return r;
        }
        driveInfo = it->second;
        auto f = folders_.find(letter);
        if (f != folders_.end())
            folder = f->second;
    }
    r.drive = letter;
    r.driveInfo = driveInfo;

    struct stat st;
    if (::stat(driveInfo.root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        r.error = winerr::NotReady;
        return r;
    }

    std::vector<std::string> comps;
    if (rest.empty() || rest.front() != '\\')
        applyComponents(comps, folder);
    applyComponents(comps, rest);

    fs::path host = driveInfo.root;
    bool searching = true;
    for (const auto& comp : comps) {
        if (searching) {
            if (auto found = findEntry(host, comp)) {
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

char driveLetterOf(std::string_view drive) {
    drive = trimSpace(drive);
    if (drive.empty())
        return DriveMap::instance().currentDrive();
    if (!isLetter(drive[0]))
        return 0;
    if (drive.size() == 1 || drive[1] == ':')
        return upperAscii(drive[0]);
    return 0;
}

} // namespace rt
