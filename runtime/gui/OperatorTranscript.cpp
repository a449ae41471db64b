#include "runtime/gui/OperatorTranscript.h"

#include "runtime/gui/OperatorFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace rt {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are
// not one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t len = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) {
            lo = 0xA0;
        } else if (c == 0xED) {
            hi = 0x9F;
        }
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) {
            lo = 0x90;
        } else if (c == 0xF4) {
            hi = 0x8F;
        }
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    if (byte(i + 1) < lo || byte(i + 1) > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < len; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return len;
}

} // namespace

std::string jsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                const std::size_t len = utf8Length(utf8, i);
                if (len == 0) {
                    out += "\xEF\xBF\xBD"; // U+FFFD for a byte that is no UTF-8
                    ++i;
                    continue;
                }
                out.append(utf8.substr(i, len));
                i += len;
                continue;
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string transcriptLine(const BoxRecord& r) {
    std::string line = "{\"title\":" + jsonQuote(r.title) + ",\"text\":" + jsonQuote(r.text) +
                       ",\"buttons\":" + std::to_string(r.buttons) +
                       ",\"style\":" + std::to_string(r.style) +
                       ",\"default\":" + std::to_string(r.defaultButton) +
                       ",\"answer\":" + std::to_string(r.answer);
    if (r.unanswered) {
        line += ",\"unanswered\":true";
    }
    if (!r.unfit.empty()) {
        line += ",\"unfit\":" + jsonQuote(r.unfit);
    }
    if (!r.remap.empty()) {
        line += ",\"remap\":" + jsonQuote(r.remap);
    }
    if (!r.remapFailed.empty()) {
        line += ",\"remapFailed\":" + jsonQuote(r.remapFailed);
    }
    line += '}';
    return line;
}

bool appendTranscript(const std::string& path, const BoxRecord& record) {
    const int fd = openTranscript(path);
    if (fd < 0) {
        return false;
    }
    const std::string line = transcriptLine(record) + '\n';
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && done == line.size();
}

} // namespace rt
