#pragma once
// Registry reads as raw text.

#include "runtime/platform/Registry.h"

#include <string>

namespace services {

// The value `valueName` ("" for the key's default value) of the key `key`
// under the predefined root `root` (rt::HKEY_CURRENT_USER ...), as the raw
// bytes of its data: a text without its terminating zero, a number (all four
// bytes of a REG_DWORD, the lowest first) and binary data whole. "" when the
// key cannot be opened, when the value is missing or empty, and when the value
// cannot be read.
std::string QUERYREGISTRY(rt::HKEY root, const std::string& key, const std::string& valueName);

} // namespace services
