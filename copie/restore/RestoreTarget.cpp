#include "copie/restore/RestoreTarget.h"

#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaultload {

using rt::OpenFolder;

namespace {

// Tries of a temporary name before the creation is given up.
constexpr int kTemporaryNameTries = 100;

std::string temporaryPrefix(const std::string& name) {
    return "." + name + ".";
}

std::string temporaryName(const std::string& name, int attempt) {
    return temporaryPrefix(name) + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
           ".tmp";
}

// The process that made `temporary`, a temporary name of `name`
// (".NAME.<process>-<n>.tmp"); nullopt for any other name.
std::optional<pid_t> temporaryOwner(std::string_view temporary, const std::string& name) {
    std::string_view rest = temporary.substr(temporaryPrefix(name).size());
    constexpr std::string_view suffix = ".tmp";
    if (rest.size() <= suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix)
        return std::nullopt;
    rest.remove_suffix(suffix.size());
    pid_t pid = 0;
    int attempt = 0;
    const char* end = rest.data() + rest.size();
    const auto [dash, pidError] = std::from_chars(rest.data(), end, pid);
    if (pidError != std::errc() || pid <= 0 || dash == end || *dash != '-')
        return std::nullopt;
    const auto [last, attemptError] = std::from_chars(dash + 1, end, attempt);
    if (attemptError != std::errc() || last != end || attempt <= 0)
        return std::nullopt;
    return pid;
}

bool processGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// True when `now` (the state of a name now) is the file `file`.
bool isFile(const std::optional<rt::FileState>& now, const rt::FileState& file) {
    return now && now->sameFile(file);
}

// True when what stands under `name` in `folder` may be replaced: nothing,
// or an ordinary file that may be written or a link, which the folder and
// the entry let go.
bool replaceable(const OpenFolder& folder, const std::string& name) {
    const OpenFolder::Entry entry = folder.entry(name);
    return entry == OpenFolder::Entry::None ||
           ((entry == OpenFolder::Entry::File || entry == OpenFolder::Entry::Link) &&
            folder.mayErase(name));
}

} // namespace

std::string targetFolderBusy(const std::string& folder) {
    return "La cartella " + folder +
           " è già in uso da un'altra copia o da un altro ripristino degli archivi.";
}

RestoreTarget::RestoreTarget(Temporaries temporaries, rt::FolderNames::Lister lister)
    : temporaries_(temporaries), lister_(std::move(lister)) {}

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
    folders_.emplace(winFolder, Folder{std::move(opened), {}, {}, {}});
    return Result::Ok;
}

void RestoreTarget::adoptFolder(const std::string& winFolder, OpenFolder folder) {
    if (const auto identity = folder.state("."))
        lockedFolders_.push_back(*identity);
    folders_.insert_or_assign(winFolder, Folder{std::move(folder), {}, {}, {}});
}

bool RestoreTarget::reaches(const std::string& winFolder, const std::string& other) const {
    const auto held = folders_.find(winFolder);
    return held != folders_.end() && held->second.open.isFolder(other);
}

RestoreTarget::Folder* RestoreTarget::folder(const std::string& winFolder) {
    const auto it = folders_.find(winFolder);
    return it == folders_.end() ? nullptr : &it->second;
}

std::optional<std::string> RestoreTarget::entryFor(Folder& folder, const std::string& name) {
    if (folder.open.state(name))
        return name;
    if (!readNames(folder))
        return std::nullopt;
    for (const std::string& candidate : folder.names->equalNoCase(name)) {
        if (folder.open.state(candidate))
            return candidate;
        folder.names->remove(candidate); // gone since the folder was read
    }
    return std::nullopt;
}

bool RestoreTarget::readNames(Folder& folder) {
    if (!folder.names) {
        if (const auto listed = lister_(folder.open.fd()))
            folder.names.emplace(*listed);
    }
    return folder.names.has_value();
}

void RestoreTarget::eraseStaleTemporaries(Folder& folder, const std::string& name) {
    if (!readNames(folder))
        return;
    for (const std::string& candidate : folder.names->startingWith(temporaryPrefix(name))) {
        const std::optional<pid_t> owner = temporaryOwner(candidate, name);
        if (!owner || *owner == ::getpid() || folder.placed.count(candidate) ||
            !processGone(*owner))
            continue;
        // Only an ordinary file of this user: anything else under such a
        // name is not one of ours.
        struct stat st;
        if (::fstatat(folder.open.fd(), candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (folder.open.erase(candidate))
            folder.names->remove(candidate);
    }
}

RestoreTarget::Result RestoreTarget::start(const std::string& winFolder, const std::string& name,
                                           std::int64_t size) {
    abandon();
    if (const Result opened = openFolder(winFolder); opened != Result::Ok)
        return opened == Result::FolderMissing ? Result::WriteFailed : opened;
    Folder* target = folder(winFolder);
    const std::optional<std::string> old = entryFor(*target, name);
    if (old && !replaceable(target->open, *old))
        return Result::NotErased;
    eraseStaleTemporaries(*target, name);

    Pending pending;
    pending.folder = target;
    pending.name = name;
    pending.size = size;
    // Where the file system has no files without a name: a named one.
    if (!(temporaries_ == Temporaries::Unnamed &&
          holdCreated(pending, rt::FCreateUnnamedIn(target->open))) &&
        !createNamed(pending))
        return Result::WriteFailed;
    pending_ = std::move(pending);
    return Result::Ok;
}

bool RestoreTarget::holdCreated(Pending& pending, int handle) {
    const auto created = handle >= 0 ? rt::FState(handle) : std::nullopt;
    if (!created) {
        if (handle >= 0)
            rt::FClose(handle);
        return false;
    }
    pending.identity = *created;
    pending.file = copie::FileHandle(handle);
    return true;
}

bool RestoreTarget::createNamed(Pending& pending) {
    const OpenFolder& target = pending.folder->open;
    for (int attempt = 1; attempt <= kTemporaryNameTries; ++attempt) {
        pending.temporary = temporaryName(pending.name, attempt);
        // Created and tracked as one step, so that no signal leaves it
        // behind and none erases a name that was taken.
        const rt::StopSignalsDeferred deferred;
        if (holdCreated(pending, rt::FCreateNewIn(target, pending.temporary))) {
            InterruptCleanup::track(target.fd(), pending.temporary, pending.identity);
            return true;
        }
        if (rt::FError() != rt::winerr::kFileExists)
            break;
    }
    pending.temporary.clear();
    return false;
}

bool RestoreTarget::linkUnnamed(Pending& p) {
    const OpenFolder& target = p.folder->open;
    if (rt::FLinkIn(p.file.get(), target, p.name))
        return true;
    if (rt::FError() != rt::winerr::kFileExists)
        return false;
    // An earlier copy stands under the name: the file gets a temporary name
    // (never one that is taken) and replaces the copy in one rename.
    for (int attempt = 1; attempt <= kTemporaryNameTries; ++attempt) {
        p.temporary = temporaryName(p.name, attempt);
        // Tracked as this very file before it is linked: a signal right
        // after the link erases it, and a name that was taken is never
        // erased.
        InterruptCleanup::track(target.fd(), p.temporary, p.identity);
        if (rt::FLinkIn(p.file.get(), target, p.temporary))
            return target.rename(p.temporary, p.name);
        if (rt::FError() != rt::winerr::kFileExists)
            break;
    }
    p.temporary.clear();
    return false;
}

int RestoreTarget::handle() const {
    return pending_ ? pending_->file.get() : -1;
}

RestoreTarget::Result RestoreTarget::finish() {
    if (!pending_)
        return Result::WriteFailed;
    Pending& p = *pending_;
    const bool unnamed = p.temporary.empty();
    const bool whole = rt::FSeek(p.file.get(), 0, rt::FS_END) == p.size;
    // A named file is closed before it replaces anything (a delayed write
    // error is a failure); a file without a name must be open to get one.
    if (!whole ||
        (!unnamed && (!p.file.close() || !isFile(p.folder->open.state(p.temporary), p.identity)))) {
        abandon();
        return Result::WriteFailed;
    }
    // What stands under the name now (it may differ in letter case).
    const std::optional<std::string> old = entryFor(*p.folder, p.name);
    if (old && !replaceable(p.folder->open, *old)) {
        abandon();
        return Result::NotErased;
    }
    if (unnamed ? !linkUnnamed(p) : !p.folder->open.rename(p.temporary, p.name)) {
        abandon();
        return Result::WriteFailed;
    }
    InterruptCleanup::untrack();
    p.temporary.clear();
    Folder& target = *p.folder;
    if (target.names)
        target.names->add(p.name);
    target.placed.insert(p.name);
    target.lastPlaced = p.name;
    // A file without a name is closed once it has its name: a delayed write
    // error then still fails the job.
    const bool closed = !p.file || p.file.close();
    // An earlier copy under another letter case goes once the file is in
    // place (unless the folder's file system took it as the same name).
    const bool twin = old && *old != p.name && !isFile(target.open.state(*old), p.identity);
    pending_.reset();
    if (!closed)
        return Result::WriteFailed;
    if (twin) {
        if (!target.open.erase(*old))
            return Result::NotErased;
        if (target.names)
            target.names->remove(*old);
    }
    return Result::Ok;
}

std::optional<std::string> RestoreTarget::syncPlaced() {
    std::set<std::uint64_t> synced; // the devices
    for (const auto& [winFolder, target] : folders_) {
        if (target.placed.empty())
            continue;
        const std::optional<rt::FileState> identity = target.open.state(".");
        if (identity && synced.count(identity->device))
            continue;
        if (!target.open.syncFileSystem())
            return winFolder + target.lastPlaced;
        if (identity)
            synced.insert(identity->device);
    }
    return std::nullopt;
}

void RestoreTarget::abandon() {
    if (!pending_)
        return;
    Pending& p = *pending_;
    p.file.close();
    // A named file is erased only while the name is still this run's file;
    // one without a name is gone with its handle.
    if (!p.temporary.empty() && isFile(p.folder->open.state(p.temporary), p.identity))
        p.folder->open.erase(p.temporary);
    InterruptCleanup::untrack();
    pending_.reset();
}

} // namespace vaultload
