/*
 * Ties the boss panel to one boss's info at a time. SetHealthController subscribes to the boss's
 * damage and to clicks on the aim marker, and fades the panel; damage then reaches
 * UpdateHealthBar, and a click reaches OnUseBomb, which passes the target's position to the action
 * given by EnableBombAiming. LateUpdate reads the info each frame to show the bar and move the
 * marker.
 */
#include "game/presentation/BossEnemyBattleInfoView.h"

#include "game/presentation/ScreenPlacement.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/tween/Tweens.h"

namespace UI {

using Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo;

Engine::UI::CanvasGroup& BossEnemyBattleInfoView::canvasGroup() {
    // Found or added on first use, since SetHealthController can need the group before Awake has
    // run.
    if (!_canvasGroup) {
        auto* group = GetComponent<Engine::UI::CanvasGroup>();
        _canvasGroup = group ? group : sceneObject().AddComponent<Engine::UI::CanvasGroup>();
    }
    return *_canvasGroup.Get();
}

IBossEnemyProfileInfo::ReceiveDamageAction BossEnemyBattleInfoView::healthAction() {
    // Registering and unregistering both build their delegate here, so the two name the same
    // object and method.
    return IBossEnemyProfileInfo::ReceiveDamageAction::Bind(this, &BossEnemyBattleInfoView::UpdateHealthBar);
}

Runtime::Delegate<void()> BossEnemyBattleInfoView::useBombAction() {
    return Runtime::Delegate<void()>::Bind(this, &BossEnemyBattleInfoView::OnUseBomb);
}

void BossEnemyBattleInfoView::Awake() {
    // A panel first woken by its first boss stays shown.
    if (_enemyProfileInfo)
        return;
    canvasGroup().SetAlpha(0.0f);
    sceneObject().SetActive(false);
}

void BossEnemyBattleInfoView::OnDestroy() {
    if (_enemyProfileInfo)
        _enemyProfileInfo->UnregisterReceiveDamageAction(healthAction());
    _enemyProfileInfo = nullptr;
}

void BossEnemyBattleInfoView::SetHealthController(IBossEnemyProfileInfo* info) {
    // Also covers null given while no boss is set, so the hiding branch below can rely on a
    // current info.
    if (info == _enemyProfileInfo)
        return;
    // A fade-out still running would hide the panel at its end, even after a new boss has taken
    // it.
    _fade.Kill();
    if (info) {
        if (_enemyProfileInfo)
            _enemyProfileInfo->UnregisterReceiveDamageAction(healthAction());
        // Set before SetActive, which may wake the panel for the first time: Awake would otherwise
        // see no boss and hide it again.
        _enemyProfileInfo = info;
        // A panel caught halfway through fading out keeps its alpha and fades in from there.
        if (!sceneObject().activeSelf())
            canvasGroup().SetAlpha(0.0f);
        sceneObject().SetActive(true);
        _fade = Engine::Tween::Fade(canvasGroup(), 1.0f, _fadeTime);
        info->RegisterReceiveDamageAction(healthAction());
        if (auto* name = _name.Get())
            name->SetTerm(info->GetLocalizedName());
        if (auto* aim = _bombAim.Get()) {
            // Going straight from one boss to another skips the hiding branch, so without this a
            // click would throw twice.
            aim->onClick().RemoveAllListeners();
            aim->onClick().AddListener(useBombAction());
        }
    } else {
        _fade = Engine::Tween::Fade(canvasGroup(), 0.0f, _fadeTime)
                    .OnComplete([self = Engine::ObjectRef<BossEnemyBattleInfoView>(this)] {
                        BossEnemyBattleInfoView* view = self.Get();
                        if (!view)
                            return;
                        // Switched off only once the fade is over, so the name stays readable
                        // while the panel goes.
                        view->sceneObject().SetActive(false);
                        if (auto* name = view->_name.Get())
                            name->SetTerm("");
                    });
        _enemyProfileInfo->UnregisterReceiveDamageAction(healthAction());
        _enemyProfileInfo = nullptr;
        if (auto* aim = _bombAim.Get())
            aim->onClick().RemoveListener(useBombAction());
    }
    // A new boss starts with a full bar until its first damage report.
    if (_enemyProfileInfo)
        if (auto* slider = _healthSlider.Get())
            slider->SetValue(1.0f);
}

void BossEnemyBattleInfoView::UpdateHealthBar(float progress) {
    if (_enemyProfileInfo)
        if (auto* slider = _healthSlider.Get())
            slider->SetValue(progress);
}

void BossEnemyBattleInfoView::EnableBombAiming(bool enable, UseBombAction useAction) {
    _bombAmming = enable;
    _useBombAction = std::move(useAction);
}

void BossEnemyBattleInfoView::OnUseBomb() {
    if (!_enemyProfileInfo || !_useBombAction)
        return;
    if (const Engine::Transform* target = _enemyProfileInfo->GetBombTransform())
        _useBombAction(target->position());
}

bool BossEnemyBattleInfoView::IsBombTargetValid() const {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    const Engine::Transform* target = _enemyProfileInfo ? _enemyProfileInfo->GetBombTransform() : nullptr;
    // A target counts only while its object is on the Enemies layer.
    return target && target->sceneObject().layer() == PhysicsUtils::GetLayer(GameLayer::Enemies);
}

void BossEnemyBattleInfoView::LateUpdate() {
    if (!_enemyProfileInfo)
        return;
    if (auto* slider = _healthSlider.Get())
        slider->sceneObject().SetActive(_enemyProfileInfo->ShowHealthBar());
    auto* aim = _bombAim.Get();
    if (!aim)
        return;
    if (!_bombAmming) {
        aim->sceneObject().SetActive(false);
    } else if (const Engine::Transform* target = _enemyProfileInfo->GetBombTransform()) {
        // Moved before it is shown, so the marker does not appear at its old place.
        ScreenPlacement::Place(aim->transform(), _camera.Get(), target->position());
        aim->sceneObject().SetActive(true);
    }
}

} // namespace UI
