#pragma once
// The Windows structures that the shell, mail and network stand-ins take, in
// the platform's C layout (the layout the structure library packs), and a
// checked copy of a packed block into one of them.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace rt {

using HWND = std::uintptr_t;
using ULONG = std::uint32_t;

// The shell's folder-browser request (ANSI form).
struct BROWSEINFOA {
    HWND hwndOwner;
    std::uintptr_t pidlRoot; // 0: the tree starts at the desktop
    char* pszDisplayName;    // a buffer of MAX_PATH bytes, or null
    const char* lpszTitle;   // zero-terminated, or null
    std::uint32_t ulFlags;
    std::uintptr_t lpfn; // callback address (not called by the stand-in)
    std::intptr_t lParam;
    std::int32_t iImage;
};

struct MapiRecipDesc {
    ULONG ulReserved;
    ULONG ulRecipClass; // MAPI_ORIG, MAPI_TO, ...
    char* lpszName;
    char* lpszAddress;
    ULONG ulEIDSize;
    void* lpEntryID;
};

struct MapiFileDesc {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition; // 0xFFFFFFFF: not placed in the text
    char* lpszPathName;
    char* lpszFileName; // null: the name comes from the path
    void* lpFileType;
};

struct MapiMessage {
    ULONG ulReserved;
    char* lpszSubject;
    char* lpszNoteText;
    char* lpszMessageType;
    char* lpszDateReceived;
    char* lpszConversationID;
    ULONG flFlags;
    MapiRecipDesc* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDesc* lpRecips;
    ULONG nFileCount;
    MapiFileDesc* lpFiles;
};

// The network API's time of day: 12 32-bit members, 48 bytes.
struct TIME_OF_DAY_INFO {
    std::uint32_t tod_elapsedt; // seconds since 1 January 1970 (UTC)
    std::uint32_t tod_msecs;
    std::uint32_t tod_hours; // UTC
    std::uint32_t tod_mins;
    std::uint32_t tod_secs;
    std::uint32_t tod_hunds;
    std::int32_t tod_timezone; // minutes west of UTC; -1 when undefined
    std::uint32_t tod_tinterval;
    std::uint32_t tod_day;
    std::uint32_t tod_month;
    std::uint32_t tod_year;
    std::uint32_t tod_weekday; // 0 = Sunday
};
static_assert(sizeof(TIME_OF_DAY_INFO) == 48);

// The structure held in a packed block; nullopt when the block's size is not
// the structure's.
template <class T> std::optional<T> structFromBlock(const std::string& block) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (block.size() != sizeof(T))
        return std::nullopt;
    T t;
    std::memcpy(&t, block.data(), sizeof(T));
    return t;
}

} // namespace rt
