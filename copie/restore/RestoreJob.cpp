#include "copie/restore/RestoreJob.h"

#include "copie/ProgressArea.h"
#include "copie/ReasonLine.h"
#include "copie/format/ChunkCopier.h"
#include "copie/format/FileHandle.h"
#include "copie/format/PathEntry.h"
#include "copie/format/VolumeNames.h"
#include "copie/format/VolumeReader.h"
#include "copie/format/WriteBackPacer.h"
#include "copie/restore/RestoreChecks.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"

#include <cstdint>
#include <vector>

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

// Why the backup folder `path` is not found: the drive cannot be reached,
// or the medium in it holds no such folder.
std::string whyNoFolder(const std::string& path) {
    if (auto drive = copie::whyDriveNotReady(path))
        return *drive;
    const char letter = rt::driveLetterOf(path);
    const auto mapped = rt::DriveMap::instance().drive(letter);
    return "there is no folder " + path + " on drive " + std::string(1, letter) + ": (" +
           (mapped ? mapped->root.string() : std::string()) + ")";
}

// Why the volume in `folder`, asked for as volume `volume`, is not one of
// the run of volume 1, whose mark is `volumeOne` (none while volume 1 itself
// is asked for): its run marks tell no single run, or another run than
// volume 1's.
std::string whyAnotherRun(int volume, const std::string& folder, const copie::RunMark& mark,
                          const std::optional<copie::RunMark>& volumeOne) {
    const std::string which = "volume " + std::to_string(volume) + " in " + folder;
    if (mark.kind() == copie::RunMark::Kind::Unknown || !volumeOne)
        return which + " is of no single run: its run marks tell none (the marks of several "
                       "runs, a malformed one, or a folder that cannot be listed)";
    const std::string its =
        mark.marked() ? "its run mark is " + mark.fileName() : std::string("it has no run mark");
    const std::string first = volumeOne->marked() ? "volume 1's is " + volumeOne->fileName()
                                                  : std::string("volume 1 has none");
    return which + " is another run's: " + its + ", " + first;
}

double privateNumber(const char* name) {
    return rt::JobContext::get(name).number();
}

} // namespace

void Restore_File(copie::JobUi& ui, const std::string& l_SourceFolder,
                  const std::string& l_TargetFolder, bool l_swCopy2Source,
                  rt::OpenFolder l_Target) {
    rt::JobContext privates;
    privates.declare("pr_TotalByte");
    privates.declare("pr_TotalByteRead", 0);

    RestoreLedger ledger;
    RestoreTarget targets;
    if (!l_swCopy2Source) {
        // The given folder is this run's before any volume is asked for.
        if (l_Target)
            targets.adoptFolder(l_TargetFolder, std::move(l_Target));
        else
            switch (targets.openFolder(l_TargetFolder)) {
            case RestoreTarget::Result::FolderBusy:
                ui.fatal(targetFolderBusy(l_TargetFolder));
            case RestoreTarget::Result::Ok:
                break;
            default:
                ui.fatal(kTargetFolderMissing);
            }
    }
    int l_NumberDisk = 0;
    std::int64_t l_TotalFile = 0;
    std::int64_t l_TotalCopiedFile = 0;
    std::optional<ControlRecord> volumeOneHeader;
    std::optional<copie::RunMark> volumeOneMark;
    for (;;) {
        ++l_NumberDisk;
        const std::string l_ControlFileName = copie::CONTROLFILENAME(l_SourceFolder, l_NumberDisk);
        const copie::RunMark mark = Vis_Avviso(ui, l_NumberDisk, l_SourceFolder, l_ControlFileName,
                                               volumeOneHeader, volumeOneMark);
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
            volumeOneMark = mark;
        }
        l_TotalCopiedFile +=
            Ripristino_File(ui, ledger, targets, l_TargetFolder, l_ControlFileName,
                            static_cast<int>(l_TotalCopiedFile), l_swCopy2Source, mark.marked());
        switch (ledger.afterVolume(l_TotalFile, volumeOneHeader->InitByteArchivio)) {
        case RestoreLedger::End::Complete:
            // Done only once the files are on the disk.
            if (const auto lost = targets.syncPlaced())
                ui.fatal("Errore durante la scrittura del file " + *lost + ".");
            return;
        case RestoreLedger::End::Inconsistent:
            ui.fatal(controlFileError(l_ControlFileName));
        case RestoreLedger::End::NextVolume:
            break;
        }
    }
}

copie::RunMark Vis_Avviso(copie::JobUi& ui, int l_NumberDisk, std::string l_Path,
                          const std::string& l_ControlFileName,
                          const std::optional<ControlRecord>& volumeOneHeader,
                          const std::optional<copie::RunMark>& volumeOneMark) {
    if (!l_Path.empty() && l_Path.back() == '\\')
        l_Path.pop_back();
    ui.messageBox("Inserire il supporto delle copie archivi n. " + std::to_string(l_NumberDisk),
                  rt::MB_OK, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1);

    while (!rt::File(l_Path, "D") && l_Path.find('\\') != std::string::npos) {
        copie::tellWhy(whyNoFolder(l_Path));
        if (ui.messageBox("ATTENZIONE!|"
                          "Non esiste la cartella di copia degli archivi su questo supporto.||"
                          "Riprovare?",
                          rt::MB_YESNO, rt::MB_ICONERROR, rt::MB_DEFBUTTON1) == rt::IDNO)
            ui.exitProgram();
    }

    // A control file whose header names another backup (another folder, total
    // or number of files) is as good as no control file: the volume is not
    // the one asked for. So is one of another run, whose header may be the
    // same byte for byte: another run mark, or none beside volume 1's; and
    // one beside the marks of several runs, which tell no run. A header that
    // cannot be read is left to the rebuild, which reports it.
    const std::string volumeFolder(rt::SplitFolderAndMask(l_ControlFileName).folder);
    copie::RunMark mark;
    // Nothing when the volume is in place; else why not, in words when the
    // run marks tell it (empty otherwise).
    auto notInPlace = [&]() -> std::optional<std::string> {
        if (!rt::File(l_ControlFileName))
            return std::string();
        mark = copie::RunMark::ofFolder(volumeFolder);
        if (mark.kind() == copie::RunMark::Kind::Unknown ||
            (volumeOneMark && !mark.sameRunAs(*volumeOneMark)))
            return whyAnotherRun(l_NumberDisk, volumeFolder, mark, volumeOneMark);
        if (!volumeOneHeader)
            return std::nullopt;
        const std::optional<ControlRecord> header = VolumeReader::readHeader(l_ControlFileName);
        if (!header || sameBackup(*header, *volumeOneHeader))
            return std::nullopt;
        return std::string();
    };
    for (std::optional<std::string> why; (why = notInPlace());) {
        if (const auto drive = copie::whyDriveNotReady(l_ControlFileName))
            copie::tellWhy(*drive);
        else if (!why->empty())
            copie::tellWhy(*why);
        if (ui.messageBox("ATTENZIONE!|"
                          "Le copie degli archivi non sono state trovate o il supporto è fuori "
                          "sequenza.||"
                          "Riprovare?",
                          rt::MB_YESNO, rt::MB_ICONERROR, rt::MB_DEFBUTTON1) == rt::IDNO)
            ui.exitProgram();
    }
    return mark;
}

int Ripristino_File(copie::JobUi& ui, RestoreLedger& ledger, RestoreTarget& targets,
                    const std::string& l_TargetFolder, const std::string& l_ControlFileName,
                    int l_TotalCopiedFile, bool l_swCopy2Source, bool markedVolume) {
    const std::string l_FileBackup = VolumeReader::dataFileName(
        l_ControlFileName, markedVolume, [](const std::string& path) { return rt::File(path); });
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
    const std::string& l_Folder = l_swCopy2Source ? l_SourceFolder : l_TargetFolder;
    // The folder is this run's from now on: held open, and both the check
    // below and every write of this volume go through that one folder (the
    // target as given may differ in letter case from its lower-cased name,
    // and the exact name wins). One that cannot be opened is reported with
    // the first file that should go there, and nothing is written to it.
    const RestoreTarget::Result opened = targets.openFolder(l_Folder);
    if (opened == RestoreTarget::Result::FolderBusy)
        ui.fatal(targetFolderBusy(l_Folder));
    const bool held = opened == RestoreTarget::Result::Ok;
    // The volume's own folder is never restored into: its data and control
    // files would be replaced by the files they hold.
    const std::string volumeFolder(rt::SplitFolderAndMask(l_ControlFileName).folder);
    if (held && targets.reaches(l_Folder, volumeFolder))
        ui.fatal("La cartella di destinazione del ripristino " + l_Folder +
                 " coincide con la cartella delle copie archivi.");

    // The whole control file is read and checked before any target changes.
    // A partial record, a negative field, a piece longer than what remains of
    // its file, a name outside the volume name rule, a piece that is not
    // where the data file stands, or a record count other than the header's:
    // the control file is not one that vaultsave wrote.
    std::vector<ControlRecord> pieces;
    std::int64_t dataLength = 0;
    for (;;) {
        ControlRecord piece;
        const VolumeReader::Read read = control.next(piece);
        if (read == VolumeReader::Read::End)
            break;
        if (read == VolumeReader::Read::Damaged || !restorePieceIsPlausible(piece) ||
            !copie::volumeNameIsValid(piece.NameArchivio) ||
            !restorePieceIsInPlace(piece, dataLength))
            ui.fatal(controlError);
        dataLength += piece.Byte2WriteArchivio;
        pieces.push_back(std::move(piece));
    }
    if (static_cast<std::int64_t>(pieces.size()) !=
        static_cast<std::int64_t>(header.SizeArchivio) + 1)
        ui.fatal(controlError);

    // A data file shorter than its pieces cannot rebuild them.
    FileHandle l_HandleInput = FileHandle::open(l_FileBackup, rt::FO_READ);
    if (!l_HandleInput || rt::FSeek(l_HandleInput.get(), 0, rt::FS_END) < dataLength ||
        rt::FSeek(l_HandleInput.get(), 0, rt::FS_SET) != 0)
        ui.fatal(dataError);

    const double totalBytes = privateNumber("pr_TotalByte");
    double totalRead = privateNumber("pr_TotalByteRead");
    copie::ChunkCopier copier;
    int l_CopiedFile = 0;
    for (const ControlRecord& piece : pieces) {
        // A piece that does not continue what this run wrote cannot belong
        // to the backup.
        const RestoreLedger::Piece verdict =
            ledger.admit(piece.NameArchivio, piece.InitByteArchivio, piece.SizeArchivio);
        if (verdict == RestoreLedger::Piece::Refused)
            ui.fatal(controlError);

        const std::int64_t l_InitByteArchivio = piece.InitByteArchivio;
        const std::int64_t l_Byte2WriteArchivio = piece.Byte2WriteArchivio;
        const std::string l_TargetFile = l_Folder + piece.NameArchivio;
        const std::string writeError = "Errore durante la scrittura del file " + l_TargetFile + ".";
        const auto check = [&](RestoreTarget::Result result) {
            switch (result) {
            case RestoreTarget::Result::Ok:
                return;
            case RestoreTarget::Result::NotErased:
                ui.fatal("Errore durante la cancellazione del file " + l_TargetFile + ".");
            case RestoreTarget::Result::FolderBusy:
                ui.fatal(targetFolderBusy(l_Folder));
            case RestoreTarget::Result::FolderMissing:
            case RestoreTarget::Result::WriteFailed:
                ui.fatal(writeError);
            }
        };

        ui.setCaption("Ripristino archivio " + l_TargetFile);
        rt::Sleep(copie::kPhasePause);

        // A file's first piece starts it under a temporary name; what stands
        // under its name (a file, a link) stays until the file is whole, and
        // what could never be replaced stops the restore now.
        if (verdict == RestoreLedger::Piece::NewFile)
            check(held ? targets.start(l_Folder, piece.NameArchivio, piece.SizeArchivio)
                       : RestoreTarget::Result::WriteFailed);
        const int l_HandleOutput = targets.handle();
        // A later piece continues the file that the earlier volumes rebuilt in
        // this run: it must hold exactly the bytes before it.
        if (l_HandleOutput < 0 || rt::FSeek(l_HandleOutput, 0, rt::FS_END) != l_InitByteArchivio)
            ui.fatal(writeError);

        copie::WriteBackPacer writeBack(l_HandleOutput, l_InitByteArchivio);
        switch (copier.copy(l_HandleInput.get(), l_HandleOutput, l_Byte2WriteArchivio,
                            [&](std::size_t chunk) {
                                writeBack.wrote(static_cast<std::int64_t>(chunk));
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
        rt::JobContext::set("pr_TotalByteRead", totalRead);

        const bool last = piece.Byte2WriteArchivio == piece.SizeArchivio;
        ledger.record(piece.NameArchivio, l_InitByteArchivio, l_Byte2WriteArchivio,
                      piece.SizeArchivio);
        if (last) {
            check(targets.finish());
            ++l_CopiedFile;
            if (totalBytes == 0)
                ui.displayProgress(l_TotalCopiedFile + l_CopiedFile);
        }
    }
    return l_CopiedFile;
}

} // namespace vaultload
