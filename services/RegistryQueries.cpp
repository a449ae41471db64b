#include "services/RegistryQueries.h"

namespace services {

std::string QUERYREGISTRY(rt::HKEY root, const std::string& key, const std::string& valueName) {
    rt::HKEY handle = 0;
    if (rt::RegOpenKeyExA(root, key.c_str(), 0, rt::KEY_QUERY_VALUE, &handle) !=
        rt::ERROR_SUCCESS) {
        return {};
    }
    rt::DWORD type = 0;
    rt::DWORD size = 0;
    rt::RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, nullptr, &size);
    std::string text;
    if (size > 0) {
        std::string buffer(size, ' ');
        rt::DWORD got = size;
        // A value that cannot be read now reads as missing, never as the
        // blanks the buffer was prepared with.
        if (rt::RegQueryValueExA(handle, valueName.c_str(), nullptr, &type,
                                 reinterpret_cast<rt::BYTE*>(buffer.data()),
                                 &got) == rt::ERROR_SUCCESS) {
            text = buffer.substr(0, size - 1);
        }
    }
    rt::RegCloseKey(handle);
    return text;
}

} // namespace services
