/*
 * Shows the time left for a tournament goal and opens the mission fail window when it runs out.
 * Initialize stores that window and the fail info getter before it registers the refresh callback,
 * since RefreshTimer needs both as soon as a time below 1 arrives. Each refresh rewrites the text
 * and then picks one stage from the time.
 */
#include "game/presentation/GameTournamentTimerController.h"

#include "game/presentation/GUITournamentController.h"
#include "game/presentation/MissionFailWindow.h"

#include "platform/runtime/Format.h"

#include <algorithm>

namespace UI::GameElements::GameTournament {

namespace {
// SetTrigger finds the animator's triggers by these names, so a rename has to be made on both
// sides.
constexpr const char* kLittleTimeTrigger = "LittleTime";
constexpr const char* kExtraLittleTimeTrigger = "ExtraLittleTime";
constexpr const char* kStopTrigger = "Stop";
} // namespace

void GameTournamentTimerController::Initialize(std::shared_ptr<const Game::GameModes::CreateTimerModeGUIInfo> info,
                                               Elements::MissionFailWindow* missionFailWindow) {
    if (!info)
        return;
    _missionFailWindow = missionFailWindow;
    _getMissionFailInfoFunc = info->GetMissionFailInfoFunc;
    if (TournamentModeRuleWindow* rules = _rulesWindow.Get())
        rules->SetRulesDascription(info->ModeDescription, info->ModifiersDescription);
    if (info->RefreshRegistrator) {
        // The mode may outlive this view: its refreshes go quiet once the view is gone.
        Engine::ObjectRef<GameTournamentTimerController> self(this);
        info->RefreshRegistrator([self](int time) {
            if (auto* view = self.Get())
                view->RefreshTimer(time);
        });
    }
}

void GameTournamentTimerController::OpenRulesButton() {
    if (TournamentModeRuleWindow* rules = _rulesWindow.Get())
        rules->OpenWithFade();
}

void GameTournamentTimerController::RefreshTimer(int time) {
    // A clock run past zero still reads 0:00.
    const int shown = std::max(time, 0);
    // With the default format 75 seconds read 1:15 and 65 read 1:05, as the seconds are padded to
    // two digits.
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(Runtime::Format(_format, shown / 60, shown % 60));

    Engine::Animator* animator = _animator.Get();
    // The smallest limit is tested first, or the wider ones would swallow it. With the default
    // limits, 29 to 10 warns, 9 to 1 warns harder with the red icon, and 0 or less stops.
    if (time < 1) {
        if (animator)
            animator->SetTrigger(kStopTrigger);
        OpenMissionFailWindow(_missionFailWindow.Get(), _getMissionFailInfoFunc);
    } else if (time < _redTimerValue) {
        if (animator)
            animator->SetTrigger(kExtraLittleTimeTrigger);
        if (Engine::UI::Image* image = _image.Get())
            image->SetSprite(_iconRed);
    } else if (time < _yellowTimerValue) {
        if (animator)
            animator->SetTrigger(kLittleTimeTrigger);
    }
}

} // namespace UI::GameElements::GameTournament
