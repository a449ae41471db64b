#include "runtime/platform/TimeServer.h"

#include "runtime/core/Process.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstring>
#include <ctime>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <random>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr std::int64_t kNtpToUnix = 2208988800LL; // seconds from 1900 to 1970

TimeServerClock& clockSource() {
    static TimeServerClock clock;
    return clock;
}

std::chrono::steady_clock::time_point now() {
    return clockSource() ? clockSource()() : std::chrono::steady_clock::now();
}

struct Buffers {
    std::mutex mutex;
    std::set<void*> live;
    static Buffers& instance() {
        static Buffers b;
        return b;
    }
};

std::uint64_t readStamp(const std::string& s, std::size_t at) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

void writeStamp(std::string& s, std::size_t at, std::uint64_t v) {
    for (std::size_t i = 0; i < 8; ++i)
        s[at + i] = static_cast<char>((v >> (56 - 8 * i)) & 0xFF);
}

// The host name of "\\NAME" or "NAME" (UTF-16, zero-terminated), 7-bit names only;
// "" for this workstation.
std::optional<std::string> hostOf(const char16_t* server) {
    std::string host;
    for (const char16_t* p = server; *p; ++p) {
        if (*p > 0x7F || *p < 0x20)
            return std::nullopt;
        host += static_cast<char>(*p);
    }
    if (host.empty())
        return host; // this workstation
    std::size_t start = host.find_first_not_of('\\');
    if (start == std::string::npos)
        return std::nullopt; // backslashes and no name
    host.erase(0, start);
    if (host.find('\\') != std::string::npos)
        return std::nullopt;
    return host;
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

NET_API_STATUS askServer(const std::string& host, TIME_OF_DAY_INFO& out) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string port = std::to_string(timeServerPort());
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        return ERROR_BAD_NETPATH;
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, ::freeaddrinfo);

    Socket sock(::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol));
    if (sock.fd() < 0 || ::connect(sock.fd(), found->ai_addr, found->ai_addrlen) != 0)
        return ERROR_BAD_NETPATH;

    // The transmit stamp: now, with random low bits so that the answer can be
    // matched to this request.
    std::uint64_t stamp = (static_cast<std::uint64_t>(std::time(nullptr) + kNtpToUnix) << 32) |
                          (std::random_device{}() & 0xFFFFFFFFu);
    std::string request(48, '\0');
    request[0] = 0x23; // no leap warning, version 4, client
    writeStamp(request, 40, stamp);
    if (::send(sock.fd(), request.data(), request.size(), 0) != 48)
        return RPC_S_SERVER_UNAVAILABLE;

    auto deadline = now() + kTimeServerTimeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now());
        if (left.count() <= 0)
            return ERROR_SEM_TIMEOUT;
        pollfd pfd{sock.fd(), POLLIN, 0};
        int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ERROR_SEM_TIMEOUT;
        std::string reply(512, '\0');
        ssize_t n = ::recv(sock.fd(), reply.data(), reply.size(), 0);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return RPC_S_SERVER_UNAVAILABLE; // refused: nobody listens there
        }
        reply.resize(static_cast<std::size_t>(n));
        if (auto tod = timeOfDayFromSntp(reply, stamp)) {
            out = *tod;
            return NERR_Success;
        }
        // Not an answer to this request: keep waiting for one.
    }
}

} // namespace

void setTimeServerClock(TimeServerClock clock) {
    clockSource() = std::move(clock);
}

unsigned short timeServerPort() {
    std::string text = GetEnv("VAULT_TIME_PORT");
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535)
        return 123;
    return static_cast<unsigned short>(value);
}

TIME_OF_DAY_INFO timeOfDayAt(std::int64_t unixSeconds, std::uint32_t milliseconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    std::tm local{};
    ::gmtime_r(&t, &utc);
    ::localtime_r(&t, &local);
    TIME_OF_DAY_INFO tod{};
    tod.tod_elapsedt = static_cast<std::uint32_t>(unixSeconds);
    tod.tod_msecs = milliseconds;
    tod.tod_hours = static_cast<std::uint32_t>(utc.tm_hour);
    tod.tod_mins = static_cast<std::uint32_t>(utc.tm_min);
    tod.tod_secs = static_cast<std::uint32_t>(utc.tm_sec);
    tod.tod_hunds = milliseconds / 10;
    tod.tod_timezone = static_cast<std::int32_t>(-local.tm_gmtoff / 60);
    tod.tod_tinterval = 310;
    tod.tod_day = static_cast<std::uint32_t>(utc.tm_mday);
    tod.tod_month = static_cast<std::uint32_t>(utc.tm_mon + 1);
    tod.tod_year = static_cast<std::uint32_t>(utc.tm_year + 1900);
    tod.tod_weekday = static_cast<std::uint32_t>(utc.tm_wday);
    return tod;
}

std::optional<TIME_OF_DAY_INFO> timeOfDayFromSntp(const std::string& reply,
                                                  std::uint64_t requestStamp) {
    if (reply.size() < 48)
        return std::nullopt;
    auto first = static_cast<unsigned char>(reply[0]);
    unsigned leap = first >> 6;
    unsigned version = (first >> 3) & 7;
    unsigned mode = first & 7;
    auto stratum = static_cast<unsigned char>(reply[1]);
    if (leap == 3 || version < 1 || version > 4 || mode != 4 || stratum == 0 || stratum > 15)
        return std::nullopt;
    if (readStamp(reply, 24) != requestStamp)
        return std::nullopt;
    std::uint64_t transmit = readStamp(reply, 40);
    if (transmit == 0)
        return std::nullopt;
    // Era: stamps with the top bit clear lie after 2036.
    std::int64_t seconds = static_cast<std::int64_t>(transmit >> 32);
    if (!(seconds & 0x80000000LL))
        seconds += 0x100000000LL;
    seconds -= kNtpToUnix;
    auto ms = static_cast<std::uint32_t>(((transmit & 0xFFFFFFFFu) * 1000) >> 32);
    return timeOfDayAt(seconds, ms);
}

NET_API_STATUS NetRemoteTOD(const char16_t* server, std::uint8_t** buffer) {
    if (!buffer)
        return ERROR_INVALID_PARAMETER_NET;
    *buffer = nullptr;
    TIME_OF_DAY_INFO tod{};
    std::optional<std::string> host = server ? hostOf(server) : std::string();
    if (!host)
        return ERROR_BAD_NETPATH;
    if (host->empty()) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        tod = timeOfDayAt(ms / 1000, static_cast<std::uint32_t>(ms % 1000));
    } else if (NET_API_STATUS status = askServer(*host, tod); status != NERR_Success) {
        return status;
    }
    auto* block = new TIME_OF_DAY_INFO(tod);
    auto& b = Buffers::instance();
    std::lock_guard lock(b.mutex);
    b.live.insert(block);
    *buffer = reinterpret_cast<std::uint8_t*>(block);
    return NERR_Success;
}

NET_API_STATUS NetApiBufferFree(void* buffer) {
    auto& b = Buffers::instance();
    std::lock_guard lock(b.mutex);
    if (b.live.erase(buffer))
        delete static_cast<TIME_OF_DAY_INFO*>(buffer);
    return NERR_Success;
}

} // namespace rt
