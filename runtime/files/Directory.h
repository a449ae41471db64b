#pragma once
// Folder functions over Windows paths: existence tests, listings, folder
// creation. Every function sets FError().

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What tells one state of a file from another: the file itself (device and
// inode), its size and its modification time.
struct FileState {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    bool operator==(const FileState&) const = default;
    // The same file, whatever its size and time now.
    bool sameFile(const FileState& other) const {
        return device == other.device && inode == other.inode;
    }
};

struct DirEntry {
    std::string name; // the file's name as stored, without its folder
    std::int64_t size = 0;
    FileState state; // of the file a link leads to, for a link
};

// The folder part and the mask of a folder-and-mask text, split at the last
// "\" or "/": the folder keeps its separator ("C:\DATI\", "C:\DATI/"); with
// no separator it is "X:" after a drive letter, "" otherwise.
struct FolderAndMask {
    std::string_view folder;
    std::string_view mask;
};
FolderAndMask SplitFolderAndMask(std::string_view folderAndMask);

// Existence test. An attribute containing "D" (as "D" or "=D*") asks for a
// folder (a link to a folder counts); without it, for a file: an ordinary file
// or a symbolic link, whatever the link leads to (a folder, a pipe or a device
// does not count).
bool File(std::string_view winPath, std::string_view attr = "");

// The ordinary files in the folder of `folderAndMask` whose names match its
// mask, ordered by their upper-cased names (rt::Upper). A symbolic link that
// leads to an ordinary file is listed as that file (the link's name, the
// file's size); folders, links to anything else, pipes and devices are left
// out. "*" and "?" match as on Windows, without regard to case; "*.*"
// matches every name and "name.*" also matches "name". A folder part that is
// empty or "X:" means the current folder (of the current drive or of X:).
// An empty list with FError() != 0 when the folder cannot be read.
std::vector<DirEntry> Directory(std::string_view folderAndMask);

class OpenFolder;

// The ordinary files of an open folder (and links to them), as Directory lists
// them, whatever mask; an empty list with FError() != 0 when it cannot be read.
std::vector<DirEntry> Directory(const OpenFolder& folder);

// True when `name` matches the Windows mask (no folder part), ignoring case.
bool MatchesMask(std::string_view name, std::string_view mask);

// Creates one folder level (the parent must exist): 0 or the Windows error
// number (183 when it exists already, 3 when the parent is missing).
int MakeDir(std::string_view winPath);

} // namespace rt
