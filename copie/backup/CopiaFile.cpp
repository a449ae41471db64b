#include "copie/backup/BackupJob.h"
#include "copie/format/ChunkCopier.h"
#include "copie/format/FileHandle.h"
#include "copie/format/VolumeReader.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

namespace vaultsave {

using copie::ControlRecord;
using copie::FileHandle;
using copie::VolumeReader;

void COPIA_FILE(copie::JobUi& ui, const std::string& controlPath) {
    const std::string controlReadError =
        "Errore durante la lettura del file di controllo sul supporto di destinazione.";
    const std::string dataWriteError =
        "Errore durante la scrittura del file di dati sul supporto di destinazione.";

    VolumeReader reader;
    ControlRecord header;
    if (!reader.open(controlPath) || reader.next(header) != VolumeReader::Read::Record)
        ui.fatal(controlReadError);
    const std::string sourceFolder = header.NameArchivio;
    const std::int64_t count = static_cast<std::int64_t>(header.SizeArchivio) + 1;

    FileHandle data = FileHandle::create(copie::DATAFILENAME(controlPath));
    if (!data)
        ui.fatal(dataWriteError);

    auto totalRead = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByteRead").number());
    copie::ChunkCopier copier;
    for (std::int64_t k = 0; k < count; ++k) {
        ControlRecord piece;
        const VolumeReader::Read read = reader.next(piece);
        if (read == VolumeReader::Read::End)
            break;
        // A damaged record: no piece has a negative offset or length.
        if (read == VolumeReader::Read::Damaged || piece.InitByteArchivio < 0 ||
            piece.Byte2WriteArchivio < 0)
            ui.fatal(controlReadError);
        const std::string sourcePath = sourceFolder + piece.NameArchivio;
        const std::string sourceReadError =
            "Errore durante la lettura del file di origine " + sourcePath + ".";
        ui.setCaption("Copia archivio " + sourcePath);

        FileHandle source = FileHandle::open(sourcePath, rt::FO_READ);
        if (!source ||
            rt::FSeek(source.get(), piece.InitByteArchivio, rt::FS_SET) != piece.InitByteArchivio)
            ui.fatal(sourceReadError);
        // A read failure, or a file that has become shorter than its recorded
        // piece: the piece cannot be stored with its recorded length.
        switch (
            copier.copy(source.get(), data.get(), piece.Byte2WriteArchivio, [&](std::size_t chunk) {
                totalRead += static_cast<std::int64_t>(chunk);
                ui.displayProgress(static_cast<double>(totalRead));
            })) {
        case copie::ChunkCopier::Status::Ok:
            break;
        case copie::ChunkCopier::Status::ReadFailed:
            ui.fatal(sourceReadError);
        case copie::ChunkCopier::Status::WriteFailed:
            ui.fatal(dataWriteError);
        }
        // The job's count of bytes done; read by nobody while a piece is copied.
        rt::JobContext::set("pr_TotalByteRead", static_cast<double>(totalRead));
        if (!source.close())
            ui.fatal(sourceReadError);
    }

    // The operator may pull the medium as soon as the next question shows:
    // everything of this volume reaches the device first.
    if (!rt::FCommit(data.get()) || !data.close())
        ui.fatal(dataWriteError);
    if (!rt::SyncFolder(controlPath.substr(0, controlPath.rfind('\\') + 1)))
        ui.fatal(dataWriteError);
}

} // namespace vaultsave
