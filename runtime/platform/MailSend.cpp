#include "runtime/platform/MailSend.h"

#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/platform/MailComposer.h"
#include "runtime/platform/SpawnProgram.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

std::string textOf(const char* p) {
    return p ? std::string(p) : std::string();
}

struct Attached {
    std::filesystem::path host;
    std::string name;
};

// The message file: created for the user alone, removed when this goes.
class MessageFile {
public:
    MessageFile() {
        std::string dir = GetEnv("TMPDIR");
        if (dir.empty())
            dir = "/tmp";
        std::string pattern = dir + "/vault-mail-XXXXXX";
        fd_ = ::mkstemp(pattern.data());
        if (fd_ >= 0) {
            ::fchmod(fd_, S_IRUSR | S_IWUSR);
            path_ = pattern;
        }
    }
    ~MessageFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    MessageFile(const MessageFile&) = delete;
    MessageFile& operator=(const MessageFile&) = delete;

    bool write(const std::string& data) {
        if (fd_ < 0)
            return false;
        std::size_t done = 0;
        while (done < data.size()) {
            ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

ULONG runMail(const std::vector<std::string>& words, std::vector<std::string> args,
              const std::string& stdinFile) {
    if (words.empty())
        return MAPI_E_FAILURE;
    SpawnRequest request;
    request.program = words.front();
    request.args.assign(words.begin() + 1, words.end());
    request.args.insert(request.args.end(), args.begin(), args.end());
    request.stdinFile = stdinFile;
    request.wait = true;
    SpawnResult r = spawnProgram(request);
    if (r.error != 0 || r.exitCode != 0)
        return MAPI_E_FAILURE;
    return SUCCESS_SUCCESS;
}

} // namespace

std::vector<std::string> mailCommandWords(bool dialog) {
    std::string configured = GetEnv("VAULT_MAIL_COMMAND");
    if (configured.find_first_not_of(" \t") != std::string::npos) {
        auto words = splitCommandWords(configured);
        return words ? *words : std::vector<std::string>{};
    }
    if (dialog)
        return {"xdg-email"};
    return {"/usr/sbin/sendmail"};
}

ULONG MAPISendMail(std::uintptr_t, HWND, const MapiMessage* message, ULONG flags, ULONG) {
    if (!message)
        return MAPI_E_INVALID_MESSAGE;
    bool dialog = (flags & MAPI_DIALOG) != 0;

    MailContent mail;
    mail.subject = textOf(message->lpszSubject);
    mail.text = textOf(message->lpszNoteText);
    if (message->lpOriginator) {
        MailRecipient from{textOf(message->lpOriginator->lpszName),
                           textOf(message->lpOriginator->lpszAddress)};
        if (!from.address.empty()) {
            if (!mailAddressUsable(from.address))
                return MAPI_E_INVALID_RECIPS;
            mail.from = from;
        }
    }
    if (message->nRecipCount > 0 && !message->lpRecips)
        return MAPI_E_INVALID_MESSAGE;
    for (ULONG i = 0; i < message->nRecipCount; ++i) {
        const MapiRecipDesc& d = message->lpRecips[i];
        MailRecipient r{textOf(d.lpszName), textOf(d.lpszAddress)};
        if (r.address.empty()) {
            if (dialog)
                continue; // the operator fills it in
            return MAPI_E_INVALID_RECIPS;
        }
        if (!mailAddressUsable(r.address))
            return MAPI_E_INVALID_RECIPS;
        switch (d.ulRecipClass) {
        case MAPI_TO:
            mail.to.push_back(r);
            break;
        case MAPI_CC:
            mail.cc.push_back(r);
            break;
        case MAPI_BCC:
            mail.bcc.push_back(r);
            break;
        default:
            return MAPI_E_BAD_RECIPTYPE;
        }
    }
    if (!dialog && mail.to.empty() && mail.cc.empty() && mail.bcc.empty())
        return MAPI_E_INVALID_RECIPS;

    if (message->nFileCount > 0 && !message->lpFiles)
        return MAPI_E_INVALID_MESSAGE;
    std::vector<Attached> attached;
    for (ULONG i = 0; i < message->nFileCount; ++i) {
        const MapiFileDesc& f = message->lpFiles[i];
        std::string winPath = textOf(f.lpszPathName);
        auto r = DriveMap::instance().resolve(winPath);
        std::error_code ec;
        if (winPath.empty() || !r || !std::filesystem::is_regular_file(r.host, ec))
            return MAPI_E_ATTACHMENT_NOT_FOUND;
        std::ifstream in(r.host, std::ios::binary);
        if (!in)
            return MAPI_E_ATTACHMENT_OPEN_FAILURE;
        std::string name = f.lpszFileName && *f.lpszFileName ? std::string(f.lpszFileName)
                                                             : r.host.filename().string();
        if (!dialog) {
            std::string content{std::istreambuf_iterator<char>(in), {}};
            if (in.bad())
                return MAPI_E_ATTACHMENT_OPEN_FAILURE;
            mail.attachments.push_back({name, std::move(content)});
        }
        attached.push_back({r.host, name});
    }

    auto words = mailCommandWords(dialog);
    if (dialog) {
        std::vector<std::string> args{"--utf8", "--subject", mailOneLine(mail.subject), "--body",
                                      mail.text};
        for (const auto& a : attached) {
            args.push_back("--attach");
            args.push_back(a.host.string());
        }
        for (const auto& r : mail.cc) {
            args.push_back("--cc");
            args.push_back(r.address);
        }
        for (const auto& r : mail.bcc) {
            args.push_back("--bcc");
            args.push_back(r.address);
        }
        for (const auto& r : mail.to)
            args.push_back(r.address);
        return runMail(words, std::move(args), {});
    }

    MessageFile file;
    if (!file.write(composeMail(mail)))
        return MAPI_E_FAILURE;
    return runMail(words, {"-t", "-i"}, file.path());
}

} // namespace rt
