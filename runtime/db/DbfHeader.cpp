#include "runtime/db/DbfHeader.h"

#include "runtime/core/Errors.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace rt::db {

namespace {

constexpr std::size_t kRecordCountAt = 4;
constexpr std::size_t kHeaderLengthAt = 8;
constexpr std::size_t kRecordLengthAt = 10;
constexpr std::size_t kLanguageDriverAt = 29;
constexpr std::size_t kFieldNameSize = 11;
constexpr std::size_t kFieldTypeAt = 11;
constexpr std::size_t kFieldLengthAt = 16;
constexpr std::size_t kFieldDecimalsAt = 17;
constexpr unsigned char kVersionMask = 0x07;
constexpr unsigned char kLaterVariantFirst = 0x30;
constexpr unsigned char kLaterVariantLast = 0x32;
constexpr unsigned kLongTextMultiplier = 256;

[[noreturn]] void notATable(const std::string& path, const std::string& why) {
    throw RuntimeError(EG_OPEN, "Not a valid table file: " + why, 0, "DbUseArea", path);
}

unsigned byteAt(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]);
}
std::uint32_t le16(const std::string& b, std::size_t at) {
    return byteAt(b, at) | (byteAt(b, at + 1) << 8);
}
std::uint32_t le32(const std::string& b, std::size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

bool knownVersion(unsigned char v) {
    const unsigned low = v & kVersionMask;
    return low == 3 || low == 4 || (v >= kLaterVariantFirst && v <= kLaterVariantLast);
}

Field readField(const std::string& b, std::size_t at, const std::string& path) {
    Field f;
    for (std::size_t i = 0; i < kFieldNameSize && b[at + i] != '\0'; ++i) {
        const unsigned char c = static_cast<unsigned char>(b[at + i]);
        if (c > '~' && c != 0x7f)
            notATable(path, "a field name holds a character outside ASCII");
        if (c < ' ' || c == 0x7f)
            notATable(path, "a field name holds a control character");
        f.name += static_cast<char>(c);
    }
    while (!f.name.empty() && f.name.back() == ' ')
        f.name.pop_back();
    if (f.name.empty())
        notATable(path, "a field has no name");
    const char type = b[at + kFieldTypeAt];
    unsigned length = byteAt(b, at + kFieldLengthAt);
    unsigned decimals = byteAt(b, at + kFieldDecimalsAt);
    switch (type) {
    case 'C':
        // Long text fields keep the high byte of the length in "decimals".
        length += decimals * kLongTextMultiplier;
        decimals = 0;
        f.type = FieldType::Character;
        break;
    case 'N':
        f.type = FieldType::Numeric;
        break;
    case 'F':
        f.type = FieldType::Float;
        break;
    case 'L':
        f.type = FieldType::Logical;
        break;
    case 'D':
        f.type = FieldType::Date;
        break;
    default:
        notATable(path, "field " + f.name + " has a type this runtime does not read");
    }
    if (length == 0)
        notATable(path, "field " + f.name + " has no length");
    if ((f.type == FieldType::Date && length != kDateFieldLength) ||
        (f.type == FieldType::Logical && length != kLogicalFieldLength) ||
        ((f.type == FieldType::Numeric || f.type == FieldType::Float) &&
         (length > kMaxNumericLength || decimals >= length)))
        notATable(path, "field " + f.name + " has a length its type does not allow");
    f.length = static_cast<int>(length);
    f.decimals = static_cast<int>(decimals);
    return f;
}

} // namespace

DbfHeader parseDbfHeader(const std::string& b, std::uint64_t fileSize, const std::string& path) {
    if (b.size() < kDbfFileHeaderSize + 1 || fileSize < kDbfFileHeaderSize + 1)
        notATable(path, "the file is shorter than a table header");
    if (!knownVersion(static_cast<unsigned char>(b[0])))
        notATable(path, "unknown version byte");
    DbfHeader h;
    h.recordCount = le32(b, kRecordCountAt);
    h.headerLength = le16(b, kHeaderLengthAt);
    h.recordLength = le16(b, kRecordLengthAt);
    h.languageDriver = static_cast<unsigned char>(byteAt(b, kLanguageDriverAt));
    if (h.headerLength < kDbfFileHeaderSize + kDbfFieldDescriptorSize + 1)
        notATable(path, "the header is too short to declare a field");
    if (h.headerLength > fileSize || h.headerLength > b.size())
        notATable(path, "the header is longer than the file");
    if (h.recordCount > static_cast<std::uint32_t>(INT_MAX))
        notATable(path, "too many records");

    // Descriptors up to the terminator, which must lie inside the header.
    std::size_t at = kDbfFileHeaderSize;
    while (at < h.headerLength && static_cast<unsigned char>(b[at]) != kDbfHeaderTerminator) {
        if (at + kDbfFieldDescriptorSize > h.headerLength)
            notATable(path, "a field descriptor is cut off");
        h.fields.push_back(readField(b, at, path));
        at += kDbfFieldDescriptorSize;
    }
    if (at >= h.headerLength)
        notATable(path, "the field list has no end mark");
    if (h.fields.empty())
        notATable(path, "no fields");

    std::uint64_t sum = 1;
    for (const auto& f : h.fields)
        sum += static_cast<std::uint64_t>(f.length);
    // A longer record length is refused too: the header then does not tell
    // whether the records lie at its length or at the fields'.
    if (sum != h.recordLength)
        notATable(path, "the record length does not match the fields");
    const std::uint64_t needed =
        h.headerLength + static_cast<std::uint64_t>(h.recordCount) * h.recordLength;
    if (needed > fileSize)
        notATable(path, "the file is truncated: it holds fewer records than its header counts");
    return h;
}

std::size_t readAt(int fd, char* to, std::size_t n, std::uint64_t offset) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, to + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

DbfHeader readDbfHeader(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw RuntimeError(EG_OPEN, "Table file cannot be opened", 13, "DbUseArea", path);
    if (!S_ISREG(st.st_mode))
        notATable(path, "not an ordinary file");
    // The header is at most 64 KiB (its length is a 16-bit number).
    constexpr std::size_t kMaxHeader = 65536;
    std::string bytes(std::min<std::uint64_t>(kMaxHeader, static_cast<std::uint64_t>(st.st_size)),
                      '\0');
    const std::size_t got = readAt(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(got);
    return parseDbfHeader(bytes, static_cast<std::uint64_t>(st.st_size), path);
}

} // namespace rt::db
