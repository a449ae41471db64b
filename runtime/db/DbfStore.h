#pragma once
// Records read from a table file, read-only, one record at a time through
// the table-file reader; nothing of the file is kept beyond the record read
// last.

#include "runtime/db/DbfHeader.h"
#include "runtime/db/TableStore.h"

#include <memory>
#include <string>

namespace rt::db {

class DbfStore : public TableStore {
public:
    // Opens the checked file (see readDbfHeader); raises EG_OPEN when the
    // reader refuses it or counts it differently.
    DbfStore(const std::string& path, const DbfHeader& header);
    ~DbfStore() override;
    DbfStore(const DbfStore&) = delete;
    DbfStore& operator=(const DbfStore&) = delete;

    std::uint32_t count() const override { return count_; }
    // Raises EG_READ when the record cannot be read (the file changed since).
    std::string_view record(std::uint32_t recNo) const override;
    bool readOnly() const override { return true; }

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::uint32_t count_ = 0;
    std::size_t length_ = 0;
    std::string path_;
};

} // namespace rt::db
