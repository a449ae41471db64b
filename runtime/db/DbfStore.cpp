#include "runtime/db/DbfStore.h"

#include "runtime/core/Errors.h"

#include <shapefil.h>

namespace rt::db {

struct DbfStore::Handle {
    DBFHandle dbf = nullptr;
    ~Handle() {
        if (dbf)
            DBFClose(dbf);
    }
};

DbfStore::DbfStore(const std::string& path, const DbfHeader& header)
    : handle_(std::make_unique<Handle>()), count_(header.recordCount), length_(header.recordLength),
      path_(path) {
    handle_->dbf = DBFOpen(path.c_str(), "rb");
    if (!handle_->dbf)
        throw RuntimeError(EG_OPEN, "Table file cannot be opened", 0, "DbUseArea", path);
    if (DBFGetRecordCount(handle_->dbf) != static_cast<int>(header.recordCount) ||
        DBFGetFieldCount(handle_->dbf) != static_cast<int>(header.fields.size()))
        throw RuntimeError(EG_OPEN, "Not a valid table file: the reader counts it differently", 0,
                           "DbUseArea", path);
}

DbfStore::~DbfStore() = default;

std::string_view DbfStore::record(std::uint32_t recNo) const {
    if (recNo < 1 || recNo > count_)
        return {};
    const char* raw = DBFReadTuple(handle_->dbf, static_cast<int>(recNo - 1));
    if (!raw)
        throw RuntimeError(EG_READ, "Table record cannot be read", 0, "DbSkip", path_);
    return std::string_view(raw, length_);
}

} // namespace rt::db
