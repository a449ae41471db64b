#pragma once
// The header of a table file, read and checked before any other reader sees
// the file.
//
//   offset  size  content
//        0     1  version byte (low three bits 3 or 4; 0x30-0x32 for the later variant)
//        1     3  date of the last update, YY MM DD
//        4     4  number of records, unsigned little-endian
//        8     2  header length in bytes (records start there), little-endian
//       10     2  record length in bytes (deletion flag included), little-endian
//       12    17  reserved
//       29     1  language driver: the code page of the text (DbfText.h)
//       30     2  reserved
//       32  32*n  one descriptor per field (below), then the byte 0x0D;
//                 the header may hold more bytes after it (the later variant
//                 keeps a 263-byte trailer there)
//
//   field descriptor (32 bytes)
//        0    11  name, upper case, NUL-padded
//       11     1  type: C N F L D
//       12     4  reserved
//       16     1  length
//       17     1  decimals
//       18    14  reserved
//
// The records follow at the header length, record length bytes each, in
// record-number order (RecordLayout.h describes one record).

#include "runtime/db/Field.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt::db {

struct DbfHeader {
    std::uint32_t recordCount = 0;
    std::uint32_t headerLength = 0;
    std::uint32_t recordLength = 0;
    unsigned char languageDriver = 0;
    std::vector<Field> fields;
};

inline constexpr std::size_t kDbfFileHeaderSize = 32;
inline constexpr std::size_t kDbfFieldDescriptorSize = 32;
inline constexpr unsigned char kDbfHeaderTerminator = 0x0D;

// Reads and checks the header of the table file open as `fd` (`path` names
// it in errors): a regular file whose header, field descriptors and record
// lengths agree and that holds every record its header counts. Anything else
// raises a runtime error (EG_OPEN) that says what is wrong.
DbfHeader readDbfHeader(int fd, const std::string& path);

// Reads up to `n` bytes at `offset` of the file open as `fd` into `to`, past
// interruptions and short reads; answers the count read (short at the end of
// the file or on an error).
std::size_t readAt(int fd, char* to, std::size_t n, std::uint64_t offset);

// The same checks on the file's bytes (at least its header; `fileSize` is the
// whole file's size).
DbfHeader parseDbfHeader(const std::string& bytes, std::uint64_t fileSize, const std::string& path);

} // namespace rt::db
