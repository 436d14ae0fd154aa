/*
 * Ties each effect component's C++ type to the name it is registered under, after the metagame
 * types have been registered. The list is written by hand, so a new component here needs its
 * include and its own line.
 */
#include "ui/effects/Registration.h"

#include "ui/effects/BlinkEffect.h"
#include "ui/effects/CardAnimator.h"
#include "ui/effects/ChangeTextWithCallback.h"
#include "ui/effects/DisablerBehaviour.h"
#include "ui/effects/InWindowEffect.h"
#include "ui/effects/MoveParticlesToTarget.h"
#include "ui/effects/RewardEffect.h"
#include "ui/effects/TakeResourcesTrigger.h"
#include "ui/effects/TweensAndParticleSystemEffect.h"

#include "platform/engine/ComponentRegistration.h"
#include "ui/metagame/Registration.h"

namespace UI::Effects {

void RegisterTypes() {
    UI::Metagame::RegisterTypes();
    // The name is a separate string, so renaming a class does not change it; files that use the
    // old name depend on the string staying as it is.
    Engine::ComponentRegistry::Register<::UI::Effects::BlinkEffect>("BlinkEffect");
    Engine::ComponentRegistry::Register<::UI::Effects::CardAnimator>("CardAnimator");
    Engine::ComponentRegistry::Register<::UI::Effects::ChangeTextWithCallback>("ChangeTextWithCallback");
    Engine::ComponentRegistry::Register<::UI::Effects::DisablerBehaviour>("DisablerBehaviour");
    // This class lives in the global namespace, unlike the others here, hence the shorter
    // qualification.
    Engine::ComponentRegistry::Register<::InWindowEffect>("InWindowEffect");
    Engine::ComponentRegistry::Register<::UI::Effects::MoveParticlesToTarget>("MoveParticlesToTarget");
    Engine::ComponentRegistry::Register<::UI::Effects::RewardEffect>("RewardEffect");
    Engine::ComponentRegistry::Register<::UI::Effects::TakeResourcesTrigger>("TakeResourcesTrigger");
    Engine::ComponentRegistry::Register<::UI::Effects::TweensAndParticleSystemEffect>("TweensAndParticleSystemEffect");
}

} // namespace UI::Effects
