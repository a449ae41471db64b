#include "runtime/files/FolderFlush.h"

#include <unistd.h>

#include <utility>

namespace rt {

namespace {

FolderFlusher& installedFlusher() {
    static FolderFlusher f;
    return f;
}

} // namespace

int flushFolder(int folderFd) {
    const FolderFlusher& flusher = installedFlusher();
    return flusher ? flusher(folderFd) : ::fsync(folderFd);
}

FolderFlusher setFolderFlusher(FolderFlusher flusher) {
    return std::exchange(installedFlusher(), std::move(flusher));
}

} // namespace rt
