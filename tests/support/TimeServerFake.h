#pragma once
// A small SNTP server on 127.0.0.1 for tests: it answers each request with
// what a callback makes of it, until it is destroyed. Every wait is bounded.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace testutil {

class SntpFakeServer {
public:
    // Answers a request; an empty text sends nothing.
    using Responder = std::function<std::string(const std::string& request)>;

    explicit SntpFakeServer(Responder responder) : responder_(std::move(responder)) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SntpFakeServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    SntpFakeServer(const SntpFakeServer&) = delete;
    SntpFakeServer& operator=(const SntpFakeServer&) = delete;

    unsigned short port() const { return port_; }
    // Each answer is sent this many times (a chatty or replaying server).
    void repeatAnswers(int times) { repeat_ = times; }
    int requests() const { return requests_; }

    // A server answer to `request` for the UTC moment given, version 4,
    // stratum 2, the request's transmit stamp as originate stamp.
    static std::string reply(const std::string& request, int year, int month, int day, int hour,
                             int minute, int second = 0) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        std::uint64_t seconds = static_cast<std::uint64_t>(::timegm(&tm)) + 2208988800ULL;
        std::string r(48, '\0');
        r[0] = 0x24; // version 4, server
        r[1] = 2;    // stratum
        if (request.size() >= 48)
            r.replace(24, 8, request.substr(40, 8));
        for (std::size_t i = 0; i < 4; ++i)
            r[40 + i] = static_cast<char>((seconds >> (24 - 8 * i)) & 0xFF);
        r[44] = 0x40; // a quarter of a second
        return r;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd pfd{fd_, POLLIN, 0};
            if (::poll(&pfd, 1, 50) <= 0)
                continue;
            char buf[512];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n =
                ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0)
                continue;
            ++requests_;
            std::string answer = responder_(std::string(buf, static_cast<std::size_t>(n)));
            for (int i = 0; i < repeat_ && !answer.empty(); ++i)
                ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                         len);
        }
    }

    Responder responder_;
    int fd_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> repeat_{1};
    std::thread thread_;
};

// A UDP port on 127.0.0.1 where nobody listens (bound, then released).
inline unsigned short unusedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace testutil
