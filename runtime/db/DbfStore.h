#pragma once
// Records read from a table file, read-only, one record at a time through
// the table-file reader; nothing of the file is kept beyond the record read
// last.
//
// The file is opened once: its header is checked (DbfHeader.h) and the reader
// reads header and records through that same open, so a file replaced on
// disk meanwhile is never read half from one file and half from the other.
// The reader's own error messages go into the runtime error it causes.

#include "runtime/db/DbfHeader.h"
#include "runtime/db/DbfText.h"
#include "runtime/db/TableStore.h"

#include <memory>
#include <string>

namespace rt::db {

class DbfStore : public TableStore {
public:
    // Opens the table file at the host path `path`; raises EG_OPEN when it is
    // missing, not a table file (see readDbfHeader), refused by the reader or
    // read by it otherwise than checked.
    explicit DbfStore(const std::string& path);
    ~DbfStore() override;
    DbfStore(const DbfStore&) = delete;
    DbfStore& operator=(const DbfStore&) = delete;

    const DbfHeader& header() const { return header_; }
    std::uint32_t count() const override { return header_.recordCount; }
    // Raises EG_READ when the record cannot be read (the file changed since);
    // the next read reads the file again.
    std::string_view record(std::uint32_t recNo, const char* operation) const override;
    bool readOnly() const override { return true; }
    // Text fields are read in the code page the header names.
    std::string text(std::string_view stored) const override { return text_.toUtf8(stored); }

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    DbfHeader header_;
    DbfText text_;
    std::string path_;
};

} // namespace rt::db
