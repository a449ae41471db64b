#pragma once
// The fixed layout of a table record, as table files store it: one byte for
// the deletion flag ('*' deleted, ' ' live) at offset 0, then every field's
// characters back to back in declaration order, without separators.
//
//   Character  text padded with blanks on the right
//   Numeric    the number right-aligned with `decimals` decimals ("." as separator)
//   Date       "YYYYMMDD", blanks for the empty date
//   Logical    "T" or "F" (also "Y", "N", "?" and blank when read)
//
// Records held in memory use the same layout, so a value is decoded from the
// record where it lies and a table costs its record bytes and nothing more.

#include "runtime/core/Value.h"
#include "runtime/db/Field.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt::db {

inline constexpr char kLiveFlag = ' ';
inline constexpr char kDeletedFlag = '*';

class RecordLayout {
public:
    RecordLayout() = default;
    // Raises a runtime error (EG_ARG) for a field list no table file can
    // hold: no fields, an empty, too long or repeated name, a type outside
    // C N F L D, or a length or decimals the type does not allow.
    explicit RecordLayout(std::vector<Field> fields);

    const std::vector<Field>& fields() const { return fields_; }
    // Record length, deletion flag included.
    std::size_t recordLength() const { return recordLength_; }
    // Position (1-based) of the field named `name` (any case); 0 when none.
    int fieldPos(std::string_view name) const;

    // The value of field `pos` (1-based) in the record `record` (recordLength()
    // bytes). A pos outside the fields answers NIL.
    Value decode(std::string_view record, int pos) const;
    // Writes `v` into field `pos` of `record`; a value of another kind than the
    // field's raises a runtime error (EG_ARG), as does a number too wide.
    void encode(char* record, int pos, const Value& v) const;
    // A record of blanks: a live record whose fields hold their empty values.
    std::string blankRecord() const;
    // The empty value of field `pos`: "" padded, 0, false, the empty date.
    Value emptyValue(int pos) const;

private:
    std::vector<Field> fields_;
    std::vector<std::size_t> offsets_;
    std::size_t recordLength_ = 1;
};

} // namespace rt::db
