#pragma once

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Tween steps of planner chains of either edition: `command` (with the stored arguments) makes the tween when the
// step starts; the step plays it and is done once it no longer plays.
namespace Halvo::Core::Asyncs::TweenExtension {

// A new step after the chain's current ones.
template <class... TArgs, class Edition>
requires(sizeof...(TArgs) <= 3) Internal::BasicAsyncChain<Edition>
&AddTween(Internal::BasicAsyncChain<Edition>& chain,
          std::type_identity_t<std::function<Engine::Tween::Handle(TArgs...)>> command, TArgs... args) {
    chain.AddCommand(std::make_shared<Internal::AsyncCommandTween<TArgs...>>(std::move(command), std::move(args)...));
    return chain;
}

// Runs beside the chain's last queued step.
template <class... TArgs, class Edition>
requires(sizeof...(TArgs) <= 3) Internal::BasicAsyncChain<Edition>
&JoinTween(Internal::BasicAsyncChain<Edition>& chain,
           std::type_identity_t<std::function<Engine::Tween::Handle(TArgs...)>> command, TArgs... args) {
    chain.JoinCommand(std::make_shared<Internal::AsyncCommandTween<TArgs...>>(std::move(command), std::move(args)...));
    return chain;
}

} // namespace Halvo::Core::Asyncs::TweenExtension

namespace Pirrel::Asyncs::TweenExtension {
using Halvo::Core::Asyncs::TweenExtension::AddTween;
using Halvo::Core::Asyncs::TweenExtension::JoinTween;
} // namespace Pirrel::Asyncs::TweenExtension
