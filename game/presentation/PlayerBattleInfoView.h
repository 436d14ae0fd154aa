/*
 * Declares the hero's panel as a component with two kinds of state. The widgets, timings and curve
 * are listed in the field table and come from the scene, while the pool, subscriptions, coroutines
 * and tween handles are created as the view runs. Health, roll and chest updates arrive through
 * IPlayerBattleInfoView; RefreshReward is public on the class itself and needs the concrete type.
 */
#pragma once

#include "game/shared/IPlayerBattleInfoView.h"
#include "game/shared/RewardType.h"
#include "game/utilites/ItemPool.h"
#include "ui/effects/RewardEffect.h"
#include "ui/utils/IWarningManager.h"

#include "core/adapters/SoundModel.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace UI {

// The hero's panel: health with a trailing bar and a glow by how much was lost, the roll bar with its no-energy
// warning, the gold counter with its pooled "+ bonus" effects, and the chest counter with its check box.
class PlayerBattleInfoView : public Engine::Component, public Game::Player::IPlayerBattleInfoView {
public:
    // A count below 1 hides the whole chest group and leaves the icon unchanged.
    void SetChest(std::shared_ptr<const Engine::Render::Sprite> icon, std::int32_t count) override;
    // The main bar jumps to the value, and the trailing bar slides to it from wherever it stands.
    void UpdateHealthBar(float percent) override;
    // The slider is set on each call; redEffect adds the warning, the sound and the red flash.
    void UpdateRollBar(float percent, bool redEffect) override;
    // Gold (any type but a chest) shows total and bonus; a chest with something in it ticks the check box.
    void RefreshReward(Game::Level::RewardType rewardType, std::int32_t total, std::int32_t bonuce);

    // Run-time members are left out on purpose: they hold live handles and pooled objects that
    // mean nothing in stored data. A new member that the scene should set has to be added here as
    // well as declared below.
    HALVO_FIELDS(PlayerBattleInfoView, HALVO_FIELD(_healthSlider, "_healthSlider"),
                 HALVO_FIELD(_healthSliderAnim, "_healthSliderAnim"), HALVO_FIELD(_slidingTime, "_slidingTime"),
                 HALVO_FIELD(_rollSlider, "_rollSlider"), HALVO_FIELD(_goldText, "_goldText"),
                 HALVO_FIELD(_goldGroup, "_goldGroup"), HALVO_FIELD(_chestGroup, "_chestGroup"),
                 HALVO_FIELD(_chestImage, "_chestImage"), HALVO_FIELD(_chestCheckEmpty, "_chestCheckEmpty"),
                 HALVO_FIELD(_chestCheckFull, "_chestCheckFull"), HALVO_FIELD(_checkBoxFadeTime, "_checkBoxFadeTime"),
                 HALVO_FIELD(_redImage, "_redImage"), HALVO_FIELD(_warningManager, "_warningManager"),
                 HALVO_FIELD(_disableEffectTime, "_disableEffectTime"),
                 HALVO_FIELD(_superAttackImages, "_superAttackImages"),
                 HALVO_FIELD(_EnoughStaminaColor, "_EnoughStaminaColor"),
                 HALVO_FIELD(_notEnoughStaminaColor, "_notEnoughStaminaColor"),
                 HALVO_FIELD(_addAmountEffect, "_addAmountEffect"), HALVO_FIELD(_damageGlow, "_damageGlow"),
                 HALVO_FIELD(_damageToValueGlow, "_damageToValueGlow"),
                 HALVO_FIELD(_timeDamageGlowEffect, "_timeDamageGlowEffect"), HALVO_FIELD(_noEnergy, "_noEnergy"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshGold(std::int32_t total, std::int32_t bonus);
    void PlayAddAmount(std::int32_t bonus);
    // alpha is the peak of the glow; the routine fades up to it, waits for that fade to end and
    // then fades to 0.
    Engine::Routine DamageGlow(float alpha);
    Engine::Routine DisableRedImage();

    Engine::ObjectRef<Engine::UI::Slider> _healthSlider;
    // Doubles as the record of the previous health: UpdateHealthBar reads its value to work out
    // the loss, so nothing else should move it.
    Engine::ObjectRef<Engine::UI::Slider> _healthSliderAnim;
    // Seconds the trailing bar takes to reach the new value, whatever the distance.
    float _slidingTime = 0.1f;
    Engine::ObjectRef<Engine::UI::Slider> _rollSlider;
    // Also the parent of the bonus effects, which are placed at its local origin.
    Engine::ObjectRef<Engine::UI::Text> _goldText;
    Engine::ObjectRef<Engine::UI::RectTransform> _goldGroup;
    Engine::ObjectRef<Engine::UI::RectTransform> _chestGroup;
    Engine::ObjectRef<Engine::UI::Image> _chestImage;
    Engine::ObjectRef<Engine::UI::Image> _chestCheckEmpty;
    Engine::ObjectRef<Engine::UI::Image> _chestCheckFull;
    // Length of one fade. The check boxes fade one after the other, so the full swap takes twice
    // this.
    float _checkBoxFadeTime = 0.3f;
    Engine::ObjectRef<Engine::UI::Image> _redImage;
    Engine::ObjectRef<UI::Utils::IWarningManager> _warningManager;
    // Seconds the red image stays up after the latest call that asked for it.
    float _disableEffectTime = 0.2f;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _superAttackImages;
    Engine::Color _EnoughStaminaColor = Engine::Color::white();
    // Kept for the scene; the roll bar is not recoloured.
    Engine::Color _notEnoughStaminaColor = Engine::Color::white();
    // The pool's prototype, handed over in Awake. Without it the gold total still updates, but no
    // bonus effect plays.
    Engine::ObjectRef<Effects::RewardEffect> _addAmountEffect;
    Engine::ObjectRef<Engine::UI::Image> _damageGlow;
    // Maps the share of health lost to the peak alpha of the glow. Its input can be negative after
    // a heal, so the curve should give a sensible value below 0 too.
    Engine::AnimationCurve _damageToValueGlow;
    // Seconds for the fade in and again for the fade out, so a full glow lasts about 0.6 at the
    // default.
    float _timeDamageGlowEffect = 0.3f;
    std::shared_ptr<const Sound::SoundModel> _noEnergy;

    // An effect is taken for each bonus and returned when its animation completes, so several can
    // be in flight at once.
    Game::Utilites::ItemPool<Effects::RewardEffect> _addAmountEffects;
    // Each handed-out effect's return to the pool when its animation completes.
    std::map<Effects::RewardEffect*, Runtime::ScopedSubscription> _addAmountReturns;
    // Kept so that a new health change can stop the previous glow before it begins its fade out.
    Engine::Coroutine _damageGlowCoroutine;
    Engine::Coroutine _disableImageCoroutine;
    // The running slide of the trailing bar, killed before the next one starts.
    Engine::Tween::Handle _healthAnim;
    // Holds the fade in and later the fade out, so one Kill ends whichever is running.
    Engine::Tween::Handle _glowFade;
};

} // namespace UI
