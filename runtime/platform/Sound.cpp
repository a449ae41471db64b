#include "runtime/platform/Sound.h"

#include "runtime/files/DriveMap.h"
#include "runtime/platform/SoundAlsa.h"

#include <mutex>
#include <utility>

namespace rt {

namespace {

struct BackendSlot {
    std::mutex mutex;
    std::shared_ptr<SoundBackend> backend;
};

BackendSlot& slot() {
    static BackendSlot s;
    return s;
}

std::shared_ptr<SoundBackend> current() {
    BackendSlot& s = slot();
    std::lock_guard lock(s.mutex);
    if (!s.backend) {
        s.backend = std::make_shared<SoundAlsa>();
    }
    return s.backend;
}

void replace(std::shared_ptr<SoundBackend> next) {
    std::shared_ptr<SoundBackend> previous;
    {
        BackendSlot& s = slot();
        std::lock_guard lock(s.mutex);
        previous = std::exchange(s.backend, std::move(next));
    }
    if (previous) {
        previous->stopAll();
    }
}

} // namespace

SoundBackend& soundBackend() {
    return *current();
}

void setSoundBackend(std::shared_ptr<SoundBackend> backend) {
    replace(std::move(backend));
}

void resetSoundBackend() {
    replace(nullptr);
}

int MessageBeep(unsigned uType) {
    return current()->messageBeep(uType) ? 1 : 0;
}

unsigned waveOutGetNumDevs() {
    return current()->outputDeviceCount();
}

int PlaySoundA(const char* pszSound, void* /*hmod*/, unsigned fdwSound) {
    const std::shared_ptr<SoundBackend> backend = current();
    if (pszSound == nullptr || (fdwSound & SND_PURGE) != 0) {
        backend->playSound(nullptr, fdwSound);
        return 1;
    }
    // The name is a file on this platform (there are no sound aliases); like
    // every path the programs see, a Windows path over the drive map.
    bool played = false;
    if (const ResolvedPath path = DriveMap::instance().resolve(pszSound)) {
        played = backend->playSound(path.host.string().c_str(), fdwSound);
    }
    if (!played && (fdwSound & SND_NODEFAULT) == 0) {
        backend->messageBeep(0);
    }
    return played ? 1 : 0;
}

} // namespace rt
