#pragma once
// RAII installers for the runtime's process-wide stand-ins: each puts its
// fake (or setting) in place for one scope, typically a fixture member, and
// puts the runtime's own back at the end, whatever way the test ends.

#include "runtime/core/DateFormat.h"
#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/EntryReader.h"
#include "runtime/files/FileSystemTraits.h"
#include "runtime/files/FolderFlush.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/platform/ShellFolder.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/TimeServer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace testutil {

// A drive map (VAULT_DRIVES syntax), or without one whatever maps the test
// loads meanwhile; at the end the one of the environment.
class DriveMapScope {
public:
    DriveMapScope() = default;
    explicit DriveMapScope(const std::string& drives) { rt::DriveMap::instance().load(drives); }
    ~DriveMapScope() { rt::DriveMap::instance().loadFromEnvironment(); }
    DriveMapScope(const DriveMapScope&) = delete;
    DriveMapScope& operator=(const DriveMapScope&) = delete;
};

// A stand-in for mounting: the process's drive map asks `check` whether a
// mount-point drive's folder has its medium; the real check again at the end.
class MountCheckScope {
public:
    explicit MountCheckScope(rt::DriveMap::MountCheck check)
        : previous_(rt::DriveMap::instance().setMountCheck(std::move(check))) {}
    ~MountCheckScope() { rt::DriveMap::instance().setMountCheck(std::move(previous_)); }
    MountCheckScope(const MountCheckScope&) = delete;
    MountCheckScope& operator=(const MountCheckScope&) = delete;

private:
    rt::DriveMap::MountCheck previous_;
};

// The folder listings read their entries through `reader` (a medium that
// fails part-way); through the one before again at the end.
class EntryReaderScope {
public:
    explicit EntryReaderScope(rt::EntryReader reader)
        : previous_(rt::setEntryReader(std::move(reader))) {}
    ~EntryReaderScope() { rt::setEntryReader(std::move(previous_)); }
    EntryReaderScope(const EntryReaderScope&) = delete;
    EntryReaderScope& operator=(const EntryReaderScope&) = delete;

private:
    rt::EntryReader previous_;
};

// The file systems' types are read through `typer` (a medium of another kind
// than the test's folder); through the one before again at the end.
class FileSystemTyperScope {
public:
    explicit FileSystemTyperScope(rt::FileSystemTyper typer)
        : previous_(rt::setFileSystemTyper(std::move(typer))) {}
    ~FileSystemTyperScope() { rt::setFileSystemTyper(std::move(previous_)); }
    FileSystemTyperScope(const FileSystemTyperScope&) = delete;
    FileSystemTyperScope& operator=(const FileSystemTyperScope&) = delete;

private:
    rt::FileSystemTyper previous_;
};

// Open folders' entries flushed through `flusher` (a medium whose flush
// fails); through the one before again at the end.
class FolderFlusherScope {
public:
    explicit FolderFlusherScope(rt::FolderFlusher flusher)
        : previous_(rt::setFolderFlusher(std::move(flusher))) {}
    ~FolderFlusherScope() { rt::setFolderFlusher(std::move(previous_)); }
    FolderFlusherScope(const FolderFlusherScope&) = delete;
    FolderFlusherScope& operator=(const FolderFlusherScope&) = delete;

private:
    rt::FolderFlusher previous_;
};

// A sleeper in place of the real pauses.
class SleeperScope {
public:
    explicit SleeperScope(rt::Sleeper s) { rt::setSleeper(std::move(s)); }
    ~SleeperScope() { rt::setSleeper({}); }
    SleeperScope(const SleeperScope&) = delete;
    SleeperScope& operator=(const SleeperScope&) = delete;
};

// A pause hook in place of the one installed (the GUI layer's, once the
// application exists); that one again at the end.
class PauseHookScope {
public:
    explicit PauseHookScope(rt::PauseHook hook) : previous_(rt::setPauseHook(std::move(hook))) {}
    ~PauseHookScope() { rt::setPauseHook(std::move(previous_)); }
    PauseHookScope(const PauseHookScope&) = delete;
    PauseHookScope& operator=(const PauseHookScope&) = delete;

private:
    rt::PauseHook previous_;
};

// A clock (seconds since midnight) in place of the real one.
class ClockScope {
public:
    explicit ClockScope(rt::Clock c) { rt::setClock(std::move(c)); }
    ~ClockScope() { rt::setClock({}); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;
};

// A monotonic clock (seconds) in place of the real one.
class MonotonicClockScope {
public:
    explicit MonotonicClockScope(rt::MonotonicClock c) { rt::setMonotonicClock(std::move(c)); }
    ~MonotonicClockScope() { rt::setMonotonicClock({}); }
    MonotonicClockScope(const MonotonicClockScope&) = delete;
    MonotonicClockScope& operator=(const MonotonicClockScope&) = delete;
};

// The clock the time-server queries measure their time-outs with.
class TimeServerClockScope {
public:
    explicit TimeServerClockScope(rt::TimeServerClock c) { rt::setTimeServerClock(std::move(c)); }
    ~TimeServerClockScope() { rt::setTimeServerClock({}); }
    TimeServerClockScope(const TimeServerClockScope&) = delete;
    TimeServerClockScope& operator=(const TimeServerClockScope&) = delete;
};

// The default date settings (format, century, window) for one scope, with
// today's date from `today` when one is given; the defaults and the system
// clock again at the end, whatever the test changed meanwhile.
class DateScope {
public:
    explicit DateScope(std::function<rt::Date()> today = {}) {
        rt::resetDateSettings();
        rt::setToday(std::move(today));
    }
    ~DateScope() {
        rt::setToday({});
        rt::resetDateSettings();
    }
    DateScope(const DateScope&) = delete;
    DateScope& operator=(const DateScope&) = delete;
};

// A sound backend (usually rt::SoundRecording) in place of ALSA.
template <class Backend> class SoundScope {
public:
    explicit SoundScope(std::shared_ptr<Backend> backend = std::make_shared<Backend>())
        : backend_(std::move(backend)) {
        rt::setSoundBackend(backend_);
    }
    ~SoundScope() { rt::resetSoundBackend(); }
    SoundScope(const SoundScope&) = delete;
    SoundScope& operator=(const SoundScope&) = delete;
    Backend* operator->() const { return backend_.get(); }
    const std::shared_ptr<Backend>& get() const { return backend_; }

private:
    std::shared_ptr<Backend> backend_;
};

// A shell backend (usually rt::ShellRecording) in place of the Qt dialog.
template <class Backend> class ShellScope {
public:
    explicit ShellScope(std::shared_ptr<Backend> backend = std::make_shared<Backend>())
        : backend_(std::move(backend)) {
        rt::setShellBackend(backend_);
    }
    ~ShellScope() { rt::resetShellBackend(); }
    ShellScope(const ShellScope&) = delete;
    ShellScope& operator=(const ShellScope&) = delete;
    Backend* operator->() const { return backend_.get(); }
    const std::shared_ptr<Backend>& get() const { return backend_; }

private:
    std::shared_ptr<Backend> backend_;
};

// Fixed text metrics (7 units a character, 13 high by default) in place of
// Qt's font metrics.
class TextMetricsScope {
public:
    explicit TextMetricsScope(
        std::shared_ptr<rt::TextMetrics> metrics = std::make_shared<rt::FixedTextMetrics>()) {
        rt::setTextMetrics(std::move(metrics));
    }
    ~TextMetricsScope() { rt::setTextMetrics(nullptr); }
    TextMetricsScope(const TextMetricsScope&) = delete;
    TextMetricsScope& operator=(const TextMetricsScope&) = delete;
};

} // namespace testutil
