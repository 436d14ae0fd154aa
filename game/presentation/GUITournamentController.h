#pragma once

#include "game/shared/CreateModeGUIInfo.h"
#include "game/presentation/IGUITournamentController.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace UI::Elements {
class MissionFailWindow;
}

namespace UI::GameElements::GameTournament {

class GameTournamentCounterController;
class GameTournamentTimerController;

// Puts a tournament goal on the HUD: hides the HUD parts a tournament does not use and places the counter or the
// timer view the goal mode's record asks for.
class GUITournamentController : public Engine::Component, public IGUITournamentController {
public:
    // Nothing for a record that is not a goal mode's, or whose kind does not match its view.
    void CreateModeController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) override;

    HALVO_FIELDS(GUITournamentController, HALVO_FIELD(_hideUITransforms, "_hideUITransforms"),
                 HALVO_FIELD(_counterViewProto, "_counterViewProto"), HALVO_FIELD(_timerViewProto, "_timerViewProto"),
                 HALVO_FIELD(_parent, "_parent"), HALVO_FIELD(_missionFailWindow, "_missionFailWindow"))

private:
    std::vector<Engine::ObjectRef<Engine::Transform>> _hideUITransforms;
    Engine::ObjectRef<GameTournamentCounterController> _counterViewProto;
    Engine::ObjectRef<GameTournamentTimerController> _timerViewProto;
    Engine::ObjectRef<Engine::Transform> _parent;
    Engine::ObjectRef<Elements::MissionFailWindow> _missionFailWindow;
};

// Asks for the fail window's input (when there is a function) and, when it gives one, opens the window with it.
void OpenMissionFailWindow(Elements::MissionFailWindow* window,
                           const Game::GameModes::CreateModeGUIInfo::MissionFailInfoFunc& getMissionFailInfo);

} // namespace UI::GameElements::GameTournament
