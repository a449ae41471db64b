#pragma once
// A real file system mounted for one test, as a medium formatted by its
// owner: an image file made with mkfs and mounted through a loop device, or
// a tmpfs. It is unmounted on every way out of the test (a loop device goes
// with its mount); the image lies in the test's scratch folder.
//
// The mounts are made in a mount namespace of the test process's own, which
// the programs it starts share and whose mounts propagate nowhere: when the
// process and its programs end, however they end (a crash, a fatal failure,
// a timeout's SIGKILL), the namespace goes and its mounts with it, and a loop
// device of `mount -o loop` (autoclear) is detached once its mount is gone.
// Mounting takes root's rights: where they are missing (or the system has no
// loop devices, or no namespace can be made), mounted() is false and the test
// skips.

#include "tests/support/ChildProcess.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class MountedMedium {
public:
    // An image of `bytes` at `image`, made by `mkfs` (the program's path and
    // its options; the image is appended), mounted at `at`.
    static MountedMedium image(const std::filesystem::path& image, std::uintmax_t bytes,
                               std::vector<std::string> mkfs, const std::filesystem::path& at) {
        MountedMedium medium(at);
        if (::geteuid() != 0 || !privateMounts())
            return medium;
        std::ofstream(image, std::ios::binary).close();
        std::filesystem::resize_file(image, bytes);
        mkfs.push_back(image.string());
        if (run(mkfs) == 0)
            medium.mount({"/usr/bin/mount", "-o", "loop", image.string(), at.string()});
        return medium;
    }

    // A tmpfs of `bytes` mounted at `at`, with the further mount `options`
    // (",nr_inodes=16": as many files and folders at most).
    static MountedMedium tmpfs(std::uintmax_t bytes, const std::filesystem::path& at,
                               const std::string& options = {}) {
        MountedMedium medium(at);
        if (::geteuid() == 0 && privateMounts())
            medium.mount({"/usr/bin/mount", "-t", "tmpfs", "-o",
                          "size=" + std::to_string(bytes) + options, "tmpfs", at.string()});
        return medium;
    }

    MountedMedium(MountedMedium&& other) noexcept
        : at_(std::move(other.at_)), mounted_(std::exchange(other.mounted_, false)) {}
    MountedMedium& operator=(MountedMedium&&) = delete;
    MountedMedium(const MountedMedium&) = delete;
    MountedMedium& operator=(const MountedMedium&) = delete;
    ~MountedMedium() {
        // A mount still busy (a program of the test that outlived it) goes
        // once it is no longer used.
        if (mounted_ && run({"/usr/bin/umount", at_.string()}) != 0)
            run({"/usr/bin/umount", "-l", at_.string()});
    }

    bool mounted() const { return mounted_; }

private:
    explicit MountedMedium(std::filesystem::path at) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
    }

    void mount(const std::vector<std::string>& argv) { mounted_ = run(argv) == 0; }

    // Puts the calling thread, and every program it starts from then on, in
    // a mount namespace of its own whose mounts propagate nowhere, unless it
    // is in one already (not its parent process's); false where none can be
    // made. Called on the thread that runs the test and starts its programs.
    static bool privateMounts() {
        struct stat self;
        struct stat parent;
        const std::string parentNamespace = "/proc/" + std::to_string(::getppid()) + "/ns/mnt";
        if (::stat("/proc/thread-self/ns/mnt", &self) == 0 &&
            ::stat(parentNamespace.c_str(), &parent) == 0 && self.st_ino != parent.st_ino)
            return true;
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    // Runs a system program quietly; its exit code (127: not there).
    static int run(const std::vector<std::string>& argv) {
        testutil::ChildProcess child;
        child.argv = argv;
        child.out = "/dev/null";
        child.err = "/dev/null";
        return child.run();
    }

    std::filesystem::path at_;
    bool mounted_ = false;
};

} // namespace e2e
