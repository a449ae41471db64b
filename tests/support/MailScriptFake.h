#pragma once
// A script standing in for the mail command (VAULT_MAIL_COMMAND) in tests. It
// records its arguments, its standard input, the path and the permission
// bits of the file its standard input comes from, and ends with the exit code
// in MAIL_FAKE_EXIT (default 0). The environment is put back at the end.

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testutil {

class MailScriptFake {
public:
    MailScriptFake() {
        dir_ = dir.path().toStdString();
        std::string script = dir_ + "/mail command.sh"; // a blank in the path, too
        std::ofstream(script)
            << "#!/bin/sh\n"
               "out=\"$MAIL_FAKE_DIR\"\n"
               ": > \"$out/args\"\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out/args\"; done\n"
               "readlink /proc/self/fd/0 > \"$out/stdin-path\"\n"
               "stat -L -c %a /proc/self/fd/0 > \"$out/stdin-mode\"\n"
               "cat > \"$out/stdin\"\n"
               "exit \"${MAIL_FAKE_EXIT:-0}\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        save("VAULT_MAIL_COMMAND");
        save("MAIL_FAKE_DIR");
        save("MAIL_FAKE_EXIT");
        setenv("VAULT_MAIL_COMMAND", ("\"" + script + "\"").c_str(), 1);
        setenv("MAIL_FAKE_DIR", dir_.c_str(), 1);
        unsetenv("MAIL_FAKE_EXIT");
    }
    ~MailScriptFake() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void exitWith(int code) { setenv("MAIL_FAKE_EXIT", std::to_string(code).c_str(), 1); }
    bool ran() const { return std::filesystem::exists(dir_ + "/args"); }
    void forget() const { std::filesystem::remove(dir_ + "/args"); }

    std::vector<std::string> args() const {
        std::string all = read("args");
        std::vector<std::string> out;
        std::size_t at = 0;
        while (at < all.size()) {
            std::size_t end = all.find('\0', at);
            out.push_back(all.substr(at, end - at));
            at = end + 1;
        }
        return out;
    }
    std::string input() const { return read("stdin"); }
    std::string inputPath() const { return trimmed(read("stdin-path")); }
    std::string inputMode() const { return trimmed(read("stdin-mode")); }
    std::string dirPath() const { return dir_; }

    QTemporaryDir dir;

private:
    void save(const char* name) {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::string read(const char* name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static std::string trimmed(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
            s.pop_back();
        return s;
    }

    std::string dir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace testutil
