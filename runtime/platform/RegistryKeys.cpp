// Registry roots and key paths, folded to upper case.
#include "runtime/platform/RegistryFile.h"

#include "runtime/core/Text.h"

namespace rt {

namespace {

constexpr struct {
    HKEY root;
    const char* name;
} kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},     {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},   {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

} // namespace

const char* registryRootName(HKEY root) {
    for (const auto& r : kRoots)
        if (r.root == root)
            return r.name;
    return nullptr;
}

HKEY registryRootFromName(std::string_view name) {
    std::string folded = registryFold(trimSpace(name));
    for (const auto& r : kRoots)
        if (folded == r.name)
            return r.root;
    return 0;
}

std::string registryFold(std::string_view text) {
    return upperAscii(text);
}

std::string registryJoin(std::string_view base, std::string_view subKey) {
    std::string out = registryFold(base);
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t sep = subKey.find('\\', start);
        std::string_view part =
            subKey.substr(start, sep == std::string_view::npos ? sep : sep - start);
        if (!part.empty())
            out += '\\' + registryFold(part);
        if (sep == std::string_view::npos)
            break;
        start = sep + 1;
    }
    return out;
}

std::string registryKeyPath(HKEY root, std::string_view subKey) {
    const char* name = registryRootName(root);
    return registryJoin(name ? name : "", subKey);
}

} // namespace rt
