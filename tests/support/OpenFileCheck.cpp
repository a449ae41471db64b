#include "tests/support/OpenFileCheck.h"

#include <filesystem>
#include <string>
#include <system_error>

#include <dirent.h>

namespace testutil {

namespace {

std::set<int>& keptForProcess() {
    static std::set<int> kept;
    return kept;
}

std::string target(int fd) {
    std::error_code ec;
    const auto t = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    return ec ? std::string("?") : t.string();
}

class OpenFileCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { before_ = openFileDescriptors(); }
    // Runs before the result is printed and while the test is still the
    // current one, so the failure counts against it.
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::string left;
        for (int fd : openFileDescriptors()) {
            if (before_.count(fd) || keptForProcess().count(fd))
                continue;
            // The wake-up descriptors of an event loop (eventfd, epoll)
            // belong to the application object or a thread's dispatcher,
            // which live for the process once made; they name no file.
            // Qt's MIME database and its icon theme keep their cache files
            // open once read.
            const std::string t = target(fd);
            if (t.rfind("anon_inode:", 0) != 0 && t.rfind("/usr/share/mime/", 0) != 0 &&
                t.rfind("/usr/share/icons/", 0) != 0)
                left += "\n  " + std::to_string(fd) + " -> " + t;
        }
        if (!left.empty())
            ADD_FAILURE() << "the test left file descriptors open:" << left;
    }
    std::set<int> before_;
};

} // namespace

std::set<int> openFileDescriptors() {
    std::set<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr)
        return fds;
    const int own = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        const int fd = std::stoi(e->d_name);
        if (fd != own)
            fds.insert(fd);
    }
    ::closedir(dir);
    return fds;
}

void keepOpenForProcess(const std::function<void()>& open) {
    const auto before = openFileDescriptors();
    open();
    for (int fd : openFileDescriptors())
        if (!before.count(fd))
            keptForProcess().insert(fd);
}

std::unique_ptr<::testing::TestEventListener> makeOpenFileCheck() {
    return std::make_unique<OpenFileCheck>();
}

} // namespace testutil
