/*
 * Picks the reason's text, takes the pause and hands the fade to BaseWindow; closing gives the
 * pause back as the fade out starts, not when it ends. Both paths go through EnablePause, which
 * shares the _pauseHeld flag.
 */
#include "game/presentation/TournamentMissionFailWindow.h"

#include "ui/framework/GamePause.h"

#include <algorithm>
#include <utility>

namespace UI::GameElements::GameTournament {

void TournamentMissionFailWindow::OpenWithFade(TournamentFailType tournamentFailType) {
    const auto row =
        std::find_if(_failSettings.begin(), _failSettings.end(), [tournamentFailType](const auto& settings) {
            return settings.TournamentFailType == tournamentFailType;
        });
    if (row != _failSettings.end())
        if (Engine::UI::LocalizedText* text = _failText.Get())
            text->SetTerm(row->FailDescription);
    EnablePause(true);
    BaseWindow::OpenWithFade(_openTime);
}

void TournamentMissionFailWindow::ButtonOnClick() {
    CloseWithFade();
}

void TournamentMissionFailWindow::CloseWithFade() {
    EnablePause(false);
    BaseWindow::CloseWithFade(_closeTime);
}

void TournamentMissionFailWindow::SetCloseAction(std::function<void()> closeAction) {
    Engine::UI::Button* button = _closeButton.Get();
    if (!button)
        return;
    // Clearing first keeps repeated calls from stacking actions; an empty action leaves the button
    // with no listener added here.
    button->onClick().RemoveAllListeners();
    if (closeAction)
        button->onClick().AddListener(std::move(closeAction));
}

void TournamentMissionFailWindow::EnablePause(bool enable) {
    // Opening twice takes one level, and a close without an open gives none back.
    if (enable == _pauseHeld)
        return;
    _pauseHeld = enable;
    UI::GamePause::EnablePause(enable);
}

} // namespace UI::GameElements::GameTournament
