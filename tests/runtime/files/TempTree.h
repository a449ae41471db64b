#pragma once
// A temporary folder tree for tests, removed at the end.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testutil {

class TempTree {
public:
    // The folder's name is `prefix` followed by six random characters.
    explicit TempTree(const std::string& prefix = "vaultfiles.") {
        std::string templ = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(templ.data()) == nullptr)
            std::abort();
        root_ = templ;
    }
    ~TempTree() {
        // Give back write permission so that read-only files can be removed.
        // A folder that cannot be read only ends the walk, never the test.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(
                it->path(), std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& rel) const { return root_ / rel; }

    std::filesystem::path dir(const std::string& rel) const {
        std::filesystem::create_directories(root_ / rel);
        return root_ / rel;
    }
    std::filesystem::path file(const std::string& rel, const std::string& content = {}) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    // A named pipe (FIFO) nobody has open.
    std::filesystem::path fifo(const std::string& rel) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        if (::mkfifo(p.c_str(), 0666) != 0)
            std::abort();
        return p;
    }
    // A Unix socket's file, bound and closed again (the file stays).
    std::filesystem::path socket(const std::string& rel) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (p.native().size() >= sizeof addr.sun_path)
            std::abort();
        std::strcpy(addr.sun_path, p.c_str());
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            std::abort();
        ::close(fd);
        return p;
    }
    // A symbolic link at `rel` that leads to `target` (which need not exist).
    std::filesystem::path link(const std::string& rel, const std::filesystem::path& target) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::filesystem::create_symlink(target, p);
        return p;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root_;
};

} // namespace testutil
