/*
 * Queues log entries in the sink, from whichever thread logs, and moves them to the label in
 * Update.
 */
#include "PoorManLogger.h"

std::string PoorManLogger::LineOf(const LogMessage& message) {
    if (message.condition.size() <= MaxMessageLength)
        return message.condition;
    // A message of 2500 characters becomes 2003: the first 2000 and three dots.
    return message.condition.substr(0, MaxMessageLength) + "...";
}

void PoorManLogger::Awake() {
    _previousSink = Runtime::Log::SetSink([this](const Runtime::LogEntry& entry) {
        if (_previousSink)
            _previousSink(entry);
        const std::lock_guard<std::mutex> hold(_lock);
        _queue.push_back({entry.message, {}, entry.level});
    });
}

void PoorManLogger::Update() {
    std::vector<LogMessage> messages;
    {
        // Only the swap runs under the lock, so logging threads never wait for the text to be
        // built.
        const std::lock_guard<std::mutex> hold(_lock);
        messages.swap(_queue);
    }
    if (messages.empty() || !_text)
        return;
    std::string text = _text->text();
    for (const LogMessage& message : messages)
        text += LineOf(message) + "\n";
    _text->SetText(std::move(text));
}

void PoorManLogger::OnDestroy() {
    Runtime::Log::SetSink(std::move(_previousSink));
}
