#pragma once
// The parsed content of a .reg export file (the registry stand-in's store).
// Key paths are kept folded to upper case: "HKEY_CURRENT_USER\CONTROL PANEL";
// value names likewise ("" is the default value, "@" in the file).

#include "runtime/platform/Registry.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace rt {

struct RegistryValue {
    DWORD type = REG_NONE;
    std::string data; // raw bytes; strings end with their zero byte
};

struct RegistryKey {
    std::string path;                            // folded key path
    std::map<std::string, RegistryValue> values; // by folded name
};

class RegistryFile {
public:
    // Reads and parses a file; a missing or unreadable file is an empty
    // registry. Malformed lines are reported on stderr (once for a given
    // content of the file, not at every read).
    static RegistryFile load(const std::filesystem::path& file);
    // Parses .reg text (UTF-8, or UTF-16LE with its byte-order mark);
    // malformed lines go to `diagnostics` (when given) as
    // "<source>:<line>: <reason>: <line text>".
    static RegistryFile parse(std::string_view text, std::string_view source,
                              std::ostream* diagnostics);

    // The key at a folded path. A key that only exists as the parent of a
    // stored key, and a root, are found with no values.
    bool find(const std::string& path, RegistryKey& out) const;

private:
    std::map<std::string, std::map<std::string, RegistryValue>> keys_;
    friend class RegistryParser;
};

// The registry file: $VAULT_REGISTRY, else $XDG_CONFIG_HOME/vault/registry.reg,
// else ~/.config/vault/registry.reg; empty when none can be named.
std::filesystem::path registryFilePath();

// "HKEY_CURRENT_USER" and the like for a predefined root; nullptr otherwise.
const char* registryRootName(HKEY root);
// The root for a name in a file ("HKEY_CURRENT_USER", any case); 0 if none.
HKEY registryRootFromName(std::string_view name);

std::string registryFold(std::string_view text);
// base + "\" + the sub-key's non-empty components, folded.
std::string registryJoin(std::string_view base, std::string_view subKey);
// The folded path of `subKey` under a predefined root.
std::string registryKeyPath(HKEY root, std::string_view subKey);

} // namespace rt
