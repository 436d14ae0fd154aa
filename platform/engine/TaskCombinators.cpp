/*
 * Joins many tasks into one: every state gets a callback sharing one counter, and the callback
 * that brings it to zero reads the outcomes and completes the result.
 */
#include "platform/engine/TaskCombinators.h"

#include <atomic>

namespace Engine::Detail {
namespace {

// Held by the continuation on every joined task; the last one to run completes the result.
struct Join {
    TaskCompletionSource<> all;
    std::vector<std::shared_ptr<StateBase>> states;
    std::atomic<std::size_t> remaining;

    void Finish() {
        bool canceled = false;
        // A fault wins even over a cancellation earlier in the list, so canceled is only noted
        // until the scan ends.
        for (const auto& state : states) {
            if (state->Status() == TaskStatus::Faulted) {
                all.TrySetException(state->Error());
                return;
            }
            canceled = canceled || state->Status() == TaskStatus::Canceled;
        }
        if (canceled) {
            all.TrySetCanceled();
        } else {
            all.TrySetResult();
        }
    }
};

} // namespace

Task<> WhenAllStates(std::vector<std::shared_ptr<StateBase>> states) {
    if (states.empty()) return Task<>::CompletedTask();
    auto join = std::make_shared<Join>();
    join->states = std::move(states);
    // Set in full before attaching callbacks, since an already completed state runs its callback
    // at once.
    join->remaining = join->states.size();
    auto result = join->all.Task();
    for (const auto& state : join->states) {
        state->OnCompleted([join] {
            if (--join->remaining == 0) join->Finish();
        });
    }
    return result;
}

} // namespace Engine::Detail
