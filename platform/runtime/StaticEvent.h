#pragma once

#include "platform/runtime/Event.h"

#include <atomic>

namespace Runtime {

// A process-wide event: the same rules as Event, and usable from any thread. Every change builds a new list
// and installs it with a compare-and-swap loop, so concurrent subscribers never lose each other's changes
// and a raise on one thread walks the list as it was when that raise started.
// Subscribers run on the raising thread.
template <class... Args>
class StaticEvent {
public:
    using Handler = Delegate<void(Args...)>;

    StaticEvent() = default;
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;

    // Throws std::invalid_argument for an empty delegate.
    void Subscribe(const Handler& handler) { _core->Subscribe(handler); }

    // Returns whether a subscription was removed.
    bool Unsubscribe(const Handler& handler) { return _core->Unsubscribe(handler); }

    // Subscribes until the returned subscription is reset or destroyed.
    [[nodiscard]] ScopedSubscription SubscribeScoped(const Handler& handler) {
        _core->Subscribe(handler);
        return ScopedSubscription([weak = std::weak_ptr<Core>(_core), handler] {
            if (auto core = weak.lock()) core->Unsubscribe(handler);
        });
    }

    void Raise(Args... args) const { Detail::RaiseAll(_core->list.load(), args...); }

    StaticEvent& operator+=(const Handler& handler) {
        Subscribe(handler);
        return *this;
    }
    StaticEvent& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    std::size_t Count() const {
        auto list = _core->list.load();
        return list ? list->size() : 0;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() { _core->list.store(nullptr); }

private:
    using List = Detail::SubscriberList<Handler>;

    struct Core {
        void Subscribe(const Handler& handler) {
            List current = list.load();
            while (!list.compare_exchange_weak(current, Detail::WithAppended(current, handler))) {
            }
        }

        bool Unsubscribe(const Handler& handler) {
            List current = list.load();
            for (;;) {
                auto next = Detail::WithoutLastEqual(current, handler);
                if (!next) return false;
                if (list.compare_exchange_weak(current, std::move(*next))) return true;
            }
        }

        std::atomic<List> list;
    };

    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

} // namespace Runtime
