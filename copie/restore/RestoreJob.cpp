#include "copie/restore/RestoreJob.h"

#include "copie/ProgressArea.h"
#include "copie/format/ChunkCopier.h"
#include "copie/format/FileHandle.h"
#include "copie/format/PathEntry.h"
#include "copie/format/VolumeNames.h"
#include "copie/format/VolumeReader.h"
#include "copie/restore/RestoreChecks.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

#include <cstdint>

namespace vaultload {

using copie::ControlRecord;
using copie::FileHandle;
using copie::VolumeReader;

namespace {

std::string controlFileError(const std::string& controlFileName) {
    return "Errore durante la lettura del file di controllo " + controlFileName + ".";
}

bool sameBackup(const ControlRecord& a, const ControlRecord& b) {
    return a.NameArchivio == b.NameArchivio && a.InitByteArchivio == b.InitByteArchivio &&
           a.Byte2WriteArchivio == b.Byte2WriteArchivio;
}

double privateNumber(const char* name) {
    return rt::JobContext::get(name).number();
}

} // namespace

void Restore_File(copie::JobUi& ui, const std::string& l_SourceFolder,
                  const std::string& l_TargetFolder, bool l_swCopy2Source) {
    rt::JobContext privates;
    privates.declare("pr_TotalByte");
    privates.declare("pr_TotalByteRead", 0);

    RestoreLedger ledger;
    int l_NumberDisk = 0;
    std::int64_t l_TotalFile = 0;
    std::int64_t l_TotalCopiedFile = 0;
    std::optional<ControlRecord> volumeOneHeader;
    for (;;) {
        ++l_NumberDisk;
        const std::string l_ControlFileName = copie::CONTROLFILENAME(l_SourceFolder, l_NumberDisk);
        Vis_Avviso(ui, l_NumberDisk, l_SourceFolder, l_ControlFileName, volumeOneHeader);
        if (l_NumberDisk == 1) {
            VolumeReader reader;
            if (!reader.open(l_ControlFileName))
                ui.fatal("Ripristino non effettuato per problemi sulla cartella del supporto "
                         "delle copie.");
            ControlRecord header;
            if (reader.next(header) != VolumeReader::Read::Record ||
                !restoreHeaderIsPlausible(header))
                ui.fatal(controlFileError(l_ControlFileName));
            rt::JobContext::set("pr_TotalByte", static_cast<double>(header.InitByteArchivio));
            l_TotalFile = static_cast<std::int64_t>(header.Byte2WriteArchivio) + 1;
            ui.setProgressMaximum(header.InitByteArchivio == 0
                                      ? static_cast<double>(l_TotalFile)
                                      : static_cast<double>(header.InitByteArchivio));
            volumeOneHeader = header;
        }
        l_TotalCopiedFile += Ripristino_File(ui, ledger, l_TargetFolder, l_ControlFileName,
                                             static_cast<int>(l_TotalCopiedFile), l_swCopy2Source);
        switch (ledger.afterVolume(l_TotalFile, volumeOneHeader->InitByteArchivio)) {
        case RestoreLedger::End::Complete:
            return;
        case RestoreLedger::End::Inconsistent:
            ui.fatal(controlFileError(l_ControlFileName));
        case RestoreLedger::End::NextVolume:
            break;
        }
    }
}

void Vis_Avviso(copie::JobUi& ui, int l_NumberDisk, std::string l_Path,
                const std::string& l_ControlFileName,
                const std::optional<ControlRecord>& volumeOneHeader) {
    if (!l_Path.empty() && l_Path.back() == '\\')
        l_Path.pop_back();
    ui.messageBox("Inserire il supporto delle copie archivi n. " + std::to_string(l_NumberDisk),
                  rt::MB_OK, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1);

    while (!rt::File(l_Path, "D") && l_Path.find('\\') != std::string::npos) {
        if (ui.messageBox("ATTENZIONE!|"
                          "Non esiste la cartella di copia degli archivi su questo supporto.||"
                          "Riprovare?",
                          rt::MB_YESNO, rt::MB_ICONERROR, rt::MB_DEFBUTTON1) == rt::IDNO)
            ui.exitProgram();
    }

    // A control file whose header names another backup (another folder, total
    // or number of files) is as good as no control file: the volume is not
    // the one asked for. A header that cannot be read is left to the rebuild,
    // which reports it.
    auto volumeInPlace = [&]() {
        if (!rt::File(l_ControlFileName))
            return false;
        if (!volumeOneHeader)
            return true;
        const std::optional<ControlRecord> header = VolumeReader::readHeader(l_ControlFileName);
        return !header || sameBackup(*header, *volumeOneHeader);
    };
    while (!volumeInPlace()) {
        if (ui.messageBox("ATTENZIONE!|"
                          "Le copie degli archivi non sono state trovate o il supporto è fuori "
                          "sequenza.||"
                          "Riprovare?",
                          rt::MB_YESNO, rt::MB_ICONERROR, rt::MB_DEFBUTTON1) == rt::IDNO)
            ui.exitProgram();
    }
}

int Ripristino_File(copie::JobUi& ui, RestoreLedger& ledger, const std::string& l_TargetFolder,
                    const std::string& l_ControlFileName, int l_TotalCopiedFile,
                    bool l_swCopy2Source) {
    const std::string l_FileBackup = VolumeReader::dataFileName(
        l_ControlFileName, [](const std::string& path) { return rt::File(path); });
    const std::string controlError = controlFileError(l_ControlFileName);
    const std::string dataError =
        "Errore durante la lettura del file di dati " + l_FileBackup + ".";

    VolumeReader control;
    if (!control.open(l_ControlFileName))
        ui.fatal(controlError);
    ControlRecord header;
    if (control.next(header) != VolumeReader::Read::Record || !restoreHeaderIsPlausible(header))
        ui.fatal(controlError);
    const std::string l_SourceFolder = header.NameArchivio;
    // The recorded folder steers every write of this volume: it must be an
    // absolute drive path that does not climb out of itself.
    if (l_swCopy2Source && !copie::recordedFolderIsValid(l_SourceFolder))
        ui.fatal(controlError);

    FileHandle l_HandleInput = FileHandle::open(l_FileBackup, rt::FO_READ);
    if (!l_HandleInput)
        ui.fatal(dataError);

    const double totalBytes = privateNumber("pr_TotalByte");
    double totalRead = privateNumber("pr_TotalByteRead");
    copie::ChunkCopier copier;
    std::int64_t dataConsumed = 0;
    std::int64_t records = 0;
    int l_CopiedFile = 0;
    for (;;) {
        ControlRecord piece;
        const VolumeReader::Read read = control.next(piece);
        if (read == VolumeReader::Read::End)
            break;
        ++records;
        // A partial record, a negative field, a piece longer than what remains
        // of its file, a name outside the volume name rule, a piece that is not
        // where the data file stands or that does not continue what this run
        // wrote: the control file is not one that vaultsave wrote.
        if (read == VolumeReader::Read::Damaged || !restorePieceIsPlausible(piece) ||
            !copie::volumeNameIsValid(piece.NameArchivio) ||
            !restorePieceIsInPlace(piece, dataConsumed))
            ui.fatal(controlError);
        const RestoreLedger::Piece verdict =
            ledger.admit(piece.NameArchivio, piece.InitByteArchivio, piece.SizeArchivio);
        if (verdict == RestoreLedger::Piece::Refused)
            ui.fatal(controlError);

        const std::int64_t l_InitByteArchivio = piece.InitByteArchivio;
        const std::int64_t l_Byte2WriteArchivio = piece.Byte2WriteArchivio;
        const std::string l_TargetFile =
            (l_swCopy2Source ? l_SourceFolder : l_TargetFolder) + piece.NameArchivio;
        const std::string writeError = "Errore durante la scrittura del file " + l_TargetFile + ".";

        ui.setCaption("Ripristino archivio " + l_TargetFile);
        rt::Sleep(copie::kPhasePause);

        FileHandle l_HandleOutput;
        if (verdict == RestoreLedger::Piece::NewFile) {
            // Whatever stands under the name (a file, a link, anything else)
            // goes first; what cannot be erased stops the restore.
            if (copie::pathEntryExists(l_TargetFile) && rt::FErase(l_TargetFile) != 0)
                ui.fatal("Errore durante la cancellazione del file " + l_TargetFile + ".");
            l_HandleOutput = FileHandle::create(l_TargetFile);
        } else {
            l_HandleOutput = FileHandle::open(l_TargetFile, rt::FO_WRITE);
        }
        if (!l_HandleOutput)
            ui.fatal(writeError);
        // A later piece continues the file that the earlier volumes rebuilt in
        // this run: the target must still hold exactly the bytes before it.
        if (rt::FSeek(l_HandleOutput.get(), 0, rt::FS_END) != l_InitByteArchivio)
            ui.fatal(writeError);

        switch (copier.copy(l_HandleInput.get(), l_HandleOutput.get(), l_Byte2WriteArchivio,
                            [&](std::size_t chunk) {
                                totalRead += static_cast<double>(chunk);
                                if (totalBytes > 0)
                                    ui.displayProgress(totalRead);
                            })) {
        case copie::ChunkCopier::Status::Ok:
            break;
        case copie::ChunkCopier::Status::ReadFailed:
            // A failing read, or a data file that ends before the piece does.
            ui.fatal(dataError);
        case copie::ChunkCopier::Status::WriteFailed:
            ui.fatal(writeError);
        }
        dataConsumed += l_Byte2WriteArchivio;
        rt::JobContext::set("pr_TotalByteRead", totalRead);
        if (!l_HandleOutput.close())
            ui.fatal(writeError);

        const bool last = piece.Byte2WriteArchivio == piece.SizeArchivio;
        ledger.record(piece.NameArchivio, l_InitByteArchivio, l_Byte2WriteArchivio,
                      piece.SizeArchivio);
        if (last) {
            ++l_CopiedFile;
            if (totalBytes == 0)
                ui.displayProgress(l_TotalCopiedFile + l_CopiedFile);
        }
    }
    // The header counts the volume's records: fewer or more is a damaged file.
    if (records != static_cast<std::int64_t>(header.SizeArchivio) + 1)
        ui.fatal(controlError);
    return l_CopiedFile;
}

} // namespace vaultload
