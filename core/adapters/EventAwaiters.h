#pragma once

#include "core/asyncs/Planner.h"
#include "platform/engine/Object.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace Halvo::Core::Asyncs {

// One waiter of a named event: await its State(); it fires at most once, and the waiting code resumes on a later
// pass of the main thread's queue.
class EventAwaiter {
public:
    EventAwaiter() : _state(std::make_shared<AsyncAwaiter<>>()) {}

    // The awaiter to co_await; none once fired.
    const std::shared_ptr<AsyncAwaiter<>>& State() const { return _state; }
    // Completes the awaiter and clears it; later calls do nothing.
    void Invoke();

private:
    std::shared_ptr<AsyncAwaiter<>> _state;
};

// Waiters queued by event identifier. An engine object's identifier is the decimal text of its instance id, so
// Enqueue(object) and Enqueue(std::to_string(object.GetInstanceID())) share a queue. Main thread only.
namespace EventAwaiters {

using AwaitersMap = std::unordered_map<std::string, std::deque<std::shared_ptr<EventAwaiter>>>;

// A new waiter queued under the identifier.
std::shared_ptr<EventAwaiter> Enqueue(const std::string& eventId);
std::shared_ptr<EventAwaiter> Enqueue(const Engine::Object& object);
// Fires every waiter queued under the identifier, oldest first; ones queued meanwhile wait for the next Invoke.
void Invoke(const std::string& eventId);
void Invoke(const Engine::Object& object);
// The registry, created on first use; a queue once made stays, emptied or not.
AwaitersMap& GetAwaiters();

} // namespace EventAwaiters

} // namespace Halvo::Core::Asyncs
