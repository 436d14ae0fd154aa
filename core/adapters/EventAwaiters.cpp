#include "core/adapters/EventAwaiters.h"

#include <utility>

namespace Halvo::Core::Asyncs {

void EventAwaiter::Invoke() {
    if (auto state = std::exchange(_state, nullptr)) state->Complete();
}

namespace EventAwaiters {

namespace {
std::string IdOf(const Engine::Object& object) { return std::to_string(object.GetInstanceID()); }
} // namespace

AwaitersMap& GetAwaiters() {
    static AwaitersMap awaiters;
    return awaiters;
}

std::shared_ptr<EventAwaiter> Enqueue(const std::string& eventId) {
    auto awaiter = std::make_shared<EventAwaiter>();
    GetAwaiters()[eventId].push_back(awaiter);
    return awaiter;
}

std::shared_ptr<EventAwaiter> Enqueue(const Engine::Object& object) { return Enqueue(IdOf(object)); }

void Invoke(const std::string& eventId) {
    auto& awaiters = GetAwaiters();
    auto queue = awaiters.find(eventId);
    if (queue == awaiters.end()) return;
    // Firing posts the continuations, so waiters queued from here on wait for the next Invoke.
    auto batch = std::exchange(queue->second, {});
    for (const auto& awaiter : batch) awaiter->Invoke();
}

void Invoke(const Engine::Object& object) { Invoke(IdOf(object)); }

} // namespace EventAwaiters

} // namespace Halvo::Core::Asyncs
