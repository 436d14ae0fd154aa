#pragma once

namespace UI {

// The sending side of a scene's typed event bus.
template <class T> class IEventSender {
public:
    virtual ~IEventSender() = default;
    virtual void Send(T e) = 0;
};

// Sends a default-made event: for events that carry nothing.
template <class T> void Send(IEventSender<T>& sender) {
    sender.Send(T{});
}

} // namespace UI
