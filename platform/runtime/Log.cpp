/*
 * Passes each log message, as a LogEntry, to one process-wide sink, which prints to standard error
 * until SetSink replaces it. The public functions end in Write, which holds one mutex while the
 * sink runs, so entries reach it one at a time. LogCapture installs a sink that appends to its own
 * list under a second mutex, and puts the previous sink back when it is destroyed.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace Runtime {
namespace {

// Created on first use, so code that logs during static initialisation finds it ready; CurrentSink
// works the same way.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "?";
}

void DefaultSink(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(entry.level), entry.message.c_str());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception_ptr& error) {
    if (!error) {
        Write(LogLevel::Exception, "unknown exception");
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Write(LogLevel::Exception, e.what());
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

Log::Sink Log::SetSink(Sink sink) {
    // Waits for a running sink call to end, so after the return the log no longer calls the old
    // sink.
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    // The sink runs under this lock, so it must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    CurrentSink()(entry);
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](const LogEntry& entry) {
        std::lock_guard lock(_mutex);
        _entries.push_back(entry);
    });
}

// Overlapping captures must end in reverse order of creation, or a sink that points at a destroyed
// capture is put back.
LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    // A copy, so the caller can walk it while other threads still log.
    return _entries;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& e : _entries) messages.push_back(e.message);
    return messages;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const auto& e : _entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const auto& e : _entries) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace Runtime
