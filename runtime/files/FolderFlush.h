#pragma once
// How an open folder's entries (a file made, renamed or erased in it) are put
// on the device: ::fsync of the folder, or a stand-in put in place for a test
// (a medium whose flush fails).

#include <functional>

namespace rt {

// Answers as ::fsync does: 0, or -1 with errno set.
using FolderFlusher = std::function<int(int folderFd)>;

// Flushes the entries of the folder open as `folderFd`.
int flushFolder(int folderFd);

// Puts `flusher` in place (an empty function: ::fsync again) and answers the
// one it replaces.
FolderFlusher setFolderFlusher(FolderFlusher flusher);

} // namespace rt
