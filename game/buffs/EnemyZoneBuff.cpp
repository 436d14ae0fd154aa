/*
 * Runs a use of a zone ability: Apply switches the zone object on, triggers the start animation
 * and begins the wait, and the end hooks trigger the end animation, clear the zone and switch it
 * off. The subclass supplies the length through ActiveTime().
 */
#include "game/buffs/EnemyZoneBuff.h"

#include "game/buffs/BuffEffectLoader.h"
#include "game/player/Player.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

bool EnemyZoneBuff::FindAnchor(const Engine::SceneObject& target) {
    if (!target.GetComponent<Player::Player>())
        return false;
    _abilityTransform = BuffEffectLoader::AbilityAnchor(target);
    return true;
}

Engine::SceneObject* EnemyZoneBuff::PlaceEffect(const std::string& assetBundleName, const std::string& effectName) {
    Engine::SceneObject* effect = BuffEffectLoader::Instantiate(assetBundleName, effectName, _abilityTransform.Get());
    if (!effect)
        return nullptr;
    // Switched off at once, so the zone gathers no enemies before the first Apply.
    effect->SetActive(false);
    _animator = effect->GetComponent<Engine::Animator>();
    return effect;
}

void EnemyZoneBuff::SwitchZone(bool active) {
    // An empty reference passes through the cast as null, and nothing is switched.
    if (auto* zone = dynamic_cast<Engine::Component*>(_abilityHelper.Get()))
        zone->sceneObject().SetActive(active);
}

void EnemyZoneBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    SwitchZone(true);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    StartSingleWaitPeriod(ActiveTime());
    ActivateCommon(activatorHelper);
}

void EnemyZoneBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

void EnemyZoneBuff::OnPeriodCutShort() {
    // Cleared while the zone is still active, before its deactivation reports the contacts as
    // leaving.
    if (IEnemyZone* zone = _abilityHelper.Get())
        zone->ClearEnemies();
    SwitchZone(false);
}

} // namespace Game::Buffs
