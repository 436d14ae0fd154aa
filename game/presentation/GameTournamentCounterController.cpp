/*
 * Shows the progress of a tournament goal and leads its failure on to the mission fail window.
 * Initialize fills the view from the mode's info and then gives the mode two callbacks, one that
 * rewrites the count and one that opens the tournament fail window. That window's close action,
 * built here, opens the mission fail window. The callbacks reach the view through an ObjectRef and
 * look it up at each call.
 */
#include "game/presentation/GameTournamentCounterController.h"

#include "game/presentation/GUITournamentController.h"
#include "game/presentation/MinimapObjectPair.h"
#include "game/presentation/MissionFailWindow.h"

#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace UI::GameElements::GameTournament {

void GameTournamentCounterController::Initialize(std::shared_ptr<const Game::GameModes::CreateCounterModeGUIInfo> info,
                                                 Elements::MissionFailWindow* missionFailWindow) {
    if (!info)
        return;
    // A mode type without a row costs only the icon: the rules, the count and the callbacks are
    // still set up.
    if (const GUIModeInfo* mode = FindModeInfo(_guiInfos, info->GameModeType)) {
        if (Engine::UI::Image* image = _image.Get())
            Elements::SetSpriteNativeSize(*image, mode->Icon);
    } else {
        Runtime::Log::Error("GameTournamentCounterController '" + sceneObject().name() + "': no _guiInfos row for " +
                            Runtime::EnumName(info->GameModeType) + "; add one to the view's template");
    }
    if (TournamentModeRuleWindow* rules = _rulesWindow.Get())
        rules->SetRulesDascription(info->ModeDescription, info->ModifiersDescription);

    // The mode and the fail window may outlive this view: what they call goes quiet once the view is gone.
    Engine::ObjectRef<GameTournamentCounterController> self(this);
    _missionFailWindow = missionFailWindow;
    // The getter is copied into the action, while the window is read from the view when the action
    // runs.
    _openMissionFileWindow = [self, getInfo = info->GetMissionFailInfoFunc] {
        if (auto* view = self.Get())
            OpenMissionFailWindow(view->_missionFailWindow.Get(), getInfo);
    };
    if (TournamentMissionFailWindow* failWindow = _failWindow.Get())
        failWindow->SetCloseAction(_openMissionFileWindow);

    // A Param of 5 shows "0/5" in the default format; zero or less leaves the text untouched.
    if (info->Param > 0)
        Refresh(0, info->Param);
    // Registered after the starting count, so a refresh made during this call is not overwritten
    // by the 0.
    if (info->RefreshRegistrator) {
        info->RefreshRegistrator(
            [self](int curCount, int maxCount) {
                if (auto* view = self.Get())
                    view->Refresh(curCount, maxCount);
            },
            [self](TournamentFailType type) {
                if (auto* view = self.Get())
                    view->OpenFailWindow(type);
            });
    }
}

void GameTournamentCounterController::OpenRulesButton() {
    if (TournamentModeRuleWindow* rules = _rulesWindow.Get())
        rules->OpenWithFade();
}

void GameTournamentCounterController::Refresh(int curCount, int maxCount) {
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(Runtime::Format(_format, curCount, maxCount));
}

void GameTournamentCounterController::OpenFailWindow(TournamentFailType tournamentFailType) {
    if (TournamentMissionFailWindow* failWindow = _failWindow.Get())
        failWindow->OpenWithFade(tournamentFailType);
}

} // namespace UI::GameElements::GameTournament
