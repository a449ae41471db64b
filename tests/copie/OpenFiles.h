#pragma once
// The files the process holds open, so that a fixture can fail a test that
// leaves a file open (on any way out, the error exit included).

#include <filesystem>
#include <set>
#include <string>

namespace copie_test {

// The host paths of the files open through descriptors; sockets, pipes and
// other non-files (a GUI's connections) are left out.
inline std::multiset<std::string> openFiles() {
    std::multiset<std::string> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e;
        const auto target = std::filesystem::read_symlink(it->path(), e).string();
        if (!e && !target.empty() && target.front() == '/' && target.rfind("/dev/", 0) != 0 &&
            target.rfind("/proc/", 0) != 0)
            out.insert(target);
    }
    return out;
}

// The files open now that were not open in `before`, one a line.
inline std::string filesOpenedSince(const std::multiset<std::string>& before) {
    std::multiset<std::string> now = openFiles();
    for (const auto& f : before) {
        const auto it = now.find(f);
        if (it != now.end())
            now.erase(it);
    }
    std::string out;
    for (const auto& f : now)
        out += f + "\n";
    return out;
}

} // namespace copie_test
