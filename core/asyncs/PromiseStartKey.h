#pragma once

#include "core/asyncs/Promise.h"
#include "platform/runtime/Delegate.h"

#include <any>

namespace Halvo::Core::Asyncs {

// A start function: starts asynchronous work and returns its promise. Runs are keyed on its delegate identity.
using PromiseStart = Runtime::Delegate<Promise<>()>;

// The identity of a start function of any shape: equal for the same function, or the same method on the same
// object (the delegate's identity); start functions of different shapes are never equal.
class PromiseStartKey {
public:
    template <class... Args>
    explicit PromiseStartKey(const Runtime::Delegate<Promise<>(Args...)>& function)
        : _function(function)
        , _equals(&Equals<Runtime::Delegate<Promise<>(Args...)>>) {}

    friend bool operator==(const PromiseStartKey& a, const PromiseStartKey& b) {
        return a._equals(a._function, b._function);
    }

private:
    template <class Function> static bool Equals(const std::any& a, const std::any& b) {
        const auto* left = std::any_cast<Function>(&a);
        const auto* right = std::any_cast<Function>(&b);
        return left && right && *left == *right;
    }

    std::any _function;
    bool (*_equals)(const std::any&, const std::any&);
};

} // namespace Halvo::Core::Asyncs
