#pragma once
// Table files for tests, written with the table-file library itself.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <shapefil.h>
#include <string>
#include <unistd.h>

namespace dbtest {

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vault-db-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// NAME C(12), AMOUNT N(9,2), DAY D, PAID L; `records` records:
// NAME "R<n>", AMOUNT n * 1.5, DAY 2024-01-01 + ((n - 1) % 28) days, PAID odd n;
// every record whose number is a multiple of 4 is marked deleted.
inline void writeSampleDbf(const std::string& path, int records) {
    DBFHandle h = DBFCreate(path.c_str());
    ASSERT_NE(h, nullptr);
    DBFAddField(h, "NAME", FTString, 12, 0);
    DBFAddField(h, "AMOUNT", FTDouble, 9, 2);
    DBFAddNativeFieldType(h, "DAY", 'D', 8, 0);
    DBFAddNativeFieldType(h, "PAID", 'L', 1, 0);
    for (int i = 0; i < records; ++i) {
        const int n = i + 1;
        std::string name = "R";
        name += std::to_string(n);
        DBFWriteStringAttribute(h, i, 0, name.c_str());
        DBFWriteDoubleAttribute(h, i, 1, n * 1.5);
        char day[16];
        std::snprintf(day, sizeof day, "202401%02d", 1 + (n - 1) % 28);
        DBFWriteAttributeDirectly(h, i, 2, day); // raw: the library writes dates as numbers
        DBFWriteLogicalAttribute(h, i, 3, n % 2 ? 'T' : 'F');
        if (n % 4 == 0)
            DBFMarkRecordDeleted(h, i, 1);
    }
    DBFClose(h);
}

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample table's header length (four fields) and record length.
inline constexpr std::size_t kSampleHeaderLength = 32 + 4 * 32 + 1;
inline constexpr std::size_t kSampleRecordLength = 1 + 12 + 9 + 8 + 1;

// The bytes of a sample table of `records` records (written in `dir`).
inline std::string sampleDbfBytes(const TempDir& dir, int records) {
    const std::string path = dir.file("sample.dbf");
    writeSampleDbf(path, records);
    return readAll(path);
}
inline void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace dbtest
