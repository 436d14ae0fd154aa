#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Log.h"
#include "platform/ui/PersistentCall.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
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
// Files bind persistent listeners as a list of calls, [{"target": {"ref": 12}, "method": "BeginDrag"}], of
// methods named with PersistentMethods::Register; a copy made by Instantiate calls the copies of targets in
// the copied tree. A call with "argument": "text" passes that text to a method taking one string instead. A call
// whose target is gone is skipped; one whose target has no such method is logged once.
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
    std::size_t GetPersistentEventCount() const { return _persistent.size() + _calls.size(); }
    std::size_t listenerCount() const { return _runtime.size(); }

    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = _persistent;
        for (std::size_t i = 0; i < _calls.size(); ++i)
            if (Listener bound = Bind(i))
                snapshot.push_back(std::move(bound));
        snapshot.insert(snapshot.end(), _runtime.begin(), _runtime.end());
        for (const Listener& listener : snapshot) {
            try {
                listener(args...);
            } catch (...) {
                Runtime::Log::Exception(std::current_exception());
            }
        }
    }

    // The calls a file bound; see above.
    const std::vector<PersistentCall>& persistentCalls() const { return _calls; }
    std::vector<PersistentCall>& persistentCalls() { return _calls; }

    // Instantiate copies what a file bound, never the listeners code added.
    void CopyPersistentCallsFrom(const UIEvent& other) {
        _calls = other._calls;
        _reported.assign(_calls.size(), false);
    }

private:
    Listener Bind(std::size_t index) const {
        const PersistentCall& call = _calls[index];
        Engine::Object* target = call.target.Get();
        if (!target)
            return {};
        if (call.argument) {
            if (auto bound = PersistentMethods::Find<std::string>(*target, call.method))
                return [bound = std::move(bound), argument = *call.argument](Args...) { bound(argument); };
        } else if (Listener bound = PersistentMethods::Find<Args...>(*target, call.method)) {
            return bound;
        }
        if (_reported.size() != _calls.size())
            _reported.resize(_calls.size(), false);
        if (!_reported[index]) {
            _reported[index] = true;
            Runtime::Log::Error("UI event: '" + target->name() + "' has no method '" + call.method +
                                "' for these arguments; register it with PersistentMethods::Register");
        }
        return {};
    }

    static Listener Checked(Listener listener) {
        if (!listener)
            throw std::invalid_argument("UIEvent: the listener is empty; pass a callable");
        return listener;
    }

    std::vector<Listener> _persistent;
    std::vector<Listener> _runtime;
    std::vector<PersistentCall> _calls;
    mutable std::vector<bool> _reported;
};

// File form and copying of the calls (found by the readers and by Instantiate through argument lookup).
template <class... Args> bool ReadJsonValue(const Runtime::Json& in, UIEvent<Args...>& event, std::string& error) {
    return ReadPersistentCalls(in, event.persistentCalls(), error);
}

template <class... Args> void WriteJsonValue(Runtime::Json& out, const UIEvent<Args...>& event) {
    WritePersistentCalls(out, event.persistentCalls());
}

// An event that copies of its holder share (a record copied by value): the same list of calls.
template <class... Args>
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<UIEvent<Args...>>& event, std::string& error) {
    if (!event)
        event = std::make_shared<UIEvent<Args...>>();
    return ReadJsonValue(in, *event, error);
}

template <class... Args> void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<UIEvent<Args...>>& event) {
    if (event)
        WritePersistentCalls(out, event->persistentCalls());
    else
        WritePersistentCalls(out, {});
}

// Constrained rather than taking UIEvent<Args...>&, so that they win over the engine's plain forms for events
// derived from UIEvent too.
template <class Event>
requires requires(Event& to, const Event& from) {
    to.CopyPersistentCallsFrom(from);
}
void CopyFieldValue(Event& to, const Event& from) {
    to.CopyPersistentCallsFrom(from);
}

template <class Event>
requires requires(Event& event) {
    event.CopyPersistentCallsFrom(event);
}
void Remap(Event& event, const Engine::CloneMap& clones) {
    RemapPersistentCalls(event.persistentCalls(), clones);
}

} // namespace Engine::UI
