#pragma once

#include "platform/engine/TaskCompletionSource.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs::TaskCompletionSourceExtension {

// Sets the result of a present source (throwing as SetResult does when it already completed); nothing for an
// absent one. Takes the source by value: the caller's variable stays as it was.
template <class T>
void SafeCompleteAndNull(std::optional<Engine::TaskCompletionSource<T>> completion, std::type_identity_t<T> result) {
    if (completion) completion->SetResult(std::move(result));
}

} // namespace Halvo::Core::Asyncs::TaskCompletionSourceExtension
