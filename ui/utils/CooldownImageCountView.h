/*
 * Adds a charge count, a second icon for cancelling, a warning manager, effects and replaceable
 * actions to the cooldown button. The base view drives much of it: its Start calls Init and then
 * routes button clicks to OnPushButton, and its tween chain ends in Reinit, so these overrides run
 * without a direct call from the owner. The inline setters only store what they are given and
 * redraw nothing.
 */
#pragma once

#include "ui/utils/CooldownImageView.h"
#include "ui/utils/IActivatorHelper.h"
#include "ui/utils/IWarningManager.h"
#include "ui/utils/PlayerHelperViewInfo.h"

#include "platform/engine/Color.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <functional>

namespace UI::Utils {

// The battle's player-helper button: a cooldown image with a charge count, whose press uses or cancels the helper
// as the helper ability last asked.
class CooldownImageCountView : public CooldownImageView, public IActivatorHelper {
public:
    // Runs from the base Start before the button's click listeners are cleared, so a listener
    // added to onClick here would be lost.
    void Init() override;
    void OnPushButton() override;
    // The cooldown, then the apply action.
    void Activate() override;
    // Reached through the virtual call when the fade-out completes; the base version resets the
    // fill first and then enables the button.
    void Reinit() override;

    void Activate(PlayerHelperViewState cooldownActivateType) override;
    void CancelActivate(CooldownActivatorCancelType cancelType) override;
    // Replaces the earlier action. An empty one is accepted here, but calling an empty
    // std::function throws std::bad_function_call.
    void SetApplyAction(std::function<void()> applyAction) override { _applyAction = std::move(applyAction); }
    void SetState() override {}

    void InitPlayerHelper(const ::Game::PlayerHelperViewInfo& info);
    void SetCount(std::int32_t count);
    // Hides the active frame when the helper ends.
    void Finish();
    // True for a new view, whose count starts at 0, and for negative counts as well; 1 is the
    // first value that is not empty.
    bool IsEmpty() const { return _count < 1; }
    void SetIcon(Engine::UI::SpriteRef sprite);
    void RefreshStateIcon(bool enable);
    void RefreshStateCount(bool enable);

    // Editor values.
    void SetPlayerHelperIcon(Engine::UI::Image* icon) { _playerHelperIcon = icon; }
    void SetCancelIcon(Engine::UI::Image* icon) { _cancelIcon = icon; }
    void SetWarningManager(IWarningManager* warningManager) { _warningManager = warningManager; }
    void SetCountEffect(Engine::Render::ParticleSystem* effect) { _countEffect = effect; }
    void SetFrameEffect(Engine::SceneObject* effect) { _frameEffect = effect; }
    void SetIconGroup(Engine::UI::CanvasGroup* group) { _iconGroup = group; }
    void SetDisableAlpha(float alpha) { _disableAlpha = alpha; }
    void SetCountTextColors(Engine::Color baseColor, Engine::Color disableColor) {
        _baseCountTextColor = baseColor;
        _disableCountTextColor = disableColor;
    }
    void SetCountText(Engine::UI::Text* text) { _countText = text; }
    // Changes this number alone; _waiter is a separate value that starts at 0.0 and does not
    // follow it.
    void SetCountEffectTime(float seconds) { _countEffectTime = seconds; }
    Engine::UI::UIEvent<>& activateEvent() { return _activateEvent; }

    PlayerHelperViewState cooldownActivateType() const { return _cooldownActivateType; }

private:
    void RefreshCount();
    void RefreshCountColor(bool enable);
    void ShowCancelIcon(bool cancel);
    void Activation();
    Engine::Routine PlayCountEffect();

    Engine::ObjectRef<Engine::UI::Image> _playerHelperIcon;
    Engine::ObjectRef<Engine::UI::Image> _cancelIcon;
    Engine::ObjectRef<IWarningManager> _warningManager;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _countEffect;
    Engine::ObjectRef<Engine::SceneObject> _frameEffect;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _iconGroup;
    float _disableAlpha = 0.5f;
    Engine::Color _baseCountTextColor = Engine::Color::white();
    Engine::Color _disableCountTextColor = {0.5f, 0.5f, 0.5f, 1.0f};
    Engine::ObjectRef<Engine::UI::Text> _countText;
    float _countEffectTime = 0.7f;
    Engine::UI::UIEvent<> _activateEvent;
    std::int32_t _count = 0;
    Engine::WaitForSeconds _waiter{0.0};
    std::function<void()> _onPushButtonAction;
    std::function<void()> _onCancelAction;
    std::function<void()> _applyAction;
    // Assigning one std::function to another copies it, so an action copied into this field does
    // not change when its source field is set again.
    std::function<void()> _currentPushButtonAction;
    PlayerHelperViewState _cooldownActivateType = PlayerHelperViewState::CommonActivateState;
};

} // namespace UI::Utils
