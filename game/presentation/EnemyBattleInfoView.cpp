/*
 * Binds one enemy's profile to a set of UI elements and keeps them current by two routes. Health,
 * debuff and attack-state changes arrive as callbacks that SetHealthController registers and
 * Unbind removes; visibility, positions and the anger bar are polled from the profile in
 * LateUpdate. Everything hangs on _enemyProfileInfo, which is null while nothing is bound. Bomb
 * aiming is a separate mode: EnableBombAiming stores the action, LateUpdate places the marker and
 * a click reaches OnUseBomb.
 */
#include "game/presentation/EnemyBattleInfoView.h"

#include "game/presentation/ScreenPlacement.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace UI {

using Game::Units::Enemies::IEnemyProfileInfo;

namespace {

void SetShown(Engine::Component* component, bool shown) {
    if (component && component->sceneObject().activeSelf() != shown)
        component->sceneObject().SetActive(shown);
}

} // namespace

// Null unbinds. Binding the enemy already held registers nothing twice, but still hides the buff
// slot, ends the aiming mode and redraws health.
void EnemyBattleInfoView::SetHealthController(IEnemyProfileInfo* enemyProfileInfo) {
    SetShown(_buffSlot.Get(), false);
    if (enemyProfileInfo) {
        // A rebind without an unbind first must not leave the old enemy calling in.
        if (_enemyProfileInfo && _enemyProfileInfo != enemyProfileInfo)
            Unbind();
        if (_enemyProfileInfo != enemyProfileInfo) {
            _enemyProfileInfo = enemyProfileInfo;
            _enemyProfileInfo->RegisterReceiveDamageAction(
                IEnemyProfileInfo::ReceiveDamageAction::Bind(this, &EnemyBattleInfoView::UpdateHealthBar));
            _enemyProfileInfo->RegisterDebuffAction(
                IEnemyProfileInfo::DebuffAction::Bind(this, &EnemyBattleInfoView::UpdateDebuff));
            _enemyProfileInfo->RegisterAttackStateAction(
                IEnemyProfileInfo::AttackStateAction::Bind(this, &EnemyBattleInfoView::UpdateAttackState));
        }
        // Clearing first keeps a repeated call for the same enemy from stacking OnUseBomb, which
        // would make one tap throw twice.
        if (auto* aim = _bombAim.Get()) {
            aim->onClick().RemoveAllListeners();
            aim->onClick().AddListener(Runtime::Delegate<void()>::Bind(this, &EnemyBattleInfoView::OnUseBomb));
        }
    } else {
        Unbind();
        if (auto* aim = _bombAim.Get())
            aim->onClick().RemoveListener(Runtime::Delegate<void()>::Bind(this, &EnemyBattleInfoView::OnUseBomb));
    }
    // Aiming does not carry over to the next enemy; EnableBombAiming has to be called again after
    // a bind.
    _bombAmming = false;
    RefreshHealth();
}

// Removal builds fresh delegates, so it relies on two delegates with the same object and method
// being equal. The three pairs here must mirror the registrations in SetHealthController.
void EnemyBattleInfoView::Unbind() {
    if (!_enemyProfileInfo)
        return;
    _enemyProfileInfo->UnregisterReceiveDamageAction(
        IEnemyProfileInfo::ReceiveDamageAction::Bind(this, &EnemyBattleInfoView::UpdateHealthBar));
    _enemyProfileInfo->UnregisterDebuffAction(
        IEnemyProfileInfo::DebuffAction::Bind(this, &EnemyBattleInfoView::UpdateDebuff));
    _enemyProfileInfo->UnregisterAttackStateAction(
        IEnemyProfileInfo::AttackStateAction::Bind(this, &EnemyBattleInfoView::UpdateAttackState));
    _enemyProfileInfo = nullptr;
}

// The profile would otherwise go on calling methods of a destroyed widget.
void EnemyBattleInfoView::OnDestroy() {
    Unbind();
}

void EnemyBattleInfoView::EnableBombAiming(bool enable, UseBombAction useAction) {
    _bombAmming = enable;
    _useBombAction = std::move(useAction);
}

void EnemyBattleInfoView::OnUseBomb() {
    if (!_enemyProfileInfo || !_useBombAction)
        return;
    // The middle anchor is read at the tap, so the bomb goes to where the enemy is now; without an
    // anchor nothing is thrown.
    if (const Engine::Transform* middle = _enemyProfileInfo->GetProfileMiddleTransform())
        _useBombAction(middle->position());
}

void EnemyBattleInfoView::UpdateHealthBar(Engine::Vector3, Engine::Vector3, const Game::Units::ChangeHPInfo&) {
    RefreshHealth();
}

void EnemyBattleInfoView::RefreshHealth() {
    auto* slider = _healthSlider.Get();
    if (!_enemyProfileInfo || !slider)
        return;
    const float total = _enemyProfileInfo->GetTotalHealthPoint();
    // 30 of 120 points gives 0.25; a total of zero or less shows an empty bar instead of being
    // divided by.
    slider->SetValue(total > 0.0f ? _enemyProfileInfo->GetCurrentHealthPoint() / total : 0.0f);
}

void EnemyBattleInfoView::UpdateDebuff(const Game::Units::DebuffInfo& info) {
    auto* slot = _buffSlot.Get();
    if (!slot)
        return;
    const auto row = std::find_if(_debuffViewSettings.begin(), _debuffViewSettings.end(),
                                  [&](const DebuffViewSettings& s) { return s.DebuffType == info.DebuffType; });
    // A debuff with no settings row hides the slot too, so an earlier debuff's sprite is not left
    // standing for it.
    if (info.State != Game::Units::DebuffState::Work || row == _debuffViewSettings.end()) {
        SetShown(slot, false);
        return;
    }
    slot->SetSprite(row->Sprite);
    slot->SetColor(row->Color);
    SetShown(slot, true);
}

void EnemyBattleInfoView::UpdateAttackState(const Game::Units::Enemies::EnemyAttackStateInfo& info) {
    auto* image = _enemyStateImage.Get();
    if (!image)
        return;
    const auto row = std::find_if(_enemyStateSettings.begin(), _enemyStateSettings.end(),
                                  [&](const EnemyStateSettings& s) { return s.EnemyState == info.State; });
    if (row == _enemyStateSettings.end()) {
        // Unlike a debuff, a missing row here counts as a template error: it is logged and the
        // previous sprite stays.
        Runtime::Log::Error("EnemyBattleInfoView '" + sceneObject().name() + "': no _enemyStateSettings row for " +
                            Runtime::EnumName(info.State) + "; add one to the widget's template");
        return;
    }
    image->SetSprite(row->Sprite);
}

// Reads _enemyProfileInfo unchecked: the caller, LateUpdate, has to have tested it first.
void EnemyBattleInfoView::UpdateAnger() {
    Engine::Transform* widget = _baseWidgetAlarm.Get();
    if (!widget)
        return;
    if (!_enemyProfileInfo->ShowAngryBar()) {
        widget->sceneObject().SetActive(false);
        return;
    }
    widget->sceneObject().SetActive(true);
    if (const Engine::Transform* up = _enemyProfileInfo->GetProfileUpTransform())
        ScreenPlacement::Place(*widget, _camera.Get(), up->position());
    if (auto* fill = _angerSlider.Get()) {
        const float amount = _enemyProfileInfo->GetCurrentAngerPoint() / _enemyProfileInfo->GetTotalAngerPoint();
        fill->SetFillAmount(amount);
        // With the default threshold 1.0 and scale 1.05, 50 of 100 points leaves scale 1 and the
        // alarm images off; 100 of 100 gives 1.05 and turns them on.
        const bool alarm = amount >= _koefFillAlarm;
        const float scale = alarm ? _scaleFillAlarm : 1.0f;
        widget->SetLocalScale({scale, scale, scale});
        for (const auto& image : _alarmImages)
            if (auto* lit = image.Get())
                lit->SetEnabled(alarm);
    }
    if (auto* mark = _playerHelperChargeEffect.Get())
        mark->sceneObject().SetActive(_enemyProfileInfo->ShowPlayerHelperEffect());
}

void EnemyBattleInfoView::LateUpdate() {
    if (!_enemyProfileInfo)
        return;
    UpdateAnger();
    if (auto* slider = _healthSlider.Get()) {
        const bool shown = _enemyProfileInfo->ShowHealthBar();
        slider->sceneObject().SetActive(shown);
        if (shown)
            if (const Engine::Transform* down = _enemyProfileInfo->GetProfileDownTransform())
                ScreenPlacement::Place(slider->transform(), _camera.Get(), down->position());
    }
    // Placed before it is activated, so the marker does not first appear at its old spot.
    if (auto* aim = _bombAim.Get()) {
        if (_bombAmming)
            if (const Engine::Transform* middle = _enemyProfileInfo->GetProfileMiddleTransform())
                ScreenPlacement::Place(aim->transform(), _camera.Get(), middle->position());
        aim->sceneObject().SetActive(_bombAmming);
    }
}

} // namespace UI
