#include "copie/backup/BackupJob.h"
#include "copie/backup/VolumeFileNames.h"
#include "copie/format/ChunkCopier.h"
#include "copie/format/FileHandle.h"
#include "copie/format/VolumeDataFile.h"
#include "copie/format/VolumeReader.h"
#include "copie/format/WriteBackPacer.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <algorithm>

namespace vaultsave {

using copie::ControlRecord;
using copie::FileHandle;
using copie::VolumeReader;

namespace {

// Bytes moved in one call of the copy: large calls keep the kernel copying,
// the progress still advances chunk by chunk.
constexpr std::size_t kCopyBlock = 16 * copie::ChunkCopier::kBlockLength;
// Bytes moved in one call once the medium has refused a block: about a page.
constexpr std::size_t kNearlyFullBlock = 4 * copie::kChunkLength;

// The file open as `source` is still the one the listing saw: the same file
// (device and inode), not modified since, not shorter. A file that only grew
// keeps its listed length.
bool unchangedSinceListed(int source, const BackupEntry& entry) {
    const auto now = rt::FState(source);
    return now && now->sameFile(entry.listed) && now->modified == entry.listed.modified &&
           now->size >= entry.listed.size;
}

// The listed entry named `name`, looked for from `next` on, where the pieces
// written in list order find it at once, then from the start; `next` moves
// past it. The end of `entries` when no entry has the name.
std::vector<BackupEntry>::const_iterator
listedEntry(const std::vector<BackupEntry>& entries, const std::string& name,
            std::vector<BackupEntry>::const_iterator& next) {
    const auto named = [&](const BackupEntry& e) { return e.name == name; };
    auto found = std::find_if(next, entries.end(), named);
    if (found == entries.end()) {
        found = std::find_if(entries.begin(), next, named);
        if (found == next)
            return entries.end();
    }
    next = std::next(found);
    return found;
}

// The medium takes no more of the data file: it is full, or the file has
// reached the largest its file system takes (EFBIG: a FAT medium at 4 GiB - 1
// whose type was not known, a file system with a smaller bound, a limit on
// the size of the files this process writes). Either way the volume ends
// within what the data file holds and the rest goes to the next volume; a
// file too large for the medium is no reason to lose the backup.
bool mediumTookNoMore(int error) {
    return error == rt::winerr::kDiskFull || error == rt::winerr::kFileTooLarge;
}

} // namespace

std::string changedSourceMessage(const std::string& sourcePath) {
    return "Il file di origine " + sourcePath + " è stato modificato durante la copia.";
}

std::optional<std::int64_t> COPIA_FILE(copie::JobUi& ui, const BackupRun& run, int volume,
                                       copie::VolumeDataFile& data) {
    const std::string controlReadError =
        "Errore durante la lettura del file di controllo sul supporto di destinazione.";
    const std::string controlName = copie::CONTROLFILENAME("", volume);

    VolumeReader reader;
    ControlRecord header;
    if (!reader.open(FileHandle(rt::FOpenIn(run.folder, controlName, rt::FO_READ))) ||
        reader.next(header) != VolumeReader::Read::Record)
        ui.fatal(controlReadError);
    const std::string sourceFolder = header.NameArchivio;
    const std::int64_t count = static_cast<std::int64_t>(header.SizeArchivio) + 1;

    // The data file has its name only once the volume is whole; a stop on
    // the way leaves the volume without one.
    if (!data.create(run.folder, controlName))
        ui.fatal(kDataWriteError);

    auto totalRead = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByteRead").number());
    copie::WriteBackPacer writeBack(data.handle());
    copie::ChunkCopier copier(kCopyBlock);
    bool nearlyFull = false;
    auto next = run.entries.begin();
    for (std::int64_t k = 0; k < count; ++k) {
        ControlRecord piece;
        const VolumeReader::Read read = reader.next(piece);
        if (read == VolumeReader::Read::End)
            break;
        // A damaged record: no piece has a negative offset or length, and
        // every piece is of a listed file.
        const auto entry = listedEntry(run.entries, piece.NameArchivio, next);
        if (read == VolumeReader::Read::Damaged || piece.InitByteArchivio < 0 ||
            piece.Byte2WriteArchivio < 0 || entry == run.entries.end())
            ui.fatal(controlReadError);
        const std::string sourcePath = sourceFolder + piece.NameArchivio;
        const std::string sourceReadError =
            "Errore durante la lettura del file di origine " + sourcePath + ".";
        ui.setCaption("Copia archivio " + sourcePath);

        FileHandle source = FileHandle::open(sourcePath, rt::FO_READ);
        if (!source ||
            rt::FSeek(source.get(), piece.InitByteArchivio, rt::FS_SET) != piece.InitByteArchivio)
            ui.fatal(sourceReadError);
        const auto copy = [&](std::int64_t length) {
            return copier.copy(source.get(), data.handle(), length, [&](std::size_t chunk) {
                totalRead += static_cast<std::int64_t>(chunk);
                ui.displayProgress(static_cast<double>(totalRead));
                writeBack.wrote(static_cast<std::int64_t>(chunk));
            });
        };
        // Where the piece begins in the data file (the recorded position is
        // clamped to its field in a volume of more than 2 GiB).
        const std::int64_t pieceAt = rt::FSeek(data.handle(), 0, rt::FS_RELATIVE);
        const std::int64_t pieceStart = totalRead;
        auto status = copy(piece.Byte2WriteArchivio);
        if (status == copie::ChunkCopier::Status::WriteFailed && mediumTookNoMore(rt::FError()) &&
            !nearlyFull) {
            // A file system that finds a write's units and their bookkeeping
            // at once refuses the whole of a large write some way before it
            // is full. The medium may take more in small ones: the rest of
            // the volume goes a few chunks at a time, from where the data
            // file ends.
            nearlyFull = true;
            copier.setBlockLength(kNearlyFullBlock);
            const std::int64_t into = data.size() - pieceAt;
            if (pieceAt < 0 || into < 0 || into > piece.Byte2WriteArchivio ||
                rt::FSeek(data.handle(), pieceAt + into) < 0)
                ui.fatal(kDataWriteError);
            if (rt::FSeek(source.get(), piece.InitByteArchivio + into) < 0)
                ui.fatal(sourceReadError);
            totalRead = pieceStart + into;
            ui.displayProgress(static_cast<double>(totalRead));
            status = copy(piece.Byte2WriteArchivio - into);
        }
        // A read failure, or a file that has become shorter than its recorded
        // piece: the piece cannot be stored with its recorded length.
        switch (status) {
        case copie::ChunkCopier::Status::Ok:
            break;
        case copie::ChunkCopier::Status::ReadFailed:
            ui.fatal(unchangedSinceListed(source.get(), *entry) ? sourceReadError
                                                                : changedSourceMessage(sourcePath));
        case copie::ChunkCopier::Status::WriteFailed:
            if (!mediumTookNoMore(rt::FError()))
                ui.fatal(kDataWriteError);
            // The medium is full: what it took of the piece is the source's
            // as listed, or nothing of it may be kept.
            if (!unchangedSinceListed(source.get(), *entry))
                ui.fatal(changedSourceMessage(sourcePath));
            if (const std::int64_t taken = data.size(); taken >= 0)
                return taken;
            ui.fatal(kDataWriteError);
        }
        // A file rewritten, replaced or cut while it was copied, or since an
        // earlier piece of it was: the pieces would restore a file that never
        // was.
        if (!unchangedSinceListed(source.get(), *entry))
            ui.fatal(changedSourceMessage(sourcePath));
        // The job's count of bytes done; read by nobody while a piece is copied.
        rt::JobContext::set("pr_TotalByteRead", static_cast<double>(totalRead));
        if (!source.close())
            ui.fatal(sourceReadError);
    }

    // Every piece is in and every source checked: the volume is whole. The
    // operator may pull the medium as soon as the next question shows, so
    // everything of it reaches the device first.
    if (!data.complete())
        ui.fatal(kDataWriteError);
    return std::nullopt;
}

} // namespace vaultsave
