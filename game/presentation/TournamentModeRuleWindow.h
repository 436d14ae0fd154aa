#pragma once

#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <optional>
#include <string>

namespace UI::GameElements::GameTournament {

// The rules of the battle's tournament goal and its special modifier. It holds one level of the game pause while
// it is open, however often it is opened.
class TournamentModeRuleWindow : public Metagame::Windows::MainWindow::BaseWindow {
public:
    using BaseWindow::CloseWithFade;
    using BaseWindow::OpenWithFade;

    // The texts' terms insert their translated text as the "DESCRIPTION" parameter; no modifiers description
    // inserts nothing.
    void SetRulesDascription(const std::string& modeDescription,
                             const std::optional<std::string>& modifiersDescription);
    void OpenWithFade();
    // The close button.
    void ButtonOnClick();
    void CloseWithFade();

    HALVO_FIELDS_DERIVED(TournamentModeRuleWindow, BaseWindow, HALVO_FIELD(_fadeTime, "_fadeTime"),
                         HALVO_FIELD(_modeRulesDescription, "_modeRulesDescription"),
                         HALVO_FIELD(_modifiersDescription, "_modifiersDescription"))

private:
    void EnablePause(bool enable);

    float _fadeTime = 0.3f;
    Engine::ObjectRef<Engine::UI::LocalizedText> _modeRulesDescription;
    Engine::ObjectRef<Engine::UI::LocalizedText> _modifiersDescription;
    bool _pauseHeld = false;
};

} // namespace UI::GameElements::GameTournament
