#pragma once

#include "platform/runtime/Result.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The engine log. Messages are plain texts; one sink receives them, from any thread (calls are serialised).
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Writes the error's type-free message ("what()"); an empty pointer writes "unknown exception".
    static void Exception(const std::exception_ptr& error);
    static void Exception(const std::exception& error);
    // Writes a failure's message as an exception entry, for data failures reported where exceptions are: the entry
    // reads as it did when such a failure travelled as an exception.
    template <class T, class Code> static void Exception(const Result<T, Code>& failure) {
        Write(LogLevel::Exception, failure.message());
    }

    // Replaces the sink and returns the previous one; an empty sink restores the default (standard error).
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

// Captures every log entry while alive and restores the previous sink on destruction. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    // True when some entry of the level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    Log::Sink _previous;
};

} // namespace Runtime
