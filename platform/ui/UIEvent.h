#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine::UI {

// The serialisable event of UI components (a button's click, a slider's change), with up to three arguments.
// Two kinds of listeners: persistent ones, bound by the scene data that builds a window, and runtime ones added
// by code. RemoveListener and RemoveAllListeners touch only runtime listeners, so code that rewires a button
// keeps what the scene bound. Listener identity is the runtime delegate's: the same member function bound to
// the same object is the same listener. Invoke calls the persistent listeners, then the runtime ones, as they
// were when the call began; a listener that throws is logged and the others still run, as for engine callbacks.
template <class... Args> class UIEvent {
    static_assert(sizeof...(Args) <= 3, "UIEvent: at most three arguments; pass a record for more");

public:
    using Listener = Runtime::Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    void AddListener(Listener listener) { _runtime.push_back(Checked(std::move(listener))); }
    // Removes every runtime listener equal to `listener`; an unknown one is ignored.
    void RemoveListener(const Listener& listener) { std::erase(_runtime, listener); }
    void RemoveAllListeners() { _runtime.clear(); }

    // A listener bound by scene data; it stays for the life of the event.
    void AddPersistentListener(Listener listener) { _persistent.push_back(Checked(std::move(listener))); }
    std::size_t GetPersistentEventCount() const { return _persistent.size(); }
    std::size_t listenerCount() const { return _runtime.size(); }

    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = _persistent;
        snapshot.insert(snapshot.end(), _runtime.begin(), _runtime.end());
        for (const Listener& listener : snapshot) {
            try {
                listener(args...);
            } catch (...) {
                Runtime::Log::Exception(std::current_exception());
            }
        }
    }

private:
    static Listener Checked(Listener listener) {
        if (!listener)
            throw std::invalid_argument("UIEvent: the listener is empty; pass a callable");
        return listener;
    }

    std::vector<Listener> _persistent;
    std::vector<Listener> _runtime;
};

} // namespace Engine::UI
