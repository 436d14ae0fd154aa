/*
 * Ties the names that files use to the C++ types and methods behind them. The platform libraries
 * and two core libraries register first, then the adapters, then the methods that events can be
 * bound to. Resource types, state behaviours, components and bindable methods each go to a
 * registry of their own. The names are given as text, apart from the class itself, so renaming a
 * class leaves existing files matching, while changing the text here does not.
 */
#include "core/adapters/Registration.h"

#include "core/adapters/AnimationEventProcessor.h"
#include "core/adapters/AnimatorEventController.h"
#include "core/adapters/AudioSourceAdapter.h"
#include "core/adapters/CanvasGroupStateBehaviour.h"
#include "core/adapters/EventProcessorStateMachineBehavior.h"
#include "core/adapters/HalvoAsyncAnimatorProxy.h"
#include "core/adapters/HalvoAsyncCollider2DPointerClickHandlerProxy.h"
#include "core/adapters/ParticlesTrigger.h"
#include "core/adapters/RandomizeAnimatorSpeed.h"
#include "core/adapters/RandomizeFloatParameter.h"
#include "core/adapters/SoundModel.h"
#include "core/adapters/TriggerEnabledEvent.h"
#include "core/adapters/TriggerEnter2DProxy.h"
#include "core/adapters/VisibleAnimator.h"
#include "core/asyncs/Registration.h"
#include "core/utils/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/audio/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"

namespace Halvo::Core::Adapters {

void RegisterTypes() {
    // Each library registers its own types, so a type that belongs to one of them is added there
    // and not to the list below.
    Engine::Animation::RegisterTypes();
    Engine::Audio::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    Asyncs::RegisterTypes();
    Utils::RegisterTypes();
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // The sound model goes to the resource registry, not to the component registry used for most
    // adapters.
    Engine::Resources::RegisterType<Sound::SoundModel>("SoundModel");
    ComponentRegistry::Register<VisibleAnimator>("VisibleAnimator");
    // A state behaviour belongs to an animator state, so it is registered with that base class
    // under its TypeName constant.
    Engine::StateMachineBehaviour::Register<CanvasGroupStateBehaviour>(CanvasGroupStateBehaviour::TypeName);
    ComponentRegistry::Register<TriggerEnabledEvent>("TriggerEnabledEvent");
    ComponentRegistry::Register<AnimatorHelpers::ParticlesTrigger>("ParticlesTrigger");
    // Game resolves to Halvo::Game here, a different namespace from the
    // Halvo::Core::AnimatorHelpers of the line above.
    ComponentRegistry::Register<Game::AnimatorHelpers::RandomizeAnimatorSpeed>("RandomizeAnimatorSpeed");
    ComponentRegistry::Register<Game::AnimatorHelpers::RandomizeFloatParameter>("RandomizeFloatParameter");
    // The leading :: names the global namespace outright, so the lookup cannot stop at a Utils
    // nested inside Halvo.
    ComponentRegistry::Register<::Utils::AnimationEventProcessor>("AnimationEventProcessor");
    ComponentRegistry::Register<::Utils::AnimatorEventController>("AnimatorEventController");
    ComponentRegistry::Register<::AnimationUtils::EventProcessorStateMachineBehavior>(
        "EventProcessorStateMachineBehavior");
    ComponentRegistry::Register<Asyncs::AudioSourceAdapter>("AudioSourceAdapter");
    ComponentRegistry::Register<Asyncs::HalvoAsyncAnimatorProxy>("HalvoAsyncAnimatorProxy");
    // WaitClick adds this proxy by itself when it is missing; the registration lets files place it
    // too.
    ComponentRegistry::Register<Asyncs::HalvoAsyncCollider2DPointerClickHandlerProxy>(
        "HalvoAsyncCollider2DPointerClickHandlerProxy");
    ComponentRegistry::Register<Asyncs::TriggerEnter2DProxy>("TriggerEnter2DProxy");
    // What animation clips call, which a file may bind as well.
    PersistentMethods::Register("ProcessEvent", &::Utils::AnimationEventProcessor::ProcessEvent);
    // The name carries no class; the function address decides which component type the call
    // belongs to.
    PersistentMethods::Register("PlaySound", &::Utils::AnimationEventProcessor::PlaySound);
    PersistentMethods::Register("StopAllSounds", &::Utils::AnimationEventProcessor::StopAllSounds);
    PersistentMethods::Register("DoorsAnimator_SetTrigger",
                                &::Utils::AnimatorEventController::DoorsAnimator_SetTrigger);
    PersistentMethods::Register("DoorsAnimator_ResetTrigger",
                                &::Utils::AnimatorEventController::DoorsAnimator_ResetTrigger);
}

} // namespace Halvo::Core::Adapters
