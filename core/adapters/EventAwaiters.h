#pragma once

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "platform/engine/Object.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace Halvo::Core::Asyncs::Internal {

// One waiter of a named event: await its State(); it fires at most once, and the waiting code resumes on a later
// pass of the main thread's queue.
template <class Edition> class BasicEventAwaiter {
public:
    using Awaiter = BasicAsyncAwaiter<void, Edition::terminableAwaiters>;

    BasicEventAwaiter()
        : _state(std::make_shared<Awaiter>()) {}

    // The awaiter to co_await; none once fired.
    const std::shared_ptr<Awaiter>& State() const { return _state; }
    // Completes the awaiter and clears it; later calls do nothing.
    void Invoke();

private:
    std::shared_ptr<Awaiter> _state;
};

// Waiters queued by event identifier, one registry per edition. An engine object's identifier is the decimal text
// of its instance id, so Enqueue(object) and Enqueue(std::to_string(object.GetInstanceID())) share a queue. Main
// thread only.
template <class Edition> struct BasicEventAwaiters {
    using AwaitersMap = std::unordered_map<std::string, std::deque<std::shared_ptr<BasicEventAwaiter<Edition>>>>;

    // A new waiter queued under the identifier.
    static std::shared_ptr<BasicEventAwaiter<Edition>> Enqueue(const std::string& eventId);
    static std::shared_ptr<BasicEventAwaiter<Edition>> Enqueue(const Engine::Object& object);
    // Fires every waiter queued under the identifier, oldest first; ones queued meanwhile wait for the next Invoke.
    static void Invoke(const std::string& eventId);
    static void Invoke(const Engine::Object& object);
    // The registry, created on first use; a queue once made stays, emptied or not.
    static AwaitersMap& GetAwaiters();
};

extern template class BasicEventAwaiter<HalvoEdition>;
extern template class BasicEventAwaiter<Pirrel::Asyncs::Internal::PirrelEdition>;
extern template struct BasicEventAwaiters<HalvoEdition>;
extern template struct BasicEventAwaiters<Pirrel::Asyncs::Internal::PirrelEdition>;

} // namespace Halvo::Core::Asyncs::Internal

namespace Halvo::Core::Asyncs {
using EventAwaiter = Internal::BasicEventAwaiter<Internal::HalvoEdition>;
using EventAwaiters = Internal::BasicEventAwaiters<Internal::HalvoEdition>;
} // namespace Halvo::Core::Asyncs

namespace Pirrel::Asyncs {
using EventAwaiter = Halvo::Core::Asyncs::Internal::BasicEventAwaiter<Internal::PirrelEdition>;
using EventAwaiters = Halvo::Core::Asyncs::Internal::BasicEventAwaiters<Internal::PirrelEdition>;
} // namespace Pirrel::Asyncs
