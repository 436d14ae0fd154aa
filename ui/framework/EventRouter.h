#pragma once

#include "ui/framework/IEventListener.h"
#include "ui/framework/IEventSender.h"

#include "platform/runtime/StaticEvent.h"

namespace UI {

// One typed event bus: the listener registry and the sender at once. Listeners are added and removed with a
// compare-and-swap of the whole list, so adding from another thread never loses a change; a send walks the list
// as it was when the send began, so listeners added or removed by a listener take effect from the next send.
// A listener that throws leaves the send and the error reaches the sender.
template <class T> class EventRouter final : public IEventListener<T>, public IEventSender<T> {
public:
    using Handler = typename IEventListener<T>::Handler;

    void Send(T e) override { _listener.Raise(e); }

    void AddListener(const Handler& handler) override { _listener.Subscribe(handler); }
    bool RemoveListener(const Handler& handler) override { return _listener.Unsubscribe(handler); }
    [[nodiscard]] Runtime::ScopedSubscription SubscribeScoped(const Handler& handler) override {
        return _listener.SubscribeScoped(handler);
    }

    std::size_t listenerCount() const { return _listener.Count(); }

private:
    Runtime::StaticEvent<T> _listener;
};

} // namespace UI
