/*
 * Registers the HUD's button, settings and reward components, then binds the methods that scene
 * events call by name. The two steps serve different lookups: the component registry finds a type
 * for an object, while the persistent methods find what a stored event should run. A button whose
 * press is wired in the scene needs both.
 */
#include "game/presentation/AdsFader.h"
#include "game/presentation/AlertView.h"
#include "game/presentation/BaseCooldownButton.h"
#include "game/presentation/BombButton.h"
#include "game/presentation/CooldownButton.h"
#include "game/presentation/GameSettingsUIController.h"
#include "game/presentation/GameSettingsWindow.h"
#include "game/presentation/HealButton.h"
#include "game/presentation/HelperButton.h"
#include "game/presentation/RegistrationGroups.h"
#include "game/presentation/RewardView.h"
#include "game/presentation/WarningManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Presentation {

// The HUD's buttons, its settings window and the ads fader.
void RegisterHudButtonTypes() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // The base is registered under its own name as well as the buttons that follow, so a scene can
    // use it directly.
    ComponentRegistry::Register<UI::Elements::BaseCooldownButton>("BaseCooldownButton");
    ComponentRegistry::Register<UI::Elements::CooldownButton>("CooldownButton");
    ComponentRegistry::Register<UI::Elements::HealButton>("HealButton");
    ComponentRegistry::Register<UI::Elements::BombButton>("BombButton");
    ComponentRegistry::Register<UI::Elements::HelperButton>("HelperButton");
    ComponentRegistry::Register<UI::Elements::AlertView>("AlertView");
    ComponentRegistry::Register<UI::Elements::RewardView>("RewardView");
    ComponentRegistry::Register<UI::GameElements::GameSettingsUIController>("GameSettingsUIController");
    ComponentRegistry::Register<UI::GameElements::GameSettingsWindow>("GameSettingsWindow");
    ComponentRegistry::Register<UI::GameElements::AdsFader>("AdsFader");
    // The presses and scene events the code does not call.
    PersistentMethods::Register("Heal", &UI::Elements::HealButton::Heal);
    // The string is what the stored event holds, so renaming the C++ method must leave it as it
    // is.
    PersistentMethods::Register("Fire", &UI::Elements::BombButton::Fire);
    // Bound through the base class, where the member pointer is taken from.
    PersistentMethods::Register("Activate", &UI::Elements::BaseCooldownButton::Activate);
    // The WarningManager component itself is registered with the HUD group; this adds the one
    // method of it that scene events use.
    PersistentMethods::Register("ShowNoSuperAttackWarning",
                                &UI::GameElements::WarningManager::ShowNoSuperAttackWarning);
}

} // namespace Game::Presentation
