#include "runtime/platform/Registry.h"

#include "runtime/core/HandleTable.h"
#include "runtime/platform/RegistryFile.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace rt {

namespace {

bool isPredefined(HKEY key) {
    return registryRootName(key) != nullptr;
}

// Open keys: each holds a copy of its values as the file was at the open.
HandleTable<HKEY, RegistryKey>& openKeys() {
    static HandleTable<HKEY, RegistryKey> table;
    return table;
}

// The key that `key` (a predefined root or an open handle) stands for.
bool baseKeyPath(HKEY key, std::string& path) {
    if (isPredefined(key)) {
        path = registryKeyPath(key, "");
        return true;
    }
    const auto open = openKeys().get(key);
    if (!open)
        return false;
    path = open->path;
    return true;
}

} // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, DWORD, HKEY* result) {
    if (result)
        *result = 0;
    std::string base;
    if (!baseKeyPath(key, base))
        return ERROR_INVALID_HANDLE;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    RegistryFile file = RegistryFile::load(registryFilePath());
    std::string path = registryJoin(base, subKey ? subKey : "");
    RegistryKey found;
    if (!file.find(path, found))
        return ERROR_FILE_NOT_FOUND;
    *result = openKeys().add(std::move(found));
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data,
                      DWORD* size) {
    RegistryKey open;
    if (isPredefined(key)) {
        RegistryFile file = RegistryFile::load(registryFilePath());
        file.find(registryKeyPath(key, ""), open);
    } else if (auto found = openKeys().get(key)) {
        open = std::move(*found);
    } else {
        return ERROR_INVALID_HANDLE;
    }
    auto it = open.values.find(registryFold(valueName ? valueName : ""));
    if (it == open.values.end())
        return ERROR_FILE_NOT_FOUND;
    const RegistryValue& v = it->second;
    if (type)
        *type = v.type;
    const auto needed = static_cast<DWORD>(v.data.size());
    if (!data) {
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (!size)
        return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (needed > 0)
        std::memcpy(data, v.data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (isPredefined(key))
        return ERROR_SUCCESS;
    return openKeys().take(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace rt
