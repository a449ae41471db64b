#pragma once
// The names of one folder read once, for a job that looks many names up in
// a folder it changes itself: each lookup without regard to case costs a
// search of the index, not a listing of the folder. The holder tells the
// index about the entries it creates and erases; entries others make after
// the reading are not in it (the exact name is still looked up in the folder
// itself by the caller).

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// The names in the folder open as `dirFd` ("." and ".." left out), listed
// through a descriptor of its own so that `dirFd` is left unmoved; nullopt
// when the folder cannot be listed.
std::optional<std::vector<std::string>> listNames(int dirFd);

class FolderNames {
public:
    // How a folder's names are read (listNames; tests count the readings).
    using Lister = std::function<std::optional<std::vector<std::string>>(int dirFd)>;

    FolderNames() = default;
    explicit FolderNames(const std::vector<std::string>& names);

    // The names equal to `name` without regard to case (rt::equalsNoCase),
    // in sorted order.
    std::vector<std::string> equalNoCase(std::string_view name) const;
    // The names that begin with `prefix` exactly, in sorted order.
    std::vector<std::string> startingWith(std::string_view prefix) const;

    void add(const std::string& name);
    void remove(const std::string& name);

private:
    std::set<std::string, std::less<>> names_;
    std::unordered_map<std::string, std::set<std::string>> byFolded_;
};

} // namespace rt
