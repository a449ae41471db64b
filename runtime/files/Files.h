#pragma once
// The runtime's low-level file functions over Windows paths (see DriveMap.h).
// Failures are answered by the return value (-1, a short count, false) and by
// FError(), the Windows error number of the last file operation (0 after a
// success). Handles are small positive integers; -1 is "no handle".
//
// This header also brings in the folder functions (Directory.h), free space
// (DiskSpace.h) and the current drive and folders (Drives.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// FOpen modes (the low bits; share-mode bits above them are accepted and
// ignored).
constexpr int FO_READ = 0;
constexpr int FO_WRITE = 1;
constexpr int FO_READWRITE = 2;

// FSeek origins.
constexpr int FS_SET = 0;
constexpr int FS_RELATIVE = 1;
constexpr int FS_END = 2;

// Only ordinary files are opened, and an open never blocks: a folder, a pipe
// (FIFO), a device or a socket is refused at once with FError() 5. Opening
// for writing (FCreate, FOpen with FO_WRITE or FO_READWRITE) never follows a
// symbolic link: a link in the file's place is refused with 5 and left as it
// is; reading follows a link to an ordinary file.

// Creates a file, or empties an existing one, and opens it for reading and
// writing. Answers the handle, -1 on failure.
int FCreate(std::string_view winPath);

// Opens an existing file (FO_READ, FO_WRITE or FO_READWRITE) at position 0.
// Answers the handle, -1 on failure.
int FOpen(std::string_view winPath, int mode = FO_READ);

class OpenFolder;
struct FileState;

// FCreate and FOpen of the file `name` (one component, no separator) in an
// open folder, whatever its path names meanwhile.
int FCreateIn(const OpenFolder& folder, std::string_view name);
int FOpenIn(const OpenFolder& folder, std::string_view name, int mode = FO_READ);
// Creates the ordinary file `name` in an open folder, which must not hold
// that name yet (a link there counts, and is not followed), and opens it for
// reading and writing; -1 with FError() 80 when the name is taken.
int FCreateNewIn(const OpenFolder& folder, std::string_view name);
// Creates an ordinary file without a name in an open folder (on its file
// system) and opens it for reading and writing: nothing else can reach it,
// and it is gone when closed or when the process ends, unless FLinkIn gave it
// a name. -1 with FError() when it cannot be made (also where the file system
// has no files without a name).
int FCreateUnnamedIn(const OpenFolder& folder);
// Gives the file open as `handle` (made by FCreateUnnamedIn in `folder`) the
// name `name` in `folder`; a name that is taken (a link too) is never
// replaced: false with FError() 80. False with FError() on any other failure.
bool FLinkIn(int handle, const OpenFolder& folder, std::string_view name);

// The state of the file open as `handle` now; nullopt (with FError()) on
// failure.
std::optional<FileState> FState(int handle);

// Reads up to `count` bytes; answers the number read (short at the end of the
// file with FError() 0; a short count with FError() != 0 is a read failure).
long FRead(int handle, void* buffer, std::size_t count);
// The bytes read, at most `count`.
std::string FReadStr(int handle, std::size_t count);

// Writes `count` bytes at the current position; answers the number written. A
// short count is a failure: FError() 112 when the disk (or an emulated
// volume) is full, after writing what fits.
long FWrite(int handle, const void* buffer, std::size_t count);
long FWrite(int handle, std::string_view data);

// Buffer size of FCopy where the kernel cannot copy between the two files.
inline constexpr std::size_t kCopyBufferLength = 1 << 20;

// How FCopy moves the bytes: inside the kernel, or read into a buffer and
// written out.
enum class CopyWay { Kernel, Buffer };

// Copies up to `count` bytes from `source`'s position to `target`'s position
// (both move on), inside the kernel where the file systems allow it; answers
// the number of bytes that reached the target. The target's capacity is that
// of FWrite: on a full disk or emulated volume what fits is written and
// FError() is 112. A short count with FError() 0: the source ended. A short
// count with another FError(): a failure, `*readFailed` (when given) telling
// a failed read of the source from a failed write of the target.
//
// With `way` given, the kernel is asked only while it is Kernel. The kernel
// refuses some pairs of files for good (files on two file systems, as a
// removable medium and the disk, or on one that cannot copy between them):
// FCopy then copies through a buffer and turns `*way` to Buffer, so that a
// caller that keeps it for the next files of the same file systems does not
// ask again.
long FCopy(int source, int target, std::size_t count, bool* readFailed = nullptr,
           CopyWay* way = nullptr);

// Moves the position; answers the new position from the start, -1 on failure.
std::int64_t FSeek(int handle, std::int64_t offset, int origin = FS_SET);

// Closes a handle; false when the handle was not open or the close failed
// (for example a delayed write error).
bool FClose(int handle);

// Flushes a handle's data to the device (fsync); false on failure.
bool FCommit(int handle);

// Gives a handle's file the extended attribute "user.<name>" holding `value`
// (replacing one of that name); false with FError() on failure (a file system
// without such attributes, a value larger than it takes, no room).
bool FSetAttribute(int handle, std::string_view name, std::string_view value);

// Cuts a handle's file to its first `length` bytes (no more than it holds) and
// puts the position at its end; false on failure.
bool FTruncate(int handle, std::int64_t length);

// Starts writing `length` bytes of a handle's file from `offset` to the
// device without waiting for them, so that a later FCommit finds less to do;
// false when the handle is not open.
bool FStartWriteBack(int handle, std::int64_t offset, std::int64_t length);

// Flushes a folder's entries (a created or erased file) to the device; false
// on failure.
bool SyncFolder(std::string_view winFolder);

// Erases an ordinary file: 0, or -1 with FError(). A read-only file (no write
// permission bit) is refused with 5, whoever runs the program; so are folders
// and anything that is not an ordinary file. A symbolic link is erased itself,
// never what it leads to. When a name that is there is not erased, errno
// holds the host's error (EACCES for what is refused here), for words that
// tell why.
int FErase(std::string_view winPath);
// FErase of the file `name` (one component) in an open folder.
int FEraseIn(const OpenFolder& folder, std::string_view name);

// The Windows error number of the last file operation; 0 after a success.
int FError();
// Sets the last error (for functions built on this layer).
void SetFError(int code);

// Closes every open handle (tests; the end of a job that was abandoned).
void FCloseAll();

} // namespace rt

#include "runtime/files/Directory.h"
#include "runtime/files/DiskSpace.h"
#include "runtime/files/Drives.h"
