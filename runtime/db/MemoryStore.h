#pragma once
// Records held in memory, back to back in one buffer in their file layout.

#include "runtime/db/TableStore.h"

#include <string>

namespace rt::db {

class MemoryStore : public TableStore {
public:
    explicit MemoryStore(std::size_t recordLength) : length_(recordLength) {}
    std::uint32_t count() const override { return count_; }
    std::string_view record(std::uint32_t recNo, const char* operation) const override;
    bool readOnly() const override { return false; }
    char* writableRecord(std::uint32_t recNo) override;
    std::uint32_t append(std::string_view record) override;
    void reserve(std::uint32_t records) { bytes_.reserve(records * length_); }

private:
    std::size_t length_;
    std::uint32_t count_ = 0;
    std::string bytes_;
};

} // namespace rt::db
