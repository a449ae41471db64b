#pragma once
// Where a table's records live: in memory or in a table file. A store hands
// out one record at a time in the layout of RecordLayout.h; it never copies
// the table.

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::db {

class TableStore {
public:
    virtual ~TableStore() = default;
    virtual std::uint32_t count() const = 0;
    // Record recNo (1..count()) as its bytes, deletion flag first. The view
    // stays valid until the next call on the store. A record that cannot be
    // read raises EG_READ naming `operation`.
    virtual std::string_view record(std::uint32_t recNo, const char* operation) const = 0;
    virtual bool readOnly() const = 0;
    // The text (UTF-8) of a text field's bytes as the store holds them;
    // records in memory hold UTF-8.
    virtual std::string text(std::string_view stored) const { return std::string(stored); }
    // Writable stores only (callers check readOnly() first).
    virtual char* writableRecord(std::uint32_t /*recNo*/) { return nullptr; }
    virtual std::uint32_t append(std::string_view /*record*/) { return 0; }
};

} // namespace rt::db
