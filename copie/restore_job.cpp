#include "copie/restore_job.h"

#include "copie/restore_buffered_io.h"
#include "copie/restore_checks.h"
#include "copie/restore_data_file.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kDataBufferLength = 1000;

// Message-box codes.
constexpr int kButtonsOk = 0;
constexpr int kButtonsYesNo = 4;
constexpr int kStyleError = 16;
constexpr int kStyleInformation = 64;
constexpr int kResultNo = 7;

std::string controlFileError(const std::string& controlFileName) {
    return "Errore durante la lettura del file di controllo " + controlFileName + ".";
}

// Reads one 141-byte record. Answers 1 for a whole record, 0 at the end of the
// file, -1 for a read failure or a partial record.
int readRecord(int handle, ControlRecord& record) {
    std::array<char, kRecordLength> buffer{};
    const long got = rt::FRead(handle, buffer.data(), buffer.size());
    if (got == kRecordLength) {
        record = ControlRecord::decode(std::string_view(buffer.data(), buffer.size()));
        return 1;
    }
    if (got == 0 && rt::FError() == 0)
        return 0;
    return -1;
}

bool sameBackup(const ControlRecord& a, const ControlRecord& b) {
    return a.NameArchivio == b.NameArchivio && a.InitByteArchivio == b.InitByteArchivio &&
           a.Byte2WriteArchivio == b.Byte2WriteArchivio;
}

double privateNumber(const char* name) {
    return rt::JobContext::get(name).number();
}

} // namespace

std::optional<ControlRecord> restoreReadHeader(const std::string& controlFileName) {
    const int handle = rt::FOpen(controlFileName, rt::FO_READ);
    if (handle < 0)
        return std::nullopt;
    ControlRecord header;
    const bool whole = readRecord(handle, header) == 1;
    rt::FClose(handle);
    if (!whole)
        return std::nullopt;
    return header;
}

void Restore_File(RestoreUi& ui, const std::string& l_SourceFolder,
                  const std::string& l_TargetFolder, bool l_swCopy2Source) {
    rt::JobContext privates;
    privates.declare("pr_TotalByte");
    privates.declare("pr_TotalByteRead", 0);

    int l_NumberDisk = 0;
    std::int64_t l_TotalFile = 0;
    std::int64_t l_TotalCopiedFile = 0;
    std::optional<ControlRecord> volumeOneHeader;
    do {
        ++l_NumberDisk;
        const std::string l_ControlFileName = CONTROLFILENAME(l_SourceFolder, l_NumberDisk);
        Vis_Avviso(ui, l_NumberDisk, l_SourceFolder, l_ControlFileName, volumeOneHeader);
        if (l_NumberDisk == 1) {
            const int l_HandleControl = rt::FOpen(l_ControlFileName, rt::FO_READ);
            if (l_HandleControl < 0)
                ui.fatal("Ripristino non effettuato per problemi sulla cartella del supporto "
                         "delle copie.");
            ControlRecord header;
            if (readRecord(l_HandleControl, header) != 1 || !restoreHeaderIsPlausible(header))
                ui.fatal(controlFileError(l_ControlFileName));
            rt::JobContext::set("pr_TotalByte", static_cast<double>(header.InitByteArchivio));
            l_TotalFile = static_cast<std::int64_t>(header.Byte2WriteArchivio) + 1;
            ui.setProgressMaximum(header.InitByteArchivio == 0
                                      ? static_cast<double>(l_TotalFile)
                                      : static_cast<double>(header.InitByteArchivio));
            rt::FClose(l_HandleControl);
            volumeOneHeader = header;
        }
        l_TotalCopiedFile += Ripristino_File(ui, l_TargetFolder, l_ControlFileName,
                                             static_cast<int>(l_TotalCopiedFile), l_swCopy2Source);
    } while (l_TotalCopiedFile < l_TotalFile);
}

void Vis_Avviso(RestoreUi& ui, int l_NumberDisk, std::string l_Path,
                const std::string& l_ControlFileName,
                const std::optional<ControlRecord>& volumeOneHeader) {
    if (!l_Path.empty() && l_Path.back() == '\\')
        l_Path.pop_back();
    ui.messageBox("Inserire il supporto delle copie archivi n. " + std::to_string(l_NumberDisk),
                  kButtonsOk, kStyleInformation, 0);

    while (!rt::File(l_Path, "D") && l_Path.find('\\') != std::string::npos) {
        if (ui.messageBox("ATTENZIONE!|"
                          "Non esiste la cartella di copia degli archivi su questo supporto.||"
                          "Riprovare?",
                          kButtonsYesNo, kStyleError, 0) == kResultNo)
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
        const std::optional<ControlRecord> header = restoreReadHeader(l_ControlFileName);
        return !header || sameBackup(*header, *volumeOneHeader);
    };
    while (!volumeInPlace()) {
        if (ui.messageBox("ATTENZIONE!|"
                          "Le copie degli archivi non sono state trovate o il supporto è fuori "
                          "sequenza.||"
                          "Riprovare?",
                          kButtonsYesNo, kStyleError, 0) == kResultNo)
            ui.exitProgram();
    }
}

int Ripristino_File(RestoreUi& ui, const std::string& l_TargetFolder,
                    const std::string& l_ControlFileName, int l_TotalCopiedFile,
                    bool l_swCopy2Source) {
    const std::string l_FileBackup = restoreDataFileName(
        l_ControlFileName, [](const std::string& path) { return rt::File(path); });
    const std::string controlError = controlFileError(l_ControlFileName);
    const std::string dataError =
        "Errore durante la lettura del file di dati " + l_FileBackup + ".";

    const int l_HandleControl = rt::FOpen(l_ControlFileName, rt::FO_READ);
    if (l_HandleControl < 0)
        ui.fatal(controlError);
    ControlRecord header;
    if (readRecord(l_HandleControl, header) != 1 || !restoreHeaderIsPlausible(header))
        ui.fatal(controlError);
    const std::string l_SourceFolder = header.NameArchivio;
    // The recorded folder steers every write of this volume: it must be an
    // absolute drive path that does not climb out of itself.
    if (l_swCopy2Source && !restoreFolderIsSafe(l_SourceFolder))
        ui.fatal(controlError);

    const int l_HandleInput = rt::FOpen(l_FileBackup, rt::FO_READ);
    if (l_HandleInput < 0)
        ui.fatal(dataError);

    // The 1000-byte chunks come straight out of the reader's
    // block buffer.
    RestoreBufferedReader input(l_HandleInput);
    const double totalBytes = privateNumber("pr_TotalByte");
    double totalRead = privateNumber("pr_TotalByteRead");
    int l_CopiedFile = 0;
    for (;;) {
        ControlRecord piece;
        const int got = readRecord(l_HandleControl, piece);
        if (got == 0)
            break;
        // A partial record, a negative field, a piece longer than what remains
        // of its file, or a name that is not a plain file name: the control
        // file is not one that vaultsave wrote.
        if (got < 0 || !restorePieceIsPlausible(piece) ||
            !restorePieceNameIsSafe(piece.NameArchivio))
            ui.fatal(controlError);

        const std::int64_t l_InitByteArchivio = piece.InitByteArchivio;
        const std::int64_t l_Byte2WriteArchivio = piece.Byte2WriteArchivio;
        const std::string l_TargetFile =
            (l_swCopy2Source ? l_SourceFolder : l_TargetFolder) + piece.NameArchivio;
        const std::string writeError = "Errore durante la scrittura del file " + l_TargetFile + ".";

        ui.setCaption("Ripristino archivio " + l_TargetFile);
        rt::Sleep(50);

        if (l_InitByteArchivio == 0) {
            if (rt::File(l_TargetFile) && rt::FErase(l_TargetFile) != 0)
                ui.fatal("Errore durante la cancellazione del file " + l_TargetFile + ".");
            // A failing create is not reported here: the open below fails too.
            const int created = rt::FCreate(l_TargetFile);
            if (created >= 0 && !rt::FClose(created))
                ui.fatal(writeError);
        }

        const int l_HandleOutput = rt::FOpen(l_TargetFile, rt::FO_WRITE);
        if (l_HandleOutput < 0)
            ui.fatal(writeError);
        // A later piece continues the file that the earlier volumes rebuilt in
        // this run: the target must hold exactly the bytes before the piece.
        if (rt::FSeek(l_HandleOutput, 0, rt::FS_END) != l_InitByteArchivio)
            ui.fatal(writeError);
        RestoreSpanWriter output(l_HandleOutput);

        std::int64_t l_ByteFileRead = 0;
        for (;;) {
            const auto wanted = static_cast<std::size_t>(
                std::min<std::int64_t>(kDataBufferLength, l_Byte2WriteArchivio - l_ByteFileRead));
            // What is queued for the target lies in the reader's block: it
            // goes out before the reader moves on.
            if (!input.buffered(wanted) && !output.flush())
                ui.fatal(writeError);
            const std::string_view l_DataBuffer = input.next(wanted);
            const std::size_t l_ByteRead = l_DataBuffer.size();
            bool l_swEnd = false;
            if (l_ByteRead < kDataBufferLength) {
                // A failing read, or a data file that ends before the piece
                // does, leaves the piece incomplete; the target keeps what
                // was appended before.
                if (l_ByteRead < wanted) {
                    output.flush();
                    ui.fatal(dataError);
                }
                l_swEnd = true;
            }
            if (!output.append(l_DataBuffer))
                ui.fatal(writeError);
            totalRead += static_cast<double>(l_ByteRead);
            if (totalBytes > 0)
                ui.displayProgress(totalRead);
            if (l_swEnd)
                break;
            l_ByteFileRead += static_cast<std::int64_t>(l_ByteRead);
        }
        rt::JobContext::set("pr_TotalByteRead", totalRead);
        if (!output.flush() || !rt::FClose(l_HandleOutput))
            ui.fatal(writeError);

        if (piece.Byte2WriteArchivio == piece.SizeArchivio) {
            ++l_CopiedFile;
            if (totalBytes == 0)
                ui.displayProgress(l_TotalCopiedFile + l_CopiedFile);
        }
    }
    rt::FClose(l_HandleInput);
    rt::FClose(l_HandleControl);
    return l_CopiedFile;
}
