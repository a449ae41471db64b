#pragma once
// The network API's time of day of a server: NetRemoteTOD and
// NetApiBufferFree with their Windows arguments and results. The stand-in
// asks the server for the time with SNTP over UDP, port 123 or the port in
// the environment variable VAULT_TIME_PORT, and waits a bounded time for a
// complete, matching answer. The time-zone member is the offset of this
// workstation's local time zone at that moment.

#include "runtime/platform/StructWindows.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

using NET_API_STATUS = std::uint32_t;
inline constexpr NET_API_STATUS NERR_Success = 0;
inline constexpr NET_API_STATUS ERROR_BAD_NETPATH = 53;
inline constexpr NET_API_STATUS ERROR_SEM_TIMEOUT = 121;
inline constexpr NET_API_STATUS ERROR_INVALID_PARAMETER_NET = 87;
inline constexpr NET_API_STATUS RPC_S_SERVER_UNAVAILABLE = 1722;

// How long the stand-in waits for the server's answer.
inline constexpr std::chrono::milliseconds kTimeServerTimeout{2000};

// The monotonic clock the wait is measured on (tests replace it; an empty
// function restores std::chrono::steady_clock).
using TimeServerClock = std::function<std::chrono::steady_clock::time_point()>;
void setTimeServerClock(TimeServerClock clock);

// Asks `server` ("\\NAME" or "NAME" in UTF-16, zero-terminated; null or
// empty for this workstation; "\\" alone names no server) for its time of
// day. On success *buffer
// receives a TIME_OF_DAY_INFO that NetApiBufferFree releases, and the answer
// is NERR_Success; otherwise *buffer is null and the answer a network error
// (53 no such server, 121 no answer in time, 1722 no usable answer).
NET_API_STATUS NetRemoteTOD(const char16_t* server, std::uint8_t** buffer);

// Releases a buffer that NetRemoteTOD returned (null or unknown: nothing).
NET_API_STATUS NetApiBufferFree(void* buffer);

// The UDP port of time servers: VAULT_TIME_PORT when it holds a number
// 1..65535, else 123.
unsigned short timeServerPort();

// The time of day that an SNTP answer carries, or nullopt when `reply` is not
// a complete server answer to the request whose transmit time stamp was
// `requestStamp` (too short, wrong mode or version, unsynchronised, a
// different originate stamp, no transmit stamp).
std::optional<TIME_OF_DAY_INFO> timeOfDayFromSntp(const std::string& reply,
                                                  std::uint64_t requestStamp);

// The time of day of a moment (seconds since 1970, UTC) with the local time
// zone's offset.
TIME_OF_DAY_INFO timeOfDayAt(std::int64_t unixSeconds, std::uint32_t milliseconds);

} // namespace rt
