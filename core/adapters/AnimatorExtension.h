#pragma once

#include "core/asyncs/Promise.h"
#include "platform/animation/Animator.h"

#include <string>

// Waits for moments of an animator layer, polled once per frame by the object's HalvoAsyncAnimatorProxy (added on
// the first wait). State names go through Animator::StringToHash and match a state's full path or short name. No
// wait times out; terminating one cuts it off, and its poll stays until its test passes. Main thread only.
namespace Halvo::Core::Asyncs::AnimatorExtension {

// The layer is in the state (already true at the first poll when it is at the call).
Promise<> WaitStateAsync(Engine::Animator& animator, const std::string& stateName, int layer = 0);
Promise<> WaitStateAsync(Engine::Animator& animator, int stateHash, int layer = 0);
// The layer changes into the state; a layer in it at the call must leave it first.
Promise<> WaitStateEnterAsync(Engine::Animator& animator, const std::string& stateName, int layer = 0);
Promise<> WaitStateEnterAsync(Engine::Animator& animator, int stateHash, int layer = 0);
// The layer has been seen in the state and then in another one.
Promise<> WaitStateFinishAsync(Engine::Animator& animator, const std::string& stateName, int layer = 0);
Promise<> WaitStateFinishAsync(Engine::Animator& animator, int stateHash, int layer = 0);
// Sets the trigger, then waits for the state current at the call to finish, and then for the state current at
// that moment to finish.
Promise<> SetTriggerAsync(Engine::Animator& animator, const std::string& triggerName, int layer = 0);

} // namespace Halvo::Core::Asyncs::AnimatorExtension
