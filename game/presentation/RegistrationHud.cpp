/*
 * Registers the components of the battle HUD by name, as one of the groups that RegisterTypes runs
 * at start-up. The buttons placed on the HUD are registered separately, in RegisterHudButtonTypes.
 */
#include "game/presentation/BlockButtonHelper.h"
#include "game/presentation/BombButton.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/HealButton.h"
#include "game/presentation/HeavyAttackCountView.h"
#include "game/presentation/HudFirst.h"
#include "game/presentation/HudSecond.h"
#include "game/presentation/HudTransformer.h"
#include "game/presentation/JoystickController.h"
#include "game/presentation/MoveController.h"
#include "game/presentation/RectTransformScaler.h"
#include "game/presentation/RegistrationGroups.h"
#include "game/presentation/SuperAttackInfoView.h"
#include "game/presentation/WarningManager.h"
#include "game/presentation/WarningView.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Presentation {

// The battle HUD.
void RegisterHudTypes() {
    using Engine::ComponentRegistry;
    // The compiler checks the type but not the string: a misspelt name still builds and simply
    // fails to match the one in the scene. The strings also leave out the namespaces, which vary
    // in this list.
    ComponentRegistry::Register<UI::GUIController>("GUIController");
    ComponentRegistry::Register<UI::GameElements::HudFirst>("HudFirst");
    ComponentRegistry::Register<UI::GameElements::HudSecond>("HudSecond");
    ComponentRegistry::Register<UI::JoystickController>("JoystickController");
    ComponentRegistry::Register<UI::GameElements::MoveController>("MoveController");
    ComponentRegistry::Register<UI::Elements::BlockButtonHelper>("BlockButtonHelper");
    // Its scene-callable method is bound in RegisterHudButtonTypes, which runs right after this
    // group.
    ComponentRegistry::Register<UI::GameElements::WarningManager>("WarningManager");
    ComponentRegistry::Register<UI::GameElements::WarningView>("WarningView");
    ComponentRegistry::Register<UI::SuperAttackInfoView>("SuperAttackInfoView");
    ComponentRegistry::Register<UI::GameElements::HeavyAttackCountView>("HeavyAttackCountView");
    ComponentRegistry::Register<UI::HudTransformer>("HudTransformer");
    // A general layout helper that reads just the screen and its own rect; it is registered here
    // with the HUD.
    ComponentRegistry::Register<UI::RectTransformScaler>("RectTransformScaler");
}

} // namespace Game::Presentation
