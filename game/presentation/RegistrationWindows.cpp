/*
 * Registers the windows and tournament widgets shown around the end of a mission, in three groups
 * that RegisterTypes calls separately. Besides the component names, it binds the button handlers
 * that scene events call. Some handler names occur for more than one class, so a method is
 * identified by its class together with its name.
 */
#include "game/presentation/GUITournamentController.h"
#include "game/presentation/GameTournamentCounterController.h"
#include "game/presentation/GameTournamentTimerController.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/MissionWinWindow.h"
#include "game/presentation/RegistrationGroups.h"
#include "game/presentation/ResurrectWindow.h"
#include "game/presentation/RewardRaidMissionSlot.h"
#include "game/presentation/ToTreasuresButtonController.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/TournamentModeRuleWindow.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Presentation {

// The windows that end a lost mission.
void RegisterFailWindowTypes() {
    // Offered to the scene by name like the other windows; nothing here decides which window
    // opens.
    Engine::ComponentRegistry::Register<UI::Elements::ResurrectWindow>("ResurrectWindow");
    Engine::ComponentRegistry::Register<UI::Elements::MissionFailWindow>("MissionFailWindow");
    // Registered with the fail windows although its namespace is that of the tournament types in
    // the next group.
    Engine::ComponentRegistry::Register<UI::GameElements::GameTournament::TournamentMissionFailWindow>(
        "TournamentMissionFailWindow");
    // Called from an event stored in the scene, so a search for C++ callers may not show that it
    // is in use.
    Engine::UI::PersistentMethods::Register("CloseShortMoney", &UI::Elements::ResurrectWindow::CloseShortMoney);
    Engine::UI::PersistentMethods::Register(
        "ButtonOnClick", &UI::GameElements::GameTournament::TournamentMissionFailWindow::ButtonOnClick);
}

// The tournament goal's counter or timer and its rules.
void RegisterTournamentTypes() {
    using namespace UI::GameElements::GameTournament;
    Engine::ComponentRegistry::Register<GUITournamentController>("GUITournamentController");
    Engine::ComponentRegistry::Register<GameTournamentCounterController>("GameTournamentCounterController");
    Engine::ComponentRegistry::Register<GameTournamentTimerController>("GameTournamentTimerController");
    Engine::ComponentRegistry::Register<TournamentModeRuleWindow>("TournamentModeRuleWindow");
    // The counter and the timer both bind OpenRulesButton. The strings are equal, and the class in
    // the member pointer tells the two entries apart, so neither line is a duplicate.
    Engine::UI::PersistentMethods::Register("OpenRulesButton", &GameTournamentCounterController::OpenRulesButton);
    Engine::UI::PersistentMethods::Register("OpenRulesButton", &GameTournamentTimerController::OpenRulesButton);
    // Shares its name with the handler of TournamentMissionFailWindow, bound in the group above,
    // and again differs by class.
    Engine::UI::PersistentMethods::Register("ButtonOnClick", &TournamentModeRuleWindow::ButtonOnClick);
}

// The win window and its rows and buttons.
void RegisterWinWindowTypes() {
    // No persistent methods are bound in this group, so a handler that a scene event should call
    // on these types would have to be added here.
    Engine::ComponentRegistry::Register<UI::Elements::MissionWinWindow>("MissionWinWindow");
    Engine::ComponentRegistry::Register<UI::Elements::RewardRaidMissionSlot>("RewardRaidMissionSlot");
    Engine::ComponentRegistry::Register<UI::Elements::ToTreasuresButtonController>("ToTreasuresButtonController");
}

} // namespace Game::Presentation
