#pragma once
// Files for the tests of both programs: whole files read and written as bytes,
// reproducible test data, and volumes written by hand record by record, as a
// crafted or damaged medium would hold them.

#include "copie/format/ControlRecord.h"
#include "copie/format/RunMark.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace volume_files {

namespace fs = std::filesystem;

// A fresh, empty folder for the running test, named after `prefix`, the
// process and the test.
inline fs::path scratchFolder(const std::string& prefix) {
    const fs::path root = fs::temp_directory_path() /
                          (prefix + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Writes `bytes` as the whole file, creating its folders.
inline void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Bytes that differ from file to file and from offset to offset.
inline std::string pattern(std::size_t size, unsigned seed) {
    std::string s(size, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// The names of the run marks (copie::RunMark) in a volume's folder.
inline std::set<std::string> runMarksIn(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (copie::RunMark::among({name}).marked())
            out.insert(name);
    }
    return out;
}

struct Piece {
    std::string name;
    std::int32_t initByte;
    std::int32_t length;
    std::int32_t rest;
    std::string bytes; // the piece's data
};

// Writes volume `number` into `folder`: the control file (the header, its
// piece count set from `pieces`, then one record a piece) and the data file.
inline void writeVolume(const fs::path& folder, int number, const copie::ControlRecord& header,
                        const std::vector<Piece>& pieces) {
    std::string control;
    std::string data;
    auto add = [&control](const copie::ControlRecord& r) {
        const auto bytes = r.encode();
        control.append(bytes.data(), bytes.size());
    };
    copie::ControlRecord h = header;
    h.SizeArchivio = static_cast<std::int32_t>(pieces.size()) - 1;
    add(h);
    for (const Piece& p : pieces) {
        add({p.name, static_cast<std::int32_t>(data.size()), p.initByte, p.length, p.rest});
        data += p.bytes;
    }
    const std::string n = std::string(number < 10 ? "00" : "0") + std::to_string(number);
    writeFile(folder / ("FCTRL" + n + ".REC"), control);
    writeFile(folder / ("FBACK" + n + ".REC"), data);
}

} // namespace volume_files
