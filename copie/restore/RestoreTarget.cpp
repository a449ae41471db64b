#include "copie/restore/RestoreTarget.h"

#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <algorithm>

#include <unistd.h>

namespace vaultload {

using rt::OpenFolder;

namespace {

// Tries of a temporary name before the creation is given up.
constexpr int kTemporaryNameTries = 100;

std::string temporaryName(const std::string& name, int attempt) {
    return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

// True when `now` (the state of a name now) is the file `file`.
bool isFile(const std::optional<rt::FileState>& now, const rt::FileState& file) {
    return now && now->sameFile(file);
}

bool replaceable(OpenFolder::Entry entry) {
    return entry == OpenFolder::Entry::None || entry == OpenFolder::Entry::File ||
           entry == OpenFolder::Entry::Link;
}

} // namespace

std::string targetFolderBusy(const std::string& folder) {
    return "La cartella " + folder +
           " è già in uso da un'altra copia o da un altro ripristino degli archivi.";
}

RestoreTarget::~RestoreTarget() {
    abandon();
}

RestoreTarget::Result RestoreTarget::openFolder(const std::string& winFolder) {
    if (folders_.count(winFolder))
        return Result::Ok;
    OpenFolder opened;
    if (OpenFolder::open(winFolder, opened) != 0)
        return Result::FolderMissing;
    const std::optional<rt::FileState> identity = opened.state(".");
    if (!identity)
        return Result::FolderMissing;
    // The same folder under another name holds this run's lock already.
    if (std::none_of(lockedFolders_.begin(), lockedFolders_.end(),
                     [&](const rt::FileState& locked) { return locked.sameFile(*identity); })) {
        if (!opened.lock())
            return Result::FolderBusy;
        lockedFolders_.push_back(*identity);
    }
    folders_.emplace(winFolder, std::move(opened));
    return Result::Ok;
}

void RestoreTarget::adoptFolder(const std::string& winFolder, OpenFolder folder) {
    if (const auto identity = folder.state("."))
        lockedFolders_.push_back(*identity);
    folders_.insert_or_assign(winFolder, std::move(folder));
}

OpenFolder* RestoreTarget::folder(const std::string& winFolder) {
    const auto it = folders_.find(winFolder);
    return it == folders_.end() ? nullptr : &it->second;
}

RestoreTarget::Result RestoreTarget::start(const std::string& winFolder, const std::string& name,
                                           std::int64_t size) {
    abandon();
    if (const Result opened = openFolder(winFolder); opened != Result::Ok)
        return opened == Result::FolderMissing ? Result::WriteFailed : opened;
    OpenFolder* target = folder(winFolder);
    if (const auto old = target->findEntry(name); old && !replaceable(target->entry(*old)))
        return Result::NotErased;

    Pending pending;
    pending.folder = target;
    pending.name = name;
    pending.size = size;
    for (int attempt = 1; attempt <= kTemporaryNameTries; ++attempt) {
        pending.temporary = temporaryName(name, attempt);
        // Tracked before it exists, so that no signal leaves it behind.
        InterruptCleanup::track(target->fd(), pending.temporary);
        const int handle = rt::FCreateNewIn(*target, pending.temporary);
        const auto created = handle >= 0 ? rt::FState(handle) : std::nullopt;
        if (handle >= 0 && !created)
            rt::FClose(handle);
        if (created) {
            pending.identity = *created;
            pending.file = copie::FileHandle(handle);
            pending_ = std::move(pending);
            return Result::Ok;
        }
        InterruptCleanup::untrack();
        if (rt::FError() != rt::winerr::kFileExists)
            break;
    }
    return Result::WriteFailed;
}

int RestoreTarget::handle() const {
    return pending_ ? pending_->file.get() : -1;
}

RestoreTarget::Result RestoreTarget::finish() {
    if (!pending_)
        return Result::WriteFailed;
    Pending& p = *pending_;
    const bool whole = rt::FSeek(p.file.get(), 0, rt::FS_END) == p.size;
    if (!p.file.close() || !whole || !isFile(p.folder->state(p.temporary), p.identity)) {
        abandon();
        return Result::WriteFailed;
    }
    // What stands under the name now (it may differ in letter case).
    const std::optional<std::string> old = p.folder->findEntry(p.name);
    if (old && !replaceable(p.folder->entry(*old))) {
        abandon();
        return Result::NotErased;
    }
    if (!p.folder->rename(p.temporary, p.name)) {
        abandon();
        return Result::WriteFailed;
    }
    InterruptCleanup::untrack();
    // An earlier copy under another letter case goes once the file is in
    // place (unless the folder's file system took it as the same name).
    const bool twin = old && *old != p.name && !isFile(p.folder->state(*old), p.identity);
    OpenFolder* target = p.folder;
    pending_.reset();
    if (twin && !target->erase(*old))
        return Result::NotErased;
    return Result::Ok;
}

void RestoreTarget::abandon() {
    if (!pending_)
        return;
    Pending& p = *pending_;
    p.file.close();
    // Erased only while the name is still this run's file.
    if (isFile(p.folder->state(p.temporary), p.identity))
        p.folder->erase(p.temporary);
    InterruptCleanup::untrack();
    pending_.reset();
}

} // namespace vaultload
