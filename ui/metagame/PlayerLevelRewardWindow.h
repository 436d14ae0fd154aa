#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/PlayerLevelRewardInfo.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Metagame::Windows::MainWindow {

// The level-up window: the old and new level and the emerald reward. The record's close action is bound to the
// close button while the window is open.
class PlayerLevelRewardWindow : public BaseWindow {
public:
    using BaseWindow::Open;

    void Open(const PlayerLevelRewardInfo& rewardInfo);
    void Close() override;

    // Editor values.
    void SetViews(Engine::UI::Text* prevLevelText, Engine::UI::Text* levelText,
                  Engine::UI::LocalizedText* emeraldsRewardText, Engine::UI::Button* buttonClose);

    HALVO_FIELDS_DERIVED(PlayerLevelRewardWindow, BaseWindow, HALVO_FIELD(_prevLevelText, "_prevLevelText"),
                         HALVO_FIELD(_levelText, "_levelText"), HALVO_FIELD(_emeraldsRewardText, "_emeraldsRewardText"),
                         HALVO_FIELD(_buttonClose, "_buttonClose"))

private:
    Engine::ObjectRef<Engine::UI::Text> _prevLevelText;
    Engine::ObjectRef<Engine::UI::Text> _levelText;
    Engine::ObjectRef<Engine::UI::LocalizedText> _emeraldsRewardText;
    Engine::ObjectRef<Engine::UI::Button> _buttonClose;
    Runtime::Delegate<void()> _closeWindow;
};

} // namespace UI::Metagame::Windows::MainWindow
