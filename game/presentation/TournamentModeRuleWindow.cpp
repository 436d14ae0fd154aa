#include "game/presentation/TournamentModeRuleWindow.h"

#include "ui/framework/GamePause.h"

#include <utility>

namespace UI::GameElements::GameTournament {

namespace {
void SetDescription(Engine::UI::LocalizedText* text, const std::optional<std::string>& description) {
    if (!text)
        return;
    // An empty value rather than none, which would leave the placeholder showing.
    Engine::Localization::LocalizationParams parameters;
    parameters.SetParameterValue("DESCRIPTION", description.value_or(std::string()));
    text->SetParameters(std::move(parameters));
}
} // namespace

void TournamentModeRuleWindow::SetRulesDascription(const std::string& modeDescription,
                                                   const std::optional<std::string>& modifiersDescription) {
    SetDescription(_modeRulesDescription.Get(), modeDescription);
    SetDescription(_modifiersDescription.Get(), modifiersDescription);
}

void TournamentModeRuleWindow::OpenWithFade() {
    EnablePause(true);
    BaseWindow::OpenWithFade(_fadeTime);
}

void TournamentModeRuleWindow::ButtonOnClick() {
    CloseWithFade();
}

void TournamentModeRuleWindow::CloseWithFade() {
    EnablePause(false);
    BaseWindow::CloseWithFade(_fadeTime);
}

void TournamentModeRuleWindow::EnablePause(bool enable) {
    // A second open must not take a level that one close cannot give back.
    if (enable == _pauseHeld)
        return;
    _pauseHeld = enable;
    UI::GamePause::EnablePause(enable);
}

} // namespace UI::GameElements::GameTournament
