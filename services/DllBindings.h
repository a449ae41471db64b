#pragma once
// The Windows library bindings: one function per entry point, named after the
// entry in upper case, with the entry's parameters in order and its result.
// Parameters that the entry writes are references. Each binding is served by
// this platform's stand-in of the entry (runtime/platform); none raises an
// error when the facility behind it is missing: it answers the entry's
// failure value.
//
// Structures go in as packed blocks (runtime/platform/StructLibrary.h); an
// address comes back as a number. A text passed by reference is written in
// place and keeps its length; the caller cuts it.

#include <cstdint>
#include <string>

namespace services {

// USER32 GetSystemMetrics: the metric `nIndex`.
int GETSYSTEMMETRICS(int nIndex);

// MAPI32 MAPISendMail: `cMessage` is a packed MapiMessage. 0 on success; a
// block that is not a MapiMessage gives MAPI_E_INVALID_MESSAGE.
unsigned long MAPISENDMAIL(std::uintptr_t nSession, std::uintptr_t nUIParam, std::string& cMessage,
                           unsigned long nFlags, unsigned long nReserved);

// USER32 MessageBeep: nonzero when the beep was started.
int MESSAGEBEEP(unsigned nType);

// NetApi32 NetRemoteTOD: `cServer` is the server's name in UTF-16 little
// endian (two bytes a character, a zero pair or the end of the text ends it).
// On success (0) `nBuffer` receives the address of a TIME_OF_DAY_INFO, which
// NETAPIBUFFERFREE releases; otherwise it is 0.
unsigned long NETREMOTETOD(const std::string& cServer, std::uintptr_t& nBuffer);
// NetApi32 NetApiBufferFree: releases a buffer NETREMOTETOD returned.
unsigned long NETAPIBUFFERFREE(std::uintptr_t nBuffer);

// Kernel32 RtlMoveMemory: copies nLength bytes from the address
// nSourceAddress into cDestination's own bytes, never beyond its length.
void RTLMOVEMEMORY(std::string& cDestination, std::uintptr_t nSourceAddress, long long nLength);

// WINMM waveOutGetNumDevs: the number of wave-output devices.
unsigned WAVEOUTGETNUMDEVS();

// ADVAPI32 RegOpenKeyExA: 0 and nKey = the handle, or an error code.
long REGOPENKEYEXA(std::uint32_t nRoot, const std::string& cSubKey, std::uint32_t nOptions,
                   std::uint32_t nAccess, std::uint32_t& nKey);
// ADVAPI32 RegQueryValueExA: with an empty cData or nDataSize 0 only the type
// and the size are answered; otherwise at most min(nDataSize, cData length)
// bytes are written into cData and nDataSize receives the count. 0 on
// success, 234 when the buffer is too small, 2 for a missing value.
long REGQUERYVALUEEXA(std::uint32_t nKey, const std::string& cValueName, std::uint32_t nReserved,
                      std::uint32_t& nType, std::string& cData, std::uint32_t& nDataSize);
// ADVAPI32 RegCloseKey.
long REGCLOSEKEY(std::uint32_t nKey);

// SHELL32 SHBrowseForFolder: `cBrowseInfo` is a packed BROWSEINFO. The chosen
// item list, 0 when cancelled or when the block is not a BROWSEINFO.
std::uintptr_t SHBROWSEFORFOLDER(const std::string& cBrowseInfo);

// SHELL32 SHGetPathFromIDList: writes the item's path and a zero byte into
// cPath (at most its length, and at most 260 bytes). Nonzero on success.
int SHGETPATHFROMIDLIST(std::uintptr_t nItemList, std::string& cPath);

// OLE32 CoTaskMemFree: releases an item list.
void COTASKMEMFREE(std::uintptr_t nAddress);

} // namespace services
