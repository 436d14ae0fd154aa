/*
 * Fills the level-up window from a record and ties the record's close action to the close button
 * for one showing. Open writes both levels and the emerald amount into whichever views are
 * assigned, then adds the listener; Close takes that listener off again and clears it.
 */
#include "ui/metagame/PlayerLevelRewardWindow.h"

#include <string>

namespace UI::Metagame::Windows::MainWindow {

void PlayerLevelRewardWindow::SetViews(Engine::UI::Text* prevLevelText, Engine::UI::Text* levelText,
                                       Engine::UI::LocalizedText* emeraldsRewardText, Engine::UI::Button* buttonClose) {
    _prevLevelText = prevLevelText;
    _levelText = levelText;
    _emeraldsRewardText = emeraldsRewardText;
    _buttonClose = buttonClose;
}

void PlayerLevelRewardWindow::Open(const PlayerLevelRewardInfo& rewardInfo) {
    BaseWindow::Open();
    if (auto* text = _prevLevelText.Get())
        text->SetText(std::to_string(rewardInfo.PrevLevel));
    if (auto* text = _levelText.Get())
        text->SetText(std::to_string(rewardInfo.Level));
    // The amount is only a format argument, so the localized term decides the wording around it.
    if (auto* text = _emeraldsRewardText.Get())
        text->SetFormatArguments({std::to_string(rewardInfo.EmeraldsReward)});
    auto* button = _buttonClose.Get();
    if (button && rewardInfo.CloseWindow) {
        // Kept as the very listener added, so that Close removes exactly it.
        _closeWindow = Runtime::Delegate<void()>(rewardInfo.CloseWindow);
        button->onClick().AddListener(_closeWindow);
    }
}

void PlayerLevelRewardWindow::Close() {
    BaseWindow::Close();
    // The delegate is empty when the record carried no action, and then there is nothing to
    // remove.
    if (auto* button = _buttonClose.Get(); button && _closeWindow) {
        button->onClick().RemoveListener(_closeWindow);
        _closeWindow = {};
    }
}

} // namespace UI::Metagame::Windows::MainWindow
