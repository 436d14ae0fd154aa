/*
 * Plays the reveal and the closing of a player helper as two coroutines that replace each other
 * through Restart. OpenWindow resets the images, hands the reward to its view and starts the timed
 * reveal, while BaseClose resets the images again, closes the view and starts the delayed shutdown
 * of the texture service. Most references are tested before use, so a missing part drops its own
 * step and the rest goes on.
 */
#include "metagame/offers/RewardPlayerHelperWindow.h"

#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Metagame::Offers {

void RewardPlayerHelperWindow::Init() {
    BaseWindow::Init();
    _closeListener = [this] { CloseWithFade(_fadeTime); };
    if (auto* button = _closeBatton.Get()) {
        // Drops listeners added by others too, so repeated calls to Init never leave more than one
        // close on a click.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(_closeListener);
    }
    // The waits copy the fields at this moment. _fadeTime is also read directly for the fades, so
    // changing it later without another Init makes fade and wait differ.
    _waitForWaitTime = {_waitTime};
    _waitForFadeTime = {_fadeTime};
    _waitForFlashTime = {_flashTime};
}

void RewardPlayerHelperWindow::OnDestroy() {
    if (auto* button = _closeBatton.Get())
        button->onClick().RemoveListener(_closeListener);
    BaseWindow::OnDestroy();
}

// Sets the start values of the reveal's tweens: the flash opaque white, the rendered image fully
// transparent.
void RewardPlayerHelperWindow::ResetImages() const {
    if (auto* flash = _flash.Get())
        flash->SetColor(Engine::Color::white());
    if (auto* raw = _rawImage.Get())
        raw->SetColor(Engine::Color::clear());
}

void RewardPlayerHelperWindow::Restart(Engine::Routine routine) {
    // Stops first, whatever the active state, so a pending reveal cannot resume after a close.
    StopAllCoroutines();
    if (sceneObject().activeInHierarchy())
        StartCoroutine(std::move(routine));
}

void RewardPlayerHelperWindow::OpenWindow(
    const MetagameTablesData::LotteryRewardData* reward, const Store::PlayerHelperInfo& info,
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* abilityData) {
    // Must come before Restart, which starts nothing on an inactive object.
    sceneObject().SetActive(true);
    ResetImages();
    if (auto* view = _rewardStateView.Get()) {
        // The callback captures copies rather than the window, and looks the dialog up again when
        // it runs.
        Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IPlayerHelperDescriptionDialog> dialog = _helperDialog;
        const float fade = _fadeTime;
        view->SetReward(reward, info, [dialog, abilityData, fade] {
            if (auto* live = dialog.Get()) {
                live->Fill(abilityData);
                live->OpenWithFade(fade);
            }
        });
        view->Open();
    }
    Restart(OpenWindow_impl(reward));
}

Engine::Routine RewardPlayerHelperWindow::OpenWindow_impl(const MetagameTablesData::LotteryRewardData* reward) {
    // With the default times the fade starts at 0.1 s, the two tweens at about 0.4 s, and they end
    // at about 0.7 s.
    co_await _waitForWaitTime;
    OpenWithFade(_fadeTime);
    if (auto* service = _rendererTextureService.Get())
        service->SetEnabled(true);
    if (auto* animation = _lotteryAnimationController.Get()) {
        animation->SetReward(reward);
        animation->SkipAnimation();
        animation->PlayAnimation();
    }
    co_await _waitForFadeTime;
    const double flashTime = _flashTime;
    if (auto* raw = _rawImage.Get()) {
        Engine::Tween::To<Engine::Color>([raw] { return raw->color(); },
                                         [raw](Engine::Color color) { raw->SetColor(color); }, Engine::Color::white(),
                                         flashTime)
            .SetTarget(*raw);
    }
    if (auto* flash = _flash.Get()) {
        Engine::Tween::To<float>([flash] { return flash->color().a; },
                                 [flash](float alpha) { flash->SetColor(flash->color().WithAlpha(alpha)); }, 0.0f,
                                 flashTime)
            .SetTarget(*flash);
    }
}

void RewardPlayerHelperWindow::BaseClose() {
    BaseWindow::BaseClose();
    ResetImages();
    if (auto* view = _rewardStateView.Get())
        view->Close();
    Restart(CloseWindow_impl());
}

Engine::Routine RewardPlayerHelperWindow::CloseWindow_impl() {
    if (auto* animation = _lotteryAnimationController.Get())
        animation->HardCloseAnimation();
    // Reopening during this wait stops the routine, so the texture service stays enabled for the
    // new reveal.
    co_await _waitForFadeTime;
    if (auto* service = _rendererTextureService.Get())
        service->SetEnabled(false);
}

} // namespace Metagame::Offers
