#pragma once

#include "game/presentation/FaiReasonSettings.h"
#include "game/shared/TournamentFailType.h"
#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"

#include <functional>
#include <vector>

namespace UI::GameElements::GameTournament {

// Tells why a tournament goal failed. It holds one level of the game pause while it is open, however often it is
// opened; its close button runs the action the tournament HUD sets, which leads on to the fail window.
class TournamentMissionFailWindow : public Metagame::Windows::MainWindow::BaseWindow {
public:
    using BaseWindow::CloseWithFade;
    using BaseWindow::OpenWithFade;

    // The reason's text (the first row of that type; none leaves the text), the pause, the fade in.
    void OpenWithFade(TournamentFailType tournamentFailType);
    void ButtonOnClick();
    // Gives the pause back and fades out.
    void CloseWithFade();
    // The close button's only listener from now on.
    void SetCloseAction(std::function<void()> closeAction);

    HALVO_FIELDS_DERIVED(TournamentMissionFailWindow, BaseWindow, HALVO_FIELD(_openTime, "_openTime"),
                         HALVO_FIELD(_closeTime, "_closeTime"), HALVO_FIELD(_failText, "_failText"),
                         HALVO_FIELD(_failSettings, "_failSettings"), HALVO_FIELD(_closeButton, "_closeButton"))

private:
    void EnablePause(bool enable);

    float _openTime = 0.3f;
    float _closeTime = 0.3f;
    Engine::ObjectRef<Engine::UI::LocalizedText> _failText;
    std::vector<FaiReasonSettings> _failSettings;
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    bool _pauseHeld = false;
};

} // namespace UI::GameElements::GameTournament
