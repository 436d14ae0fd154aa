/*
 * Runs a timed offer that ends in one of three ways. Open stores the data, binds the button to the
 * resurrect or the short-money path and starts Countdown. Running out hides the window and calls
 * OpenFailWindow; a press with enough money goes through Close and Closing; a press without enough
 * goes through the popup and then to the fail window. Either press stops the countdown first, so
 * it cannot open the fail window as well.
 */
#include "game/presentation/ResurrectWindow.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <utility>

namespace UI::Elements {

namespace {

// The authored length of an animation: what the window waits for it.
double DurationOf(const Engine::ObjectRef<Engine::Tween::TweenAnimation>& animation) {
    const Engine::Tween::TweenAnimation* live = animation.Get();
    // An empty reference gives zero, so the caller waits zero seconds. The animation's own start
    // delay is not counted.
    return live ? live->settings().duration : 0.0;
}

} // namespace

void ResurrectWindow::Open(std::int32_t price, std::int32_t totalMoney,
                           Assets::Sources::Game::Utilites::MissionFailViewInfo itemsRevertInfo,
                           Runtime::Delegate<void()> resurrect, Runtime::Delegate<void()> openFinishWindow,
                           Runtime::Delegate<void(Game::NavigationMapType)> openScene) {
    BaseWindow::Open();
    _itemsRevertInfo = std::move(itemsRevertInfo);
    SetBackgroundBlocking(true);
    if (Engine::UI::Text* text = _priceText.Get()) {
        const std::string format = Engine::Localization::LocalizationManager::GetTranslation(_priceFormat);
        try {
            text->SetText(Runtime::Format(format, price));
        } catch (const std::invalid_argument& error) {
            // A translation is data: a bad one still shows the price.
            Runtime::Log::Error("ResurrectWindow '" + name() + "': the translation of '" + _priceFormat +
                                "' is not a format with one placeholder (" + error.what() + ")");
            text->SetText(std::to_string(price));
        }
    }
    // A window opened again may still have its old Countdown or Closing pending; left running,
    // either would hide the new offer when it ended.
    StopAllCoroutines();
    // Both delegates must be in place before the early return below, since OpenFailWindow reads
    // them.
    _openScene = std::move(openScene);
    _openFinishWindow = std::move(openFinishWindow);

    // A mission that sells no resurrection has nothing to offer: the fail window follows at once.
    if (!resurrect) {
        BaseWindow::Close();
        SetBackgroundBlocking(false);
        OpenFailWindow();
        return;
    }
    if (Engine::UI::Button* button = _resurrectButton.Get()) {
        // Listeners from an earlier opening would otherwise fire too, with their old amount or
        // action.
        button->onClick().RemoveAllListeners();
        if (totalMoney < price) {
            // With a price of 50, money of 30 leaves 20 missing; a zero or negative balance asks
            // for the full 50, not more. Exactly 50 takes the other branch.
            const std::int32_t missing = totalMoney > 0 ? price - totalMoney : price;
            button->onClick().AddListener([this, missing] { OnShortMoney(missing); });
        } else {
            button->onClick().AddListener([this, resurrect = std::move(resurrect)] { OnResurrect(resurrect); });
        }
    }
    StartCoroutine(Countdown());
}

Engine::Routine ResurrectWindow::Countdown() {
    if (Engine::Tween::TweenAnimation* background = _fadeoutBackgroundAnims.Get()) {
        background->Rewind();
        background->Restart();
    }
    for (const auto& anim : _openAnims)
        if (Engine::Tween::TweenAnimation* animation = anim.Get()) {
            animation->Rewind();
            animation->PlayForward();
        }
    // The digits are all rewound before the first wait, as a countdown cut short may have left one
    // showing.
    for (const NumberInfo& number : _numberInfos)
        for (const auto& anim : {number.FadeoutAnim, number.ScaleAnim})
            if (Engine::Tween::TweenAnimation* animation = anim.Get())
                animation->Rewind();

    if (!_openAnims.empty())
        co_await Engine::WaitForSecondsRealtime{DurationOf(_openAnims.front())};
    for (const NumberInfo& number : _numberInfos) {
        Engine::Tween::TweenAnimation* fadeout = number.FadeoutAnim.Get();
        Engine::Tween::TweenAnimation* scale = number.ScaleAnim.Get();
        if (fadeout)
            fadeout->Restart();
        if (scale)
            scale->Restart();
        // A scale delay of 0.1, a duration of 0.4 and a number delay of 0.5 hold this digit for 1
        // second; without a scale animation only the number delay counts.
        const double shown = scale ? scale->settings().delay + scale->settings().duration : 0.0;
        co_await Engine::WaitForSecondsRealtime{shown + number.Delay};
        // The scene may have lost the digit while it showed.
        if ((fadeout = number.FadeoutAnim.Get()))
            fadeout->PlayBackwards();
    }
    co_await Engine::WaitForSecondsRealtime{_finishDelay};

    // The base Close skips the backwards playback that this class's own Close would start.
    BaseWindow::Close();
    SetBackgroundBlocking(false);
    OpenFailWindow();
}

void ResurrectWindow::OnResurrect(const Runtime::Delegate<void()>& resurrect) {
    // Copied: the action may open the window again, which rebinds the button and drops the listener holding it.
    const Runtime::Delegate<void()> action = resurrect;
    // Close comes first so that, if the action opens the window again, Open stops Closing; in the
    // other order Closing would hide the fresh offer.
    Close();
    action();
}

void ResurrectWindow::Close() {
    // Must come before StartCoroutine, or it would stop Closing as well.
    StopAllCoroutines();
    if (Engine::Tween::TweenAnimation* background = _fadeoutBackgroundAnims.Get())
        background->PlayBackwards();
    StartCoroutine(Closing());
    SetBackgroundBlocking(false);
}

Engine::Routine ResurrectWindow::Closing() {
    for (const auto& anim : _openAnims)
        if (Engine::Tween::TweenAnimation* animation = anim.Get())
            animation->PlayBackwards();
    if (!_openAnims.empty())
        co_await Engine::WaitForSecondsRealtime{DurationOf(_openAnims.front())};
    BaseWindow::Close();
    StopAllCoroutines();
}

void ResurrectWindow::OnShortMoney(std::int32_t missing) {
    StopAllCoroutines();
    BaseWindow::Close();
    SetBackgroundBlocking(false);
    ShortMoneyPopup* popup = _shortmoneyPopup.Get();
    if (!popup) {
        Runtime::Log::Error("ResurrectWindow '" + name() + "': no short-money popup; the fail window follows at once");
        CloseShortMoney();
        return;
    }
    // The popup may outlast this window, so the callback holds a reference that is resolved only
    // when it runs, and does nothing if the window is gone.
    const Engine::ObjectRef<ResurrectWindow> self(this);
    popup->Open(static_cast<int>(missing), [self] {
        if (ResurrectWindow* window = self.Get())
            window->CloseShortMoney();
    });
}

void ResurrectWindow::CloseShortMoney() {
    OpenFailWindow();
}

void ResurrectWindow::OpenFailWindow() {
    MissionFailWindow* failWindow = _missionFailWindow.Get();
    if (!failWindow) {
        Runtime::Log::Error("ResurrectWindow '" + name() + "': no fail window to lead on to");
        return;
    }
    failWindow->Open(_itemsRevertInfo, _openFinishWindow, _openScene);
}

void ResurrectWindow::SetBackgroundBlocking(bool blocking) {
    if (Engine::UI::Image* background = _background.Get())
        background->SetRaycastTarget(blocking);
}

} // namespace UI::Elements
