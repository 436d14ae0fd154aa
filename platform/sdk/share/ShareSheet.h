#pragma once

#include "platform/engine/Task.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Sdk::Share {

// How the system's share sheet closed.
enum class ShareResult : std::int32_t { Unknown = 0, Shared = 1, Dismissed = 2, Failed = 3 };
HALVO_ENUM(ShareResult, Unknown, Shared, Dismissed, Failed)

// The sheet's answer: how it closed and the app it handed the text to (empty when it names none).
struct ShareAnswer {
    ShareResult result = ShareResult::Unknown;
    std::string target;
};

// The platform's share sheet on this machine. It shares with nobody: it keeps each request's title and text, in
// order, and answers as tests and local runs script it (Shared to no target unless scripted). The answer comes at a
// later drain of the main-thread context, as the system's sheet would answer. Frame thread only.
class ShareSheet {
public:
    struct Request {
        std::string title;
        std::string text;
    };

    ShareSheet() = default;
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    // The process-wide sheet.
    static ShareSheet& Instance();
    // A fresh sheet: nothing asked, nothing scripted. For tests.
    static void Reset();

    Engine::Task<ShareAnswer> Share(std::string title, std::string text);

    const std::vector<Request>& requests() const { return _requests; }
    // The answer to every later request.
    void SetAnswer(ShareAnswer answer) { _answer = std::move(answer); }

private:
    std::vector<Request> _requests;
    ShareAnswer _answer{ShareResult::Shared, {}};
};

} // namespace Engine::Sdk::Share
