#include "runtime/platform/MailComposer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

namespace rt {

namespace {

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

std::string oneLineText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

// Encoded-words of at most 45 input bytes each, cut between UTF-8 characters.
std::string encodedWords(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t n = std::min<std::size_t>(45, text.size() - at);
        while (at + n < text.size() && n > 1 &&
               (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            --n;
        std::string b64 = mailBase64(text.substr(at, n));
        b64.erase(std::remove(b64.begin(), b64.end(), '\n'), b64.end());
        if (!out.empty())
            out += "\n ";
        out += "=?UTF-8?B?" + b64 + "?=";
        at += n;
    }
    return out;
}

std::string crlfToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool hasLongLine(std::string_view text) {
    std::size_t run = 0;
    for (char c : text) {
        run = c == '\n' ? 0 : run + 1;
        if (run > 998)
            return true;
    }
    return false;
}

std::string dispositionName(const std::string& name) {
    std::string clean = oneLineText(name);
    bool plain = isAscii(clean) && clean.find_first_of("\"\\") == std::string::npos;
    if (plain)
        return "filename=\"" + clean + "\"";
    static const char* hex = "0123456789ABCDEF";
    std::string pct;
    for (char ch : clean) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_')
            pct += static_cast<char>(c);
        else {
            pct += '%';
            pct += hex[c >> 4];
            pct += hex[c & 15];
        }
    }
    return "filename*=UTF-8''" + pct;
}

std::string dateHeader() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buf[64];
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    long off = local.tm_gmtoff / 60;
    char sign = off < 0 ? '-' : '+';
    off = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%s, %d %s %d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday],
                  local.tm_mday, months[local.tm_mon], local.tm_year + 1900, local.tm_hour,
                  local.tm_min, local.tm_sec, sign, off / 60, off % 60);
    return buf;
}

std::string addressList(const std::vector<MailRecipient>& list) {
    std::string out;
    for (const auto& r : list) {
        if (!out.empty())
            out += ",\n ";
        out += mailMailbox(r);
    }
    return out;
}

} // namespace

std::string mailOneLine(std::string_view text) {
    return oneLineText(text);
}

std::string mailHeaderText(std::string_view text) {
    std::string line = oneLineText(text);
    return isAscii(line) ? line : encodedWords(line);
}

bool mailAddressUsable(std::string_view address) {
    if (address.empty() || address.front() == '-')
        return false;
    for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F ||
            std::string_view("\"<>,;()\\").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::string mailMailbox(const MailRecipient& r) {
    std::string name = oneLineText(r.name);
    if (name.find_first_not_of(' ') == std::string::npos)
        return r.address;
    std::string shown;
    if (!isAscii(name)) {
        shown = encodedWords(name);
    } else {
        shown = "\"";
        for (char c : name) {
            if (c == '"' || c == '\\')
                shown += '\\';
            shown += c;
        }
        shown += "\"";
    }
    return shown + " <" + r.address + ">";
}

std::string mailBase64(std::string_view bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        if (n > 1)
            v |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        if (n > 2)
            v |= static_cast<unsigned char>(bytes[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += n > 1 ? table[(v >> 6) & 63] : '=';
        out += n > 2 ? table[v & 63] : '=';
        lineLength += 4;
        if (lineLength == 76) {
            out += '\n';
            lineLength = 0;
        }
    }
    if (lineLength > 0)
        out += '\n';
    return out;
}

std::string composeMail(const MailContent& mail) {
    std::string m;
    if (mail.from)
        m += "From: " + mailMailbox(*mail.from) + "\n";
    if (!mail.to.empty())
        m += "To: " + addressList(mail.to) + "\n";
    if (!mail.cc.empty())
        m += "Cc: " + addressList(mail.cc) + "\n";
    if (!mail.bcc.empty())
        m += "Bcc: " + addressList(mail.bcc) + "\n";
    m += "Subject: " + mailHeaderText(mail.subject) + "\n";
    m += "Date: " + dateHeader() + "\n";
    m += "MIME-Version: 1.0\n";

    std::string text = crlfToLf(mail.text);
    bool base64Text = hasLongLine(text);
    std::string textHeaders = "Content-Type: text/plain; charset=UTF-8\n"
                              "Content-Transfer-Encoding: " +
                              std::string(base64Text ? "base64" : "8bit") + "\n";
    std::string textBody = base64Text ? mailBase64(text) : text;
    if (!textBody.empty() && textBody.back() != '\n')
        textBody += '\n';

    if (mail.attachments.empty()) {
        m += textHeaders + "\n" + textBody;
        return m;
    }
    std::mt19937_64 random{std::random_device{}()};
    char boundary[64];
    std::snprintf(boundary, sizeof boundary, "=_part_%016llx",
                  static_cast<unsigned long long>(random()));
    m += "Content-Type: multipart/mixed; boundary=\"" + std::string(boundary) + "\"\n\n";
    m += "--" + std::string(boundary) + "\n" + textHeaders + "\n" + textBody;
    for (const auto& a : mail.attachments) {
        m += "--" + std::string(boundary) + "\n";
        m += "Content-Type: application/octet-stream\n";
        m += "Content-Transfer-Encoding: base64\n";
        m += "Content-Disposition: attachment; " + dispositionName(a.name) + "\n\n";
        m += mailBase64(a.content);
    }
    m += "--" + std::string(boundary) + "--\n";
    return m;
}

} // namespace rt
