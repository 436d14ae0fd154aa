#pragma once

#include "core/asyncs/Planner.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Tween steps of planner chains: `command` (with the stored arguments) makes the tween when the step starts; the
// step plays it and is done once it no longer plays.
namespace Halvo::Core::Asyncs::TweenExtension {

// A new step after the chain's current ones.
template <class... TArgs>
requires(sizeof...(TArgs) <= 3) AsyncChain& AddTween(
    AsyncChain& chain, std::type_identity_t<std::function<Engine::Tween::Handle(TArgs...)>> command, TArgs... args) {
    chain.AddCommand(std::make_shared<Internal::AsyncCommandTween<TArgs...>>(std::move(command), std::move(args)...));
    return chain;
}

// Runs beside the chain's last queued step.
template <class... TArgs>
requires(sizeof...(TArgs) <= 3) AsyncChain& JoinTween(
    AsyncChain& chain, std::type_identity_t<std::function<Engine::Tween::Handle(TArgs...)>> command, TArgs... args) {
    chain.JoinCommand(std::make_shared<Internal::AsyncCommandTween<TArgs...>>(std::move(command), std::move(args)...));
    return chain;
}

} // namespace Halvo::Core::Asyncs::TweenExtension
