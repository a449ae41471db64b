#include "services/RegistryQueries.h"

#include <algorithm>

namespace services {

namespace {

// The types whose data is a text ended by a zero byte.
bool isText(rt::DWORD type) {
    return type == rt::REG_SZ || type == rt::REG_EXPAND_SZ || type == rt::REG_MULTI_SZ;
}

} // namespace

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
            buffer.resize(std::min(got, size));
            // A text without its terminating zero; a number or bytes whole.
            if (isText(type) && !buffer.empty() && buffer.back() == '\0')
                buffer.pop_back();
            text = std::move(buffer);
        }
    }
    rt::RegCloseKey(handle);
    return text;
}

} // namespace services
