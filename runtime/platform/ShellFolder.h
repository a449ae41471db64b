#pragma once
// The shell's folder browser: SHBrowseForFolderA, SHGetPathFromIDListA and
// CoTaskMemFree with their Windows arguments and results, served by a
// ShellBackend: a Qt folder dialog in the programs, a recording fake in tests
// (ShellRecording.h).
//
// An item list is a handle to the item the operator chose, valid until
// CoTaskMemFree releases it. Its path comes back as a Windows path through the
// drive map; a folder outside every mapped drive has no path.

#include "runtime/platform/StructWindows.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace rt {

inline constexpr std::size_t MAX_PATH = 260;

// Browser flags.
inline constexpr std::uint32_t BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr std::uint32_t BIF_EDITBOX = 0x0010;
inline constexpr std::uint32_t BIF_VALIDATE = 0x0020;

using PIDLIST = std::uintptr_t;

// What the operator chose in a folder browser.
struct ShellChoice {
    bool fileSystem = true;       // false: an item with no folder of its own
    std::filesystem::path folder; // the host folder (fileSystem only)
    std::string displayName;      // the name the browser shows for it
};

// Where the browser request goes.
class ShellBackend {
public:
    virtual ~ShellBackend() = default;
    // Shows the folder browser modally over `owner` (nullptr: no owner) with
    // `title` and the BIF_ flags; nullopt when cancelled or closed.
    virtual std::optional<ShellChoice> browseForFolder(QWidget* owner, const std::string& title,
                                                       std::uint32_t flags) = 0;
};

// The Qt folder dialog. Without a person at a display (rt::displayAvailable)
// it shows nothing and answers "cancelled", unless `evenHeadless` is set
// (tests that drive the dialog themselves).
class ShellQtBackend : public ShellBackend {
public:
    explicit ShellQtBackend(bool evenHeadless = false) : evenHeadless_(evenHeadless) {}
    std::optional<ShellChoice> browseForFolder(QWidget* owner, const std::string& title,
                                               std::uint32_t flags) override;

private:
    bool evenHeadless_;
};

ShellBackend& shellBackend();
void setShellBackend(std::shared_ptr<ShellBackend> backend);
void resetShellBackend(); // back to the Qt dialog

// The window handle of a widget's window (0 for nullptr), and the widget of a
// handle: nullptr unless it is a live top-level widget of this application.
HWND hwndOfWidget(QWidget* widget);
QWidget* widgetOfHwnd(HWND hwnd);

// Shows the browser the request describes (owner, title, flags). The chosen
// item's display name is written into pszDisplayName (MAX_PATH bytes, cut and
// zero-terminated). Answers the chosen item's list, 0 when cancelled or when
// `info` is null.
PIDLIST SHBrowseForFolderA(const BROWSEINFOA* info);

// Writes the Windows path of the item ("C:\Dati", "C:\" for a root) with a
// zero byte into `path` (MAX_PATH bytes). Nonzero on success; 0 with an empty
// `path` for an item without a path, a folder outside every mapped drive or
// an unknown list.
int SHGetPathFromIDListA(PIDLIST list, char* path);

// Releases an item list (an unknown or 0 value is ignored).
void CoTaskMemFree(PIDLIST list);

// The number of item lists not yet released (tests).
std::size_t shellItemListsHeld();

} // namespace rt
