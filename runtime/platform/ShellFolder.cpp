#include "runtime/platform/ShellFolder.h"

#include "runtime/files/DriveMap.h"
#include "runtime/gui/Operator.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace rt {

namespace {

struct ShellState {
    std::mutex mutex;
    std::shared_ptr<ShellBackend> backend;
    std::map<PIDLIST, ShellChoice> lists;
    PIDLIST next = 1;
    static ShellState& instance() {
        static ShellState s;
        return s;
    }
};

// The Windows path of a host folder: the drive whose root holds it most
// closely (the longest root), then the components joined by "\".
std::optional<std::string> windowsPathOf(const std::filesystem::path& folder) {
    std::error_code ec;
    auto target = std::filesystem::weakly_canonical(folder, ec);
    if (ec)
        return std::nullopt;
    const auto& map = DriveMap::instance();
    std::optional<std::string> best;
    std::size_t bestDepth = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        auto driveInfo = map.drive(letter);
        if (!driveInfo)
            continue;
        auto root = std::filesystem::weakly_canonical(driveInfo->root, ec);
        if (ec)
            continue;
        auto rel = target.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..")
            continue;
        const auto depth = static_cast<std::size_t>(std::distance(root.begin(), root.end()));
        if (best && depth <= bestDepth)
            continue;
        std::string win(1, letter);
        win.push_back(':');
        for (const auto& part : rel) {
            if (part == ".")
                continue;
            win.push_back('\\');
            win.append(part.string());
        }
        if (win.size() == 2)
            win += "\\";
        best = win;
        bestDepth = depth;
    }
    return best;
}

void copyCut(char* dest, const std::string& text) {
    std::size_t n = std::min(text.size(), MAX_PATH - 1);
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
}

} // namespace

std::optional<ShellChoice> ShellQtBackend::browseForFolder(QWidget* owner, const std::string& title,
                                                           std::uint32_t flags) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    if (!evenHeadless_ && !displayAvailable())
        return std::nullopt;
    QFileDialog dialog(owner, QString::fromStdString(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!(flags & BIF_EDITBOX)) {
        // Without the edit field the folder is chosen in the tree only.
        if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit"))
            edit->setReadOnly(true);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    auto files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    std::filesystem::path folder = files.front().toStdString();
    std::error_code ec;
    if ((flags & BIF_VALIDATE) && !std::filesystem::is_directory(folder, ec))
        return std::nullopt; // a typed name that is no folder
    ShellChoice choice;
    choice.folder = folder;
    choice.displayName = folder.filename().string();
    if (choice.displayName.empty())
        choice.displayName = folder.string();
    return choice;
}

ShellBackend& shellBackend() {
    auto& s = ShellState::instance();
    std::lock_guard lock(s.mutex);
    if (!s.backend)
        s.backend = std::make_shared<ShellQtBackend>();
    return *s.backend;
}

void setShellBackend(std::shared_ptr<ShellBackend> backend) {
    auto& s = ShellState::instance();
    std::lock_guard lock(s.mutex);
    s.backend = std::move(backend);
}

void resetShellBackend() {
    setShellBackend(nullptr);
}

HWND hwndOfWidget(QWidget* widget) {
    return widget ? reinterpret_cast<HWND>(widget->window()) : 0;
}

QWidget* widgetOfHwnd(HWND hwnd) {
    if (hwnd == 0 || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (reinterpret_cast<HWND>(w) == hwnd)
            return w;
    return nullptr;
}

PIDLIST SHBrowseForFolderA(const BROWSEINFOA* info) {
    if (!info)
        return 0;
    std::string title = info->lpszTitle ? std::string(info->lpszTitle) : std::string();
    auto choice =
        shellBackend().browseForFolder(widgetOfHwnd(info->hwndOwner), title, info->ulFlags);
    if (!choice)
        return 0;
    if (info->pszDisplayName)
        copyCut(info->pszDisplayName, choice->displayName);
    auto& s = ShellState::instance();
    std::lock_guard lock(s.mutex);
    PIDLIST id = s.next++;
    s.lists.emplace(id, std::move(*choice));
    return id;
}

int SHGetPathFromIDListA(PIDLIST list, char* path) {
    if (!path)
        return 0;
    path[0] = '\0';
    ShellChoice choice;
    {
        auto& s = ShellState::instance();
        std::lock_guard lock(s.mutex);
        auto it = s.lists.find(list);
        if (it == s.lists.end())
            return 0;
        choice = it->second;
    }
    if (!choice.fileSystem)
        return 0;
    auto win = windowsPathOf(choice.folder);
    if (!win || win->size() >= MAX_PATH)
        return 0;
    copyCut(path, *win);
    return 1;
}

void CoTaskMemFree(PIDLIST list) {
    auto& s = ShellState::instance();
    std::lock_guard lock(s.mutex);
    s.lists.erase(list);
}

std::size_t shellItemListsHeld() {
    auto& s = ShellState::instance();
    std::lock_guard lock(s.mutex);
    return s.lists.size();
}

} // namespace rt
