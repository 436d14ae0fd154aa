/*
 * Keeps one process-wide sheet that records share requests and answers them through a posted task.
 * Reset swaps in a new sheet, so references from an earlier Instance() call no longer hold.
 */
#include "platform/sdk/share/ShareSheet.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/ResetHooks.h"

#include <memory>

namespace Engine::Sdk::Share {

namespace {

std::unique_ptr<ShareSheet>& Current() {
    static std::unique_ptr<ShareSheet> instance = std::make_unique<ShareSheet>();
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Share", &ShareSheet::Reset);
    return instance;
}

} // namespace

ShareSheet& ShareSheet::Instance() {
    return *Current();
}

void ShareSheet::Reset() {
    Current() = std::make_unique<ShareSheet>();
}

Engine::Task<ShareAnswer> ShareSheet::Share(std::string title, std::string text) {
    _requests.push_back({std::move(title), std::move(text)});
    Engine::TaskCompletionSource<ShareAnswer> source;
    // The answer is copied when asked: a SetAnswer made before the drain affects later requests
    // only.
    Engine::MainThreadContext::Main().Post([source, answer = _answer] { source.SetResult(answer); });
    return source.Task();
}

} // namespace Engine::Sdk::Share
