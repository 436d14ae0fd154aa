/*
 * Pushes battle values into the widgets of the hero's panel and runs the short animations that
 * follow a change. Widget references are tested before use, so a panel without one of them still
 * updates the rest. The damage glow and the red image each keep their coroutine handle, and a new
 * change stops the old run before starting another. Rewards split in RefreshReward: chests fade
 * the check boxes, while gold goes on to the pooled bonus effects, whose prototype is set in
 * Awake.
 */
#include "game/presentation/PlayerBattleInfoView.h"

#include "game/level/LevelUtils.h"
#include "game/presentation/GraphicFade.h"
#include "game/presentation/SoundManagerComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"

#include <string>

namespace UI {

namespace {

// Takes the raw result of an ObjectRef, so a missing widget arrives as null and is skipped.
void SetShown(Engine::Component* component, bool shown) {
    if (component)
        component->sceneObject().SetActive(shown);
}

} // namespace

void PlayerBattleInfoView::Awake() {
    SetShown(_redImage.Get(), false);
    if (auto* effect = _addAmountEffect.Get())
        _addAmountEffects.SetPrototype(*effect);
}

void PlayerBattleInfoView::OnDestroy() {
    StopAllCoroutines();
    // Drops the completion subscriptions together with the view they would call back into.
    _addAmountReturns.clear();
}

void PlayerBattleInfoView::UpdateHealthBar(float percent) {
    if (auto* slider = _healthSlider.Get())
        slider->SetValue(percent);
    auto* trailing = _healthSliderAnim.Get();
    // Read before the new slide starts, because this is the level the loss is measured from. With
    // the trailing bar at 0.8 and a new percent of 0.5, the curve is evaluated at 0.3; after a
    // heal the difference is negative. Without a trailing slider it is 0.
    const float before = trailing ? trailing->value() : percent;
    if (trailing) {
        // The old slide writes to the same slider, so it has to end before another one starts
        // towards the new value.
        _healthAnim.Kill();
        _healthAnim =
            Engine::Tween::To<float>([trailing] { return trailing->value(); },
                                     [trailing](float value) { trailing->SetValue(value); }, percent, _slidingTime)
                .SetTarget(*trailing);
    }
    StopCoroutine(_damageGlowCoroutine);
    _damageGlowCoroutine = StartCoroutine(DamageGlow(_damageToValueGlow.Evaluate(before - percent)));
}

Engine::Routine PlayerBattleInfoView::DamageGlow(float alpha) {
    // Stopping the coroutine does not stop a fade it has already started, so the fade is killed
    // here.
    _glowFade.Kill();
    auto* glow = _damageGlow.Get();
    if (!glow)
        co_return;
    _glowFade = FadeGraphic(*glow, alpha, _timeDamageGlowEffect);
    // A frame loop, not WaitUntil: GCC 12 destroys a co_awaited temporary holding a function twice.
    const Engine::Tween::Handle fadeIn = _glowFade;
    while (fadeIn.IsActive())
        co_await Engine::NextFrame{};
    // Fetched again because the image may have gone during the frames spent waiting.
    if (auto* still = _damageGlow.Get())
        _glowFade = FadeGraphic(*still, 0.0f, _timeDamageGlowEffect);
}

void PlayerBattleInfoView::UpdateRollBar(float percent, bool redEffect) {
    if (auto* slider = _rollSlider.Get())
        slider->SetValue(percent);
    // A call without the effect moves the slider and leaves a red image that is already showing to
    // time out by itself.
    if (!redEffect)
        return;
    if (auto* warnings = _warningManager.Get())
        warnings->ShowWarning(Utils::WarningType::NoEnergy);
    Sound::PlayOneShotAt(*this, _noEnergy.get());
    SetShown(_redImage.Get(), true);
    // Restarts the countdown: with 0.2 seconds, a second call 0.1 seconds after the first hides
    // the image at 0.3, not at 0.2.
    StopCoroutine(_disableImageCoroutine);
    _disableImageCoroutine = StartCoroutine(DisableRedImage());
}

Engine::Routine PlayerBattleInfoView::DisableRedImage() {
    co_await Engine::WaitForSeconds{_disableEffectTime};
    SetShown(_redImage.Get(), false);
}

void PlayerBattleInfoView::SetChest(std::shared_ptr<const Engine::Render::Sprite> icon, std::int32_t count) {
    // The count decides just whether the group shows; the number itself is not written to a
    // widget.
    if (count < 1) {
        SetShown(_chestGroup.Get(), false);
        return;
    }
    SetShown(_chestGroup.Get(), true);
    if (auto* image = _chestImage.Get())
        image->SetSprite(std::move(icon));
}

void PlayerBattleInfoView::RefreshReward(Game::Level::RewardType rewardType, std::int32_t total, std::int32_t bonuce) {
    if (!Game::Level::LevelUtils::IsChest(rewardType)) {
        RefreshGold(total, bonuce);
        return;
    }
    if (total + bonuce <= 0)
        return;
    if (auto* full = _chestCheckFull.Get())
        FadeGraphic(*full, 1.0f, _checkBoxFadeTime).SetUpdate(true);
    // Delayed by the length of the other fade, so the full box is opaque before the empty one
    // starts to go. At 0.3 seconds each, the swap ends at 0.6.
    if (auto* empty = _chestCheckEmpty.Get())
        FadeGraphic(*empty, 0.0f, _checkBoxFadeTime).SetDelay(_checkBoxFadeTime).SetUpdate(true);
}

void PlayerBattleInfoView::RefreshGold(std::int32_t total, std::int32_t bonus) {
    auto* text = _goldText.Get();
    if (!text)
        return;
    text->SetText(std::to_string(total));
    // New digits can change the width of the text, so the group is laid out again within this
    // call.
    if (auto* group = _goldGroup.Get())
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    if (bonus >= 1)
        PlayAddAmount(bonus);
}

void PlayerBattleInfoView::PlayAddAmount(std::int32_t bonus) {
    if (!_addAmountEffect)
        return;
    Effects::RewardEffect* effect = _addAmountEffects.GetNewItem();
    if (!effect)
        return;
    // New copies take the template's state, and the template waits hidden.
    effect->sceneObject().SetActive(true);
    // RefreshGold has already checked the gold text before calling here, which is why it is used
    // without a test.
    effect->transform().SetParent(&_goldText->transform(), false);
    effect->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* label = effect->Text.Get())
        label->SetText("+ " + std::to_string(bonus));
    Engine::Tween::TweenAnimation* animation = effect->Animation.Get();
    // With no animation there is no completion to return the effect, so it goes back to the pool
    // at once.
    if (!animation) {
        _addAmountEffects.Remove(effect);
        return;
    }
    // Keyed by the effect, so a reused item overwrites its earlier subscription instead of adding
    // a second one. The callback holds object references rather than raw pointers and gives up if
    // the view or the effect no longer exists. It leaves the map entry in place, since erasing it
    // would destroy the subscription whose callback is running.
    _addAmountReturns[effect] =
        animation->onComplete().Connect([self = Engine::ObjectRef<PlayerBattleInfoView>(this),
                                         item = Engine::ObjectRef<Effects::RewardEffect>(effect)] {
            PlayerBattleInfoView* view = self.Get();
            Effects::RewardEffect* done = item.Get();
            if (!view || !done)
                return;
            if (auto* played = done->Animation.Get())
                played->Rewind();
            view->_addAmountEffects.Remove(done);
        });
    // Started last, once the completion callback is connected.
    animation->Restart();
}

} // namespace UI
