#include "services/DllBindings.h"

#include "runtime/platform/MailSend.h"
#include "runtime/platform/Registry.h"
#include "runtime/platform/ShellFolder.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/StructMemory.h"
#include "runtime/platform/StructWindows.h"
#include "runtime/platform/SystemMetrics.h"
#include "runtime/platform/TimeServer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace services {

int GETSYSTEMMETRICS(int nIndex) {
    return rt::GetSystemMetrics(nIndex);
}

unsigned long MAPISENDMAIL(std::uintptr_t nSession, std::uintptr_t nUIParam, std::string& cMessage,
                           unsigned long nFlags, unsigned long nReserved) {
    auto message = rt::structFromBlock<rt::MapiMessage>(cMessage);
    if (!message)
        return rt::MAPI_E_INVALID_MESSAGE;
    return rt::MAPISendMail(nSession, nUIParam, &*message, static_cast<rt::ULONG>(nFlags),
                            static_cast<rt::ULONG>(nReserved));
}

int MESSAGEBEEP(unsigned nType) {
    return rt::MessageBeep(nType);
}

unsigned long NETREMOTETOD(const std::string& cServer, std::uintptr_t& nBuffer) {
    std::u16string server;
    for (std::size_t i = 0; i + 1 < cServer.size(); i += 2) {
        char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(cServer[i]) |
                                              (static_cast<unsigned char>(cServer[i + 1]) << 8));
        if (unit == 0)
            break;
        server += unit;
    }
    std::uint8_t* buffer = nullptr;
    auto status = rt::NetRemoteTOD(server.c_str(), &buffer);
    nBuffer = reinterpret_cast<std::uintptr_t>(buffer);
    return status;
}

unsigned long NETAPIBUFFERFREE(std::uintptr_t nBuffer) {
    return rt::NetApiBufferFree(reinterpret_cast<void*>(nBuffer));
}

void RTLMOVEMEMORY(std::string& cDestination, std::uintptr_t nSourceAddress, long long nLength) {
    rt::moveIntoBuffer(cDestination, nSourceAddress, nLength);
}

unsigned WAVEOUTGETNUMDEVS() {
    return rt::waveOutGetNumDevs();
}

long REGOPENKEYEXA(std::uint32_t nRoot, const std::string& cSubKey, std::uint32_t nOptions,
                   std::uint32_t nAccess, std::uint32_t& nKey) {
    rt::HKEY key = 0;
    long result = rt::RegOpenKeyExA(nRoot, cSubKey.c_str(), nOptions, nAccess, &key);
    nKey = key;
    return result;
}

long REGQUERYVALUEEXA(std::uint32_t nKey, const std::string& cValueName, std::uint32_t,
                      std::uint32_t& nType, std::string& cData, std::uint32_t& nDataSize) {
    rt::DWORD type = 0;
    rt::DWORD size = static_cast<rt::DWORD>(std::min<std::size_t>(nDataSize, cData.size()));
    rt::BYTE* data = size > 0 ? reinterpret_cast<rt::BYTE*>(cData.data()) : nullptr;
    if (!data)
        size = 0;
    long result = rt::RegQueryValueExA(nKey, cValueName.c_str(), nullptr, &type, data, &size);
    nType = type;
    nDataSize = size;
    return result;
}

long REGCLOSEKEY(std::uint32_t nKey) {
    return rt::RegCloseKey(nKey);
}

std::uintptr_t SHBROWSEFORFOLDER(const std::string& cBrowseInfo) {
    auto info = rt::structFromBlock<rt::BROWSEINFOA>(cBrowseInfo);
    if (!info)
        return 0;
    return rt::SHBrowseForFolderA(&*info);
}

int SHGETPATHFROMIDLIST(std::uintptr_t nItemList, std::string& cPath) {
    std::vector<char> buffer(rt::MAX_PATH, '\0');
    int ok = rt::SHGetPathFromIDListA(nItemList, buffer.data());
    std::size_t n = std::min(cPath.size(), buffer.size());
    std::memcpy(cPath.data(), buffer.data(), n);
    return ok;
}

void COTASKMEMFREE(std::uintptr_t nAddress) {
    rt::CoTaskMemFree(nAddress);
}

} // namespace services
