#pragma once

#include "platform/runtime/Delegate.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Game::Units {

template <class Signature> class FunctionList;

// An ordered list of functions: Register appends (twice registered, twice called), Unregister removes the last
// equal entry and ignores one that is not there, Invoke calls every entry in registration order with the same
// arguments and yields what the last one returned.
template <class R, class... Args> class FunctionList<R(Args...)> {
public:
    using Function = Runtime::Delegate<R(Args...)>;

    // Throws for an empty function: it could never be called.
    void Register(const Function& function) {
        if (!function)
            throw std::invalid_argument("FunctionList::Register: the function is empty; pass a callable");
        _functions.push_back(function);
    }

    void Unregister(const Function& function) {
        for (auto it = _functions.rbegin(); it != _functions.rend(); ++it)
            if (*it == function) {
                _functions.erase(std::next(it).base());
                return;
            }
    }

    bool empty() const { return _functions.empty(); }
    std::size_t size() const { return _functions.size(); }

    // What the last function returned; `fallback` for an empty list. Functions registered or removed by a
    // call take effect from the next Invoke.
    R Invoke(R fallback, Args... args) const {
        const std::vector<Function> functions = _functions;
        if constexpr (std::is_reference_v<R>) {
            std::remove_reference_t<R>* result = &fallback;
            for (const Function& function : functions)
                result = &function(args...);
            return static_cast<R>(*result);
        } else {
            R result = fallback;
            for (const Function& function : functions)
                result = function(args...);
            return result;
        }
    }

private:
    std::vector<Function> _functions;
};

} // namespace Game::Units
