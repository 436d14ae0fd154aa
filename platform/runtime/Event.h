#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Runtime {

namespace Detail {

// Events never change a subscriber list in place: each change makes a new list, so a raise that is
// walking the old one is not disturbed. An empty list is a null pointer.
template <class Handler>
using SubscriberList = std::shared_ptr<const std::vector<Handler>>;

template <class Handler>
SubscriberList<Handler> WithAppended(const SubscriberList<Handler>& list, const Handler& handler) {
    if (!handler) throw std::invalid_argument("Event::Subscribe: the delegate is empty; pass a callable");
    auto next = list ? std::make_shared<std::vector<Handler>>(*list) : std::make_shared<std::vector<Handler>>();
    next->push_back(handler);
    return next;
}

// The list without its most recent subscription equal to `handler`; none when there is no such subscription.
template <class Handler>
std::optional<SubscriberList<Handler>> WithoutLastEqual(const SubscriberList<Handler>& list, const Handler& handler) {
    if (!list) return std::nullopt;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (!(*it == handler)) continue;
        if (list->size() == 1) return SubscriberList<Handler>{};
        auto next = std::make_shared<std::vector<Handler>>(*list);
        next->erase(next->begin() + (list->rend() - it - 1));
        return next;
    }
    return std::nullopt;
}

template <class Handler, class... Args>
void RaiseAll(const SubscriberList<Handler>& list, Args&... args) {
    if (!list) return;
    for (const auto& handler : *list) handler(args...);
}

} // namespace Detail

// An ordered list of subscribers, for use from one thread (the main thread).
// Subscribe appends (duplicates allowed); Unsubscribe removes the most recent equal subscription.
// Raise calls, in order, the subscribers present when it starts: one removed meanwhile still runs in that
// raise, one added meanwhile does not. A subscriber may also destroy the event while it is being raised.
// An exception from a subscriber propagates to the raiser, and the later subscribers do not run in that raise.
// Not copyable or movable: scoped subscriptions refer to the event. See StaticEvent for process-wide events.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Throws std::invalid_argument for an empty delegate.
    void Subscribe(const Handler& handler) { Made().Subscribe(handler); }

    // Returns whether a subscription was removed.
    bool Unsubscribe(const Handler& handler) { return _core && _core->Unsubscribe(handler); }

    // Subscribes until the returned subscription is reset or destroyed.
    [[nodiscard]] ScopedSubscription SubscribeScoped(const Handler& handler) {
        Made().Subscribe(handler);
        return ScopedSubscription([weak = std::weak_ptr<Core>(_core), handler] {
            if (auto core = weak.lock()) core->Unsubscribe(handler);
        });
    }

    void Raise(Args... args) const {
        if (!_core) return;
        auto list = _core->list; // keeps the snapshot (and its delegates) alive even if the event goes
        Detail::RaiseAll(list, args...);
    }

    Event& operator+=(const Handler& handler) {
        Subscribe(handler);
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    std::size_t Count() const { return _core && _core->list ? _core->list->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { if (_core) _core->list = nullptr; }

private:
    struct Core {
        void Subscribe(const Handler& handler) { list = Detail::WithAppended(list, handler); }
        bool Unsubscribe(const Handler& handler) {
            auto next = Detail::WithoutLastEqual(list, handler);
            if (next) list = std::move(*next);
            return next.has_value();
        }
        Detail::SubscriberList<Handler> list;
    };

    // Made on the first subscription: most events (one per promise, say) never get one.
    Core& Made() {
        if (!_core) _core = std::make_shared<Core>();
        return *_core;
    }

    std::shared_ptr<Core> _core;
};

} // namespace Runtime
