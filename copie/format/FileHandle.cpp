#include "copie/format/FileHandle.h"

#include "runtime/files/Files.h"

namespace copie {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    close();
}

FileHandle FileHandle::open(std::string_view winPath, int mode) {
    return FileHandle(rt::FOpen(winPath, mode));
}

FileHandle FileHandle::create(std::string_view winPath) {
    return FileHandle(rt::FCreate(winPath));
}

bool FileHandle::close() {
    if (handle_ < 0)
        return false;
    return rt::FClose(std::exchange(handle_, -1));
}

} // namespace copie
