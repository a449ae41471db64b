#include "copie/backup_job.h"
#include "copie/backup_piece_copy.h"
#include "copie/control_record.h"
#include "copie/volume_helpers.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int64_t kChunk = 1000;

[[noreturn]] void controlReadError() {
    FATAL_ERROR("Errore durante la lettura del file di controllo sul supporto di destinazione.");
}

[[noreturn]] void dataWriteError() {
    FATAL_ERROR("Errore durante la scrittura del file di dati sul supporto di destinazione.");
}

[[noreturn]] void sourceReadError(const std::string& path) {
    FATAL_ERROR("Errore durante la lettura del file di origine " + path + ".");
}

} // namespace

void COPIA_FILE(const rt::PartRef& area, const std::string& controlPath) {
    const std::string dataPath = DATAFILENAME(controlPath);
    const int control = rt::FOpen(controlPath, rt::FO_READ);
    if (control < 0)
        controlReadError();
    std::array<char, kRecordLength> record;
    if (rt::FRead(control, record.data(), record.size()) < kRecordLength)
        controlReadError();
    const ControlRecord header = ControlRecord::decode({record.data(), record.size()});
    const std::string sourceFolder = header.NameArchivio;
    const std::int64_t count = static_cast<std::int64_t>(header.SizeArchivio) + 1;

    const int data = rt::FCreate(dataPath);
    if (data < 0)
        dataWriteError();

    const auto bar = progressBarOf(area);
    auto totalRead = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByteRead").number());
    std::vector<char> buffer(kCopyBlock);
    for (std::int64_t k = 0; k < count; ++k) {
        const long got = rt::FRead(control, record.data(), record.size());
        if (got < kRecordLength) {
            if (rt::FError() != 0)
                controlReadError();
            break; // the control file has ended
        }
        const ControlRecord piece = ControlRecord::decode({record.data(), record.size()});
        if (piece.InitByteArchivio < 0 || piece.Byte2WriteArchivio < 0)
            controlReadError(); // a damaged record: no piece has a negative offset or length
        const std::string sourcePath = sourceFolder + piece.NameArchivio;
        showPhase(area, "Copia archivio " + sourcePath);

        const int source = rt::FOpen(sourcePath, rt::FO_READ);
        if (source < 0)
            sourceReadError(sourcePath);
        if (rt::FSeek(source, piece.InitByteArchivio, rt::FS_SET) != piece.InitByteArchivio)
            sourceReadError(sourcePath);
        const std::int64_t length = piece.Byte2WriteArchivio;
        PieceCopy copy(source, data, length, buffer);
        std::int64_t done = 0;
        for (;;) {
            const auto want = static_cast<std::size_t>(std::min(kChunk, length - done));
            std::size_t got = 0;
            const PieceCopy::Status status = copy.next(want, got);
            if (status == PieceCopy::Status::WriteFailed)
                dataWriteError();
            // Fewer bytes than asked: a read failure, or a file that has become
            // shorter than its recorded piece. Either way the piece cannot be
            // stored with its recorded length.
            if (status == PieceCopy::Status::ReadFailed)
                sourceReadError(sourcePath);
            totalRead += static_cast<std::int64_t>(got);
            displayProgress(bar, static_cast<double>(totalRead));
            if (got < static_cast<std::size_t>(kChunk))
                break;
            done += static_cast<std::int64_t>(got);
        }
        if (copy.finish() != PieceCopy::Status::Ok)
            dataWriteError();
        // The job's count of bytes done; read by nobody while a piece is copied.
        rt::JobContext::set("pr_TotalByteRead", static_cast<double>(totalRead));
        if (!rt::FClose(source))
            sourceReadError(sourcePath);
    }

    // The operator may pull the medium as soon as the next question shows:
    // everything of this volume reaches the device first.
    if (!rt::FCommit(data) || !rt::FClose(data))
        dataWriteError();
    if (!rt::FClose(control))
        controlReadError();
    if (!rt::SyncFolder(controlPath.substr(0, controlPath.rfind('\\') + 1)))
        dataWriteError();
}
