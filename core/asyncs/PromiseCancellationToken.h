#pragma once

#include "platform/runtime/Event.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Halvo::Core::Asyncs {

// Terminates, when cancelled, every promise attached to it at that moment (Promise::WithToken). It keeps no
// cancelled flag: it can be cancelled any number of times, each time for the promises attached since.
// A cheap handle to a shared token; copies are the same token. It refers to attached promises weakly: a token
// does not keep a promise alive.
class PromiseCancellationToken {
public:
    // A new token.
    PromiseCancellationToken() : _state(std::make_shared<State>()) {}
    // No token.
    PromiseCancellationToken(std::nullptr_t) {}

    explicit operator bool() const { return _state != nullptr; }
    friend bool operator==(const PromiseCancellationToken&, const PromiseCancellationToken&) = default;

    Runtime::Event<>& cancel() const { return Checked().cancel; }

    // Raises cancel: each promise attached now is terminated, in attachment order.
    void Cancel() const {
        auto state = _state; // a handler may drop the handle this was called through
        Checked();
        state->cancel.Raise();
    }

private:
    struct State {
        Runtime::Event<> cancel;
    };

    State& Checked() const {
        if (!_state) throw std::logic_error("PromiseCancellationToken: the handle holds no token; create one first");
        return *_state;
    }

    std::shared_ptr<State> _state;
};

} // namespace Halvo::Core::Asyncs
