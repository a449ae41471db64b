#pragma once
// A read-only registry served from a file in the .reg export format:
//
//   Windows Registry Editor Version 5.00
//   [HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]
//   "CaptionHeight"="-330"
//   @="default value"
//   "Flags"=dword:00000010
//   "Bin"=hex:01,02,03
//   "Path"=hex(2):25,00,41,00,00,00
//
// The file is named by VAULT_REGISTRY (default
// $XDG_CONFIG_HOME/vault/registry.reg, then ~/.config/vault/registry.reg);
// a missing file is an empty registry. It is read again at every open, so a
// key handle sees the file as it was when the key was opened. Keys and value
// names match without regard to case; "@" is the default value (the empty
// name). Strings are UTF-8; hex(2) and hex(7) data (UTF-16LE in exports) are
// decoded to UTF-8 bytes with their terminating zeros. A malformed line is
// reported on standard error with its line number and ignored.

#include <cstdint>

namespace rt {

using HKEY = std::uint32_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;

constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr HKEY HKEY_USERS = 0x80000003u;
constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr DWORD KEY_QUERY_VALUE = 1;

// Opens `subKey` (may be null or empty: the key itself) under a predefined
// root or an open key. ERROR_SUCCESS and *result = the new handle, or
// ERROR_FILE_NOT_FOUND when no such key exists (*result = 0). Options and
// access are accepted and ignored (the registry is read-only).
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result);

// Queries a value of an open key (`valueName` null or "" = the default value).
// *type (when not null) receives the type. With `data` null, *size receives
// the size in bytes (a string's size counts its terminating zero) and the
// answer is ERROR_SUCCESS. With a buffer of *size bytes: the data is copied
// and *size set to its length; a buffer too small gives ERROR_MORE_DATA with
// *size = the size needed and nothing copied. A missing value gives
// ERROR_FILE_NOT_FOUND; an unknown handle ERROR_INVALID_HANDLE.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);

// Closes an open key; ERROR_INVALID_HANDLE for a handle that is not open.
LONG RegCloseKey(HKEY key);

} // namespace rt
