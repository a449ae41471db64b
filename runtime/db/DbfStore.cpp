#include "runtime/db/DbfStore.h"

#include "runtime/core/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <shapefil.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt::db {

namespace {

// The reader's file hooks carry no context of their own: while the store
// calls the reader, this names the file it is to read (the reader opens no
// file by name) and collects the messages it reports.
struct ReaderCall {
    int fd = -1; // handed to the reader by its open hook, once
    std::string messages;
    ReaderCall() = default;
    ReaderCall(const ReaderCall&) = delete;
    ReaderCall& operator=(const ReaderCall&) = delete;
    ~ReaderCall() {
        if (fd >= 0)
            ::close(fd);
    }
    std::string why() const { return messages.empty() ? std::string() : ": " + messages; }
};

thread_local ReaderCall* tReaderCall = nullptr;

class ReaderCallScope {
public:
    explicit ReaderCallScope(ReaderCall& call) : previous_(tReaderCall) { tReaderCall = &call; }
    ~ReaderCallScope() { tReaderCall = previous_; }
    ReaderCallScope(const ReaderCallScope&) = delete;
    ReaderCallScope& operator=(const ReaderCallScope&) = delete;

private:
    ReaderCall* previous_;
};

// The reader's file: the descriptor and the reader's position in it. Reads
// go straight to the file (no buffer that could outlive a change on disk).
struct ReaderFile {
    int fd;
    SAOffset pos = 0;
};

ReaderFile* fileOf(SAFile f) {
    return reinterpret_cast<ReaderFile*>(f);
}

SAFile readerOpen(const char* /*filename*/, const char* access) {
    // The side file naming a code page ("r") is not read: the header names it.
    if (!tReaderCall || tReaderCall->fd < 0 || std::strcmp(access, "rb") != 0)
        return nullptr;
    auto* f = new ReaderFile{tReaderCall->fd};
    tReaderCall->fd = -1;
    return reinterpret_cast<SAFile>(f);
}

SAOffset readerRead(void* p, SAOffset size, SAOffset nmemb, SAFile file) {
    ReaderFile* f = fileOf(file);
    const SAOffset wanted = size * nmemb;
    const SAOffset got = readAt(f->fd, static_cast<char*>(p), wanted, f->pos);
    f->pos += got;
    return size == 0 ? 0 : got / size;
}

SAOffset readerWrite(void*, SAOffset, SAOffset, SAFile) {
    return 0;
}

SAOffset readerSeek(SAFile file, SAOffset offset, int whence) {
    ReaderFile* f = fileOf(file);
    switch (whence) {
    case SEEK_SET:
        f->pos = offset;
        return 0;
    case SEEK_CUR:
        f->pos += offset;
        return 0;
    case SEEK_END: {
        struct stat st {};
        if (::fstat(f->fd, &st) != 0)
            return static_cast<SAOffset>(-1);
        f->pos = static_cast<SAOffset>(st.st_size) + offset;
        return 0;
    }
    default:
        return static_cast<SAOffset>(-1);
    }
}

SAOffset readerTell(SAFile file) {
    return fileOf(file)->pos;
}

int readerFlush(SAFile) {
    return 0;
}

int readerClose(SAFile file) {
    ReaderFile* f = fileOf(file);
    const int rc = ::close(f->fd);
    delete f;
    return rc;
}

int readerRemove(const char*) {
    return -1;
}

void readerError(const char* message) {
    if (!tReaderCall)
        return;
    if (!tReaderCall->messages.empty())
        tReaderCall->messages += "; ";
    tReaderCall->messages += message;
}

SAHooks readerHooks() {
    SAHooks h;
    SASetupDefaultHooks(&h);
    h.FOpen = readerOpen;
    h.FRead = readerRead;
    h.FWrite = readerWrite;
    h.FSeek = readerSeek;
    h.FTell = readerTell;
    h.FFlush = readerFlush;
    h.FClose = readerClose;
    h.Remove = readerRemove;
    h.Error = readerError;
    return h;
}

// Opens `path` for reading without waiting on what is not an ordinary file
// (readDbfHeader refuses it).
int openTableFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0)
        return fd;
    if (errno == ENOENT || errno == ENOTDIR)
        throw RuntimeError(EG_OPEN, "Table file not found", 2, "DbUseArea", path);
    throw RuntimeError(EG_OPEN, "Table file cannot be opened", 13, "DbUseArea", path);
}

} // namespace

struct DbfStore::Handle {
    DBFHandle dbf = nullptr;
    ~Handle() {
        if (dbf)
            DBFClose(dbf);
    }
};

DbfStore::DbfStore(const std::string& path) : handle_(std::make_unique<Handle>()), path_(path) {
    ReaderCall call;
    call.fd = openTableFile(path);
    header_ = readDbfHeader(call.fd, path);
    text_ = DbfText(header_.languageDriver);
    SAHooks hooks = readerHooks();
    {
        ReaderCallScope scope(call);
        handle_->dbf = DBFOpenLL(path.c_str(), "rb", &hooks);
    }
    if (!handle_->dbf)
        throw RuntimeError(EG_OPEN, "Table file cannot be read" + call.why(), 0, "DbUseArea", path);
    // The reader read the header again: a file rewritten in place since the
    // check must not be read with another layout than the one checked.
    const DBFInfo& r = *handle_->dbf;
    if (r.nRecords != static_cast<int>(header_.recordCount) ||
        r.nHeaderLength != static_cast<int>(header_.headerLength) ||
        r.nRecordLength != static_cast<int>(header_.recordLength) ||
        r.nFields != static_cast<int>(header_.fields.size()))
        throw RuntimeError(EG_OPEN, "Not a valid table file: the file changed while it was opened",
                           0, "DbUseArea", path);
}

DbfStore::~DbfStore() = default;

std::string_view DbfStore::record(std::uint32_t recNo, const char* operation) const {
    if (recNo < 1 || recNo > count())
        return {};
    ReaderCall call;
    const char* raw = nullptr;
    {
        ReaderCallScope scope(call);
        raw = DBFReadTuple(handle_->dbf, static_cast<int>(recNo - 1));
    }
    if (!raw) {
        // The reader keeps what it half read under the number of the record
        // it read before: make it read the next record from the file.
        handle_->dbf->nCurrentRecord = -1;
        throw RuntimeError(EG_READ, "Table record cannot be read" + call.why(), 0, operation,
                           path_);
    }
    return std::string_view(raw, header_.recordLength);
}

} // namespace rt::db
