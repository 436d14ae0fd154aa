#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// One engine log message as the log view keeps it.
struct LogMessage {
    std::string condition;
    std::string stackTrace;
    Runtime::LogLevel kind = Runtime::LogLevel::Info;
};

// A log view: every engine log message, from any thread, queued and then appended once per frame as a line of its
// text view. The log still reaches where it went before.
class PoorManLogger final : public Engine::Component {
public:
    static constexpr std::size_t MaxMessageLength = 2000;

    explicit PoorManLogger(Engine::UI::Text* text)
        : _text(text) {}

    // The line of a message: its text, cut to MaxMessageLength characters plus "..." when longer.
    static std::string LineOf(const LogMessage& message);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::UI::Text> _text;
    Runtime::Log::Sink _previousSink;
    std::mutex _lock;
    std::vector<LogMessage> _queue;
};
