#pragma once

#include "game/presentation/IResurrectWindow.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/NumberInfo.h"
#include "ui/elements/ShortMoneyPopup.h"
#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Elements {

// The offer to buy the dead hero back for emeralds, with a countdown whose length the scene's animations set: the
// first open animation, then for each digit its scale delay and duration and its own delay, then the finish delay.
// Paying resurrects; running out of time or being short of emeralds leads on to the fail window. Every wait runs on
// real time, since the game is paused while it is up.
class ResurrectWindow : public Metagame::Windows::MainWindow::BaseWindow, public IResurrectWindow {
public:
    using BaseWindow::Open;

    // Without a resurrect action the mission sells no resurrection and the fail window follows at once.
    void Open(std::int32_t price, std::int32_t totalMoney,
              Assets::Sources::Game::Utilites::MissionFailViewInfo itemsRevertInfo, Runtime::Delegate<void()> resurrect,
              Runtime::Delegate<void()> openFinishWindow,
              Runtime::Delegate<void(Game::NavigationMapType)> openScene) override;
    // Animated: the countdown stops, the open animations play back, then the window hides.
    void Close() override;
    // Opens the fail window with what the last opening kept.
    void CloseShortMoney();

    HALVO_FIELDS_DERIVED(ResurrectWindow, BaseWindow, HALVO_FIELD(_priceText, "_priceText"),
                         HALVO_FIELD(_priceFormat, "_priceFormat"), HALVO_FIELD(_background, "_background"),
                         HALVO_FIELD(_missionFailWindow, "_missionFailWindow"),
                         HALVO_FIELD(_shortmoneyPopup, "_shortmoneyPopup"),
                         HALVO_FIELD(_resurrectButton, "_resurrectButton"), HALVO_FIELD(_finishDelay, "_finishDelay"),
                         HALVO_FIELD(_fadeoutBackgroundAnims, "_fadeoutBackgroundAnims"),
                         HALVO_FIELD(_openAnims, "_openAnims"), HALVO_FIELD(_numberInfos, "_numberInfos"))

private:
    Engine::Routine Countdown();
    Engine::Routine Closing();
    void OnResurrect(const Runtime::Delegate<void()>& resurrect);
    void OnShortMoney(std::int32_t missing);
    void OpenFailWindow();
    void SetBackgroundBlocking(bool blocking);

    Engine::ObjectRef<Engine::UI::Text> _priceText;
    // A localisation term with one placeholder, the price.
    std::string _priceFormat;
    Engine::ObjectRef<Engine::UI::Image> _background;
    Engine::ObjectRef<MissionFailWindow> _missionFailWindow;
    Engine::ObjectRef<ShortMoneyPopup> _shortmoneyPopup;
    Engine::ObjectRef<Engine::UI::Button> _resurrectButton;
    float _finishDelay = 0.5f;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _fadeoutBackgroundAnims;
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> _openAnims;
    std::vector<NumberInfo> _numberInfos;
    // Kept from the opening for the fail window.
    Runtime::Delegate<void(Game::NavigationMapType)> _openScene;
    Runtime::Delegate<void()> _openFinishWindow;
    Assets::Sources::Game::Utilites::MissionFailViewInfo _itemsRevertInfo;
};

} // namespace UI::Elements
