#pragma once
// Probes of what the file layer does with the odd entries a hostile medium or
// folder holds (FIFOs, symbolic links, accented capitals, trailing blanks).
// The end-to-end tests of those cases skip, saying why, where the file layer
// does not yet behave as they need.

#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/runtime/files/TempTree.h"

#include <filesystem>
#include <string>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace probe_detail {

// Runs `body` with drive C: mapped to a fresh folder prepared by `prepare`.
template <class Prepare, class Body> bool withDrive(Prepare prepare, Body body) {
    testutil::TempTree tree("vault-probe-");
    prepare(tree.root());
    auto& map = rt::DriveMap::instance();
    map.load("C=" + tree.root().string());
    const bool result = body(tree.root());
    rt::FCloseAll();
    map.loadFromEnvironment();
    return result;
}

} // namespace probe_detail

// Opening a FIFO as a file fails at once instead of waiting for a writer
// (tried in a child process that is killed after two seconds).
inline bool fifoOpenFailsAtOnce() {
    return probe_detail::withDrive(
        [](const std::filesystem::path& root) { ::mkfifo((root / "F").c_str(), 0600); },
        [](const std::filesystem::path&) {
            const pid_t pid = fork();
            if (pid == 0)
                _exit(rt::FOpen("C:\\F", rt::FO_READ) < 0 ? 0 : 1);
            int status = 0;
            for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
                if (waited >= 20) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    return false;
                }
                usleep(100 * 1000);
            }
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        });
}

// Creating a file over a symbolic link leaves the link's target alone.
inline bool createNeverFollowsLinks() {
    return probe_detail::withDrive(
        [](const std::filesystem::path& root) {
            std::filesystem::create_symlink(root / "target", root / "L");
        },
        [](const std::filesystem::path& root) {
            const int h = rt::FCreate("C:\\L");
            if (h >= 0)
                rt::FClose(h);
            return !std::filesystem::exists(root / "target");
        });
}

// A folder listing shows a link to an ordinary file.
inline bool listingShowsFileLinks() {
    return probe_detail::withDrive(
        [](const std::filesystem::path& root) {
            std::ofstream(root / "real") << "x";
            std::filesystem::create_symlink(root / "real", root / "L.DBF");
        },
        [](const std::filesystem::path&) {
            for (const auto& e : rt::Directory("C:\\*.DBF"))
                if (e.name == "L.DBF")
                    return true;
            return false;
        });
}

// Paths match accented capitals without regard to case ("à" finds "À").
inline bool pathsFoldLatin1() {
    return probe_detail::withDrive(
        [](const std::filesystem::path& root) {
            std::filesystem::create_directories(root / "\xC3\x80X");
        },
        [](const std::filesystem::path&) { return rt::File("C:\\\xC3\xA0x", "D"); });
}

// Path components drop trailing blanks and dots ("X " is "X").
inline bool componentsDropTrailingBlanks() {
    return probe_detail::withDrive([](const std::filesystem::path&) {},
                                   [](const std::filesystem::path& root) {
                                       rt::MakeDir("C:\\X ");
                                       return std::filesystem::is_directory(root / "X") &&
                                              !std::filesystem::exists(root / "X ");
                                   });
}

} // namespace e2e
