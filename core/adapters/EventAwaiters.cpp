/*
 * Keeps waiters in queues keyed by text and releases a whole queue at once. Enqueue appends a new
 * waiter and returns it for the caller to await, while Invoke empties the queue and completes what
 * it held. The object overloads merely turn the object into its key.
 */
#include "core/adapters/EventAwaiters.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {

namespace {
std::string IdOf(const Engine::Object& object) { return std::to_string(object.GetInstanceID()); }
} // namespace

template <class Edition> void BasicEventAwaiter<Edition>::Invoke() {
    // The member is cleared before Complete runs, so a nested call finds null and does nothing.
    if (auto state = std::exchange(_state, nullptr))
        state->Complete();
}

template <class Edition> typename BasicEventAwaiters<Edition>::AwaitersMap& BasicEventAwaiters<Edition>::GetAwaiters() {
    // A static local of a class template exists once per edition, which keeps the registries
    // apart.
    static AwaitersMap awaiters;
    return awaiters;
}

template <class Edition>
std::shared_ptr<BasicEventAwaiter<Edition>> BasicEventAwaiters<Edition>::Enqueue(const std::string& eventId) {
    auto awaiter = std::make_shared<BasicEventAwaiter<Edition>>();
    GetAwaiters()[eventId].push_back(awaiter);
    return awaiter;
}

template <class Edition>
std::shared_ptr<BasicEventAwaiter<Edition>> BasicEventAwaiters<Edition>::Enqueue(const Engine::Object& object) {
    return Enqueue(IdOf(object));
}

template <class Edition> void BasicEventAwaiters<Edition>::Invoke(const std::string& eventId) {
    auto& awaiters = GetAwaiters();
    auto queue = awaiters.find(eventId);
    if (queue == awaiters.end()) return;
    // Firing posts the continuations, so waiters queued from here on wait for the next Invoke.
    auto batch = std::exchange(queue->second, {});
    for (const auto& awaiter : batch) awaiter->Invoke();
}

template <class Edition> void BasicEventAwaiters<Edition>::Invoke(const Engine::Object& object) {
    Invoke(IdOf(object));
}

// The member bodies live in this file, so another edition needs its own lines here to link.
template class BasicEventAwaiter<HalvoEdition>;
template class BasicEventAwaiter<Pirrel::Asyncs::Internal::PirrelEdition>;
template struct BasicEventAwaiters<HalvoEdition>;
template struct BasicEventAwaiters<Pirrel::Asyncs::Internal::PirrelEdition>;

} // namespace Halvo::Core::Asyncs::Internal
