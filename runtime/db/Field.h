#pragma once
// A field of a table's record: name, type, length and decimals, as a table
// file declares it.

#include <string>

namespace rt::db {

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F', // stored and read as Numeric
    Logical = 'L',
    Date = 'D',
};

struct Field {
    std::string name; // upper case, at most kMaxFieldName characters
    FieldType type = FieldType::Character;
    int length = 1;   // characters in the record
    int decimals = 0; // numeric fields only
    bool operator==(const Field&) const = default;
};

inline constexpr int kMaxFieldName = 10;
inline constexpr int kDateFieldLength = 8;
inline constexpr int kLogicalFieldLength = 1;
inline constexpr int kMaxNumericLength = 20;
inline constexpr int kMaxCharacterLength = 65535; // long text fields included

} // namespace rt::db
