/*
 * Turns a goal mode's record into a view on the HUD. The record's class decides whether anything
 * happens at all, its Type then picks the template, and the placed copy is handed the record
 * together with the fail window. OpenMissionFailWindow stands apart from that path and needs no
 * controller, only a window and the record's function.
 */
#include "game/presentation/GUITournamentController.h"

#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/shared/CreateTimerModeGUIInfo.h"
#include "game/presentation/GameTournamentCounterController.h"
#include "game/presentation/GameTournamentTimerController.h"
#include "game/presentation/MissionFailWindow.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace UI::GameElements::GameTournament {

namespace {
// A copy of the view template under the parent, shown whatever the template's own state.
template <class View> View* PlaceView(View* proto, Engine::Transform* parent) {
    if (!proto)
        return nullptr;
    Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), parent, false);
    copy->SetActive(true);
    return copy->GetComponent<View>();
}
} // namespace

void GUITournamentController::CreateModeController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) {
    // The cast gives null for a null record as well as for one of another class, and shares
    // ownership otherwise.
    auto mode = std::dynamic_pointer_cast<const Game::GameModes::CreateModeGUIInfo>(info);
    // Leaving before the loop keeps the normal HUD parts as they are when there is no goal to
    // show.
    if (!mode)
        return;
    for (const auto& hidden : _hideUITransforms)
        if (Engine::Transform* transform = hidden.Get())
            transform->sceneObject().SetActive(false);

    // A record of the wrong kind for its type places no view: one without its callbacks would never move.
    using Game::GameModes::GUITournamentControllerType;
    switch (mode->Type) {
    case GUITournamentControllerType::Timer:
        if (auto timer = std::dynamic_pointer_cast<const Game::GameModes::CreateTimerModeGUIInfo>(mode))
            if (auto* view = PlaceView(_timerViewProto.Get(), _parent.Get()))
                view->Initialize(std::move(timer), _missionFailWindow.Get());
        break;
    case GUITournamentControllerType::Counter:
        if (auto counter = std::dynamic_pointer_cast<const Game::GameModes::CreateCounterModeGUIInfo>(mode))
            if (auto* view = PlaceView(_counterViewProto.Get(), _parent.Get()))
                view->Initialize(std::move(counter), _missionFailWindow.Get());
        break;
    }
}

void OpenMissionFailWindow(Elements::MissionFailWindow* window,
                           const Game::GameModes::CreateModeGUIInfo::MissionFailInfoFunc& getMissionFailInfo) {
    // Both are tested before the call, so the function is not run when there is no window to show
    // its result.
    if (!window || !getMissionFailInfo)
        return;
    if (auto info = getMissionFailInfo())
        window->Open(info->ItemsRevertInfo, info->openFinishWindow, info->openScene);
}

} // namespace UI::GameElements::GameTournament
