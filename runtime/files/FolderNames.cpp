#include "runtime/files/FolderNames.h"

#include "runtime/files/CaseFold.h"
#include "runtime/files/EntryReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace rt {

std::optional<std::vector<std::string>> listNames(int dirFd) {
    const int listing = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (dir == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A read that fails part-way leaves names out: no listing.
    const int err = forEachEntry(dir, [&](const dirent& e) { names.emplace_back(e.d_name); });
    ::closedir(dir);
    if (err != 0)
        return std::nullopt;
    return names;
}

FolderNames::FolderNames(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        add(name);
}

std::vector<std::string> FolderNames::equalNoCase(std::string_view name) const {
    const auto it = byFolded_.find(foldCase(name));
    if (it == byFolded_.end())
        return {};
    return {it->second.begin(), it->second.end()};
}

std::vector<std::string> FolderNames::startingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto it = names_.lower_bound(prefix);
         it != names_.end() && std::string_view(*it).substr(0, prefix.size()) == prefix; ++it)
        found.push_back(*it);
    return found;
}

void FolderNames::add(const std::string& name) {
    if (names_.insert(name).second)
        byFolded_[foldCase(name)].insert(name);
}

void FolderNames::remove(const std::string& name) {
    if (names_.erase(name) == 0)
        return;
    const auto it = byFolded_.find(foldCase(name));
    it->second.erase(name);
    if (it->second.empty())
        byFolded_.erase(it);
}

} // namespace rt
