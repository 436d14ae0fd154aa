#pragma once

#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/presentation/GUIModeInfo.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/TournamentModeRuleWindow.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Elements {
class MissionFailWindow;
}

namespace UI::GameElements::GameTournament {

// The HUD's count of a tournament goal ("3/5") with the goal's icon and rules; the mode drives it through the
// callbacks it is handed, and a goal that can no longer be reached leads through the tournament fail window to
// the mission fail window.
class GameTournamentCounterController : public Engine::Component {
public:
    // Nothing without an info.
    void Initialize(std::shared_ptr<const Game::GameModes::CreateCounterModeGUIInfo> info,
                    Elements::MissionFailWindow* missionFailWindow);
    void OpenRulesButton();

    HALVO_FIELDS(GameTournamentCounterController, HALVO_FIELD(_guiInfos, "_guiInfos"), HALVO_FIELD(_image, "_image"),
                 HALVO_FIELD(_text, "_text"), HALVO_FIELD(_format, "_format"),
                 HALVO_FIELD(_rulesWindow, "_rulesWindow"), HALVO_FIELD(_failWindow, "_failWindow"),
                 HALVO_FIELD(_missionFailWindow, "_missionFailWindow"))

private:
    void Refresh(int curCount, int maxCount);
    void OpenFailWindow(TournamentFailType tournamentFailType);

    std::vector<GUIModeInfo> _guiInfos;
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _format = "{0}/{1}";
    Engine::ObjectRef<TournamentModeRuleWindow> _rulesWindow;
    Engine::ObjectRef<TournamentMissionFailWindow> _failWindow;
    Engine::ObjectRef<Elements::MissionFailWindow> _missionFailWindow;
    std::function<void()> _openMissionFileWindow;
};

} // namespace UI::GameElements::GameTournament
