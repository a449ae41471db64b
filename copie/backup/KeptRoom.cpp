#include "copie/backup/KeptRoom.h"

#include "copie/format/FileHandle.h"
#include "runtime/files/Files.h"
#include "runtime/files/OpenFolder.h"

#include <algorithm>
#include <vector>

namespace vaultsave {

namespace {

// The largest attribute tried first: most of a record block of 16 KiB; a file
// system of smaller blocks refuses it, and half is tried, down to 512 bytes.
constexpr std::size_t kLargestAttribute = 15000;
constexpr std::size_t kSmallestAttribute = 512;

bool writeSpareBytes(int file, std::int64_t bytes) {
    const std::vector<char> block(std::size_t{1} << 16, '\0');
    for (std::int64_t left = bytes; left > 0;) {
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(left, static_cast<std::int64_t>(block.size())));
        if (rt::FWrite(file, block.data(), count) != static_cast<long>(count))
            return false;
        left -= static_cast<std::int64_t>(count);
    }
    return true;
}

// Records as far as the file system takes them: an attribute it refuses is
// tried again at half the size, and the smallest refused ends the records.
void writeSpareRecords(int file, std::int64_t bytes) {
    std::string value(kLargestAttribute, '\0');
    for (int n = 0; bytes > 0;) {
        if (rt::FSetAttribute(file, "room" + std::to_string(n), value)) {
            bytes -= static_cast<std::int64_t>(value.size());
            ++n;
        } else if (value.size() / 2 >= kSmallestAttribute) {
            value.resize(value.size() / 2);
        } else {
            return;
        }
    }
}

} // namespace

KeptRoom::~KeptRoom() {
    if (!name_.empty())
        folder_->erase(name_);
}

std::string KeptRoom::nameBeside(std::string_view controlName) {
    const std::string name(controlName);
    return name.substr(0, name.rfind('.')) + ".TMP";
}

bool KeptRoom::keep(const rt::OpenFolder& folder, std::string_view name, std::int64_t dataBytes,
                    std::int64_t recordBytes) {
    folder_ = &folder;
    copie::FileHandle file(rt::FCreateIn(folder, name));
    if (!file)
        return false;
    name_ = std::string(name);
    const bool written = writeSpareBytes(file.get(), dataBytes);
    if (written)
        writeSpareRecords(file.get(), recordBytes);
    if (written && rt::FCommit(file.get()) && file.close())
        return true;
    file.close();
    release();
    return false;
}

bool KeptRoom::release() {
    if (name_.empty())
        return true;
    const bool erased = folder_->erase(name_);
    name_.clear();
    return erased && folder_->syncFileSystem();
}

} // namespace vaultsave
