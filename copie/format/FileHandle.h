#pragma once
// Owner of one runtime file handle: the handle is closed when the owner goes,
// on every way out of the function that opened it, the error exit included.

#include <string_view>
#include <utility>

namespace copie {

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int handle) : handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    /// rt::FOpen(path, mode) / rt::FCreate(path), owned.
    static FileHandle open(std::string_view winPath, int mode);
    static FileHandle create(std::string_view winPath);

    int get() const { return handle_; }
    explicit operator bool() const { return handle_ >= 0; }

    /// Closes the handle now; false when the close failed (a delayed write
    /// error) or nothing was open.
    bool close();

private:
    int handle_ = -1;
};

} // namespace copie
