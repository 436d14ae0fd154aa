#pragma once

#include "game/shared/CreateTimerModeGUIInfo.h"
#include "game/presentation/TournamentModeRuleWindow.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace UI::Elements {
class MissionFailWindow;
}

namespace UI::GameElements::GameTournament {

// The HUD's countdown of a tournament goal against the clock ("1:15"): it warns in the last seconds and, when the
// time is up, stops and leads to the mission fail window.
class GameTournamentTimerController : public Engine::Component {
public:
    // Nothing without an info.
    void Initialize(std::shared_ptr<const Game::GameModes::CreateTimerModeGUIInfo> info,
                    Elements::MissionFailWindow* missionFailWindow);
    // The rules window takes the pause level itself, so its close gives back all the button took.
    void OpenRulesButton();

    HALVO_FIELDS(GameTournamentTimerController, HALVO_FIELD(_yellowTimerValue, "_yellowTimerValue"),
                 HALVO_FIELD(_redTimerValue, "_redTimerValue"), HALVO_FIELD(_iconBlue, "_iconBlue"),
                 HALVO_FIELD(_iconRed, "_iconRed"), HALVO_FIELD(_image, "_image"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_format, "_format"), HALVO_FIELD(_rulesWindow, "_rulesWindow"),
                 HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_missionFailWindow, "_missionFailWindow"))

private:
    // Whole seconds left.
    void RefreshTimer(int time);

    int _yellowTimerValue = 30;
    int _redTimerValue = 10;
    std::shared_ptr<Engine::Render::Sprite> _iconBlue;
    std::shared_ptr<Engine::Render::Sprite> _iconRed;
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _format = "{0}:{1:00}";
    Engine::ObjectRef<TournamentModeRuleWindow> _rulesWindow;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Elements::MissionFailWindow> _missionFailWindow;
    Game::GameModes::CreateModeGUIInfo::MissionFailInfoFunc _getMissionFailInfoFunc;
};

} // namespace UI::GameElements::GameTournament
