#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testutil {

namespace {

std::vector<std::string> environmentFor(const ChildProcess& c) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& [name, value] : c.env)
            replaced = replaced || entry.rfind(name + "=", 0) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    for (const auto& [name, value] : c.env)
        if (value)
            env.push_back(name + "=" + *value);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (auto& t : texts)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

// Waits until `pid` has ended or `limit` has passed, whichever comes first;
// answers false when the limit passed first. A descriptor of the process
// wakes the wait the moment it ends; where the system has none, the child is
// looked at every few milliseconds.
bool endsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        int ready = 0;
        while ((ready = ::poll(&p, 1, static_cast<int>(limit.count()))) < 0 && errno == EINTR) {
        }
        ::close(fd);
        return ready != 0;
    }
    constexpr auto kLook = std::chrono::milliseconds(5);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(kLook);
    }
    return false;
}

// Starts the child; -1 when it could not be started.
pid_t spawn(const ChildProcess& c) {
    std::vector<std::string> args = c.argv;
    std::vector<std::string> env = environmentFor(c);
    const auto argp = pointers(args);
    const auto envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!c.workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, c.workDir.c_str());
    constexpr int kCreate = O_WRONLY | O_CREAT | O_TRUNC;
    constexpr mode_t kMode = 0644;
    if (!c.out.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, c.out.c_str(), kCreate, kMode);
    if (!c.err.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, c.err.c_str(), kCreate, kMode);
    // A test runner started in the background of a script ignores SIGINT;
    // the child starts as from a terminal all the same.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argp[0], &actions, &attributes, argp.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits for the child's end and answers how it ended.
int reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int ChildProcess::run() const {
    const pid_t pid = spawn(*this);
    if (pid < 0)
        return 127;
    if (limit.count() > 0 && !endsWithin(pid, limit))
        ::kill(pid, SIGKILL);
    return reap(pid);
}

RunningChild ChildProcess::start() const {
    return RunningChild(spawn(*this));
}

RunningChild& RunningChild::operator=(RunningChild&& other) noexcept {
    if (this != &other) {
        stop();
        pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
}

bool RunningChild::running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

int RunningChild::stopWith(int signal, std::chrono::milliseconds limit) {
    if (!running())
        return -1;
    ::kill(pid_, signal);
    if (!endsWithin(pid_, limit))
        ::kill(pid_, SIGKILL);
    return reap(std::exchange(pid_, -1));
}

void RunningChild::stop() {
    if (!running())
        return;
    ::kill(pid_, SIGTERM);
    reap(pid_);
    pid_ = -1;
}

} // namespace testutil
