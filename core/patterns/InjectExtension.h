#pragma once

#include "core/patterns/IInject.h"

#include <type_traits>
#include <utility>

namespace Halvo::Game::Patterns::Injectors::InjectExtension {

// Calls target.Inject(reference) when the target accepts references of type T; otherwise does nothing.
// Returns the target.
template <class TTarget, class T> TTarget& Inject(TTarget& target, T reference) {
    if constexpr (std::is_base_of_v<IInject<T>, TTarget>) {
        static_cast<IInject<T>&>(target).Inject(std::move(reference));
    } else if constexpr (std::is_polymorphic_v<TTarget>) {
        if (auto* accepting = dynamic_cast<IInject<T>*>(&target))
            accepting->Inject(std::move(reference));
    }
    return target;
}

} // namespace Halvo::Game::Patterns::Injectors::InjectExtension
