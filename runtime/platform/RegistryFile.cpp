#include "runtime/platform/RegistryFile.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace rt {

RegistryFile RegistryFile::load(const std::filesystem::path& path) {
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Report a file's faults once, not at every open.
    static std::mutex mutex;
    static std::size_t reported = 0;
    std::size_t stamp = std::hash<std::string>()(path.string() + '\n' + text);
    std::ostringstream diag;
    RegistryFile file = parse(text, path.string(), &diag);
    std::lock_guard lock(mutex);
    if (stamp != reported) {
        reported = stamp;
        std::cerr << diag.str();
    }
    return file;
}

bool RegistryFile::find(const std::string& path, RegistryKey& out) const {
    out.path = path;
    out.values.clear();
    auto it = keys_.lower_bound(path);
    if (it != keys_.end() && it->first == path) {
        out.values = it->second;
        return true;
    }
    if (path.find('\\') == std::string::npos)
        return registryRootFromName(path) != 0;
    return it != keys_.end() && it->first.rfind(path + "\\", 0) == 0;
}

std::filesystem::path registryFilePath() {
    if (const char* env = std::getenv("VAULT_REGISTRY"); env && *env)
        return env;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vault" / "registry.reg";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "vault" / "registry.reg";
    return {};
}

} // namespace rt
