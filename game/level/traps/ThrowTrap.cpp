/*
 * Switches a thrower between its active and inactive state as solid colliders enter and leave its
 * area, and fires a projectile when an event asks for one. The constructor registers PlayAnimation
 * and SpawnProjectile under text names, so events reach them by exactly those names. SetActive is
 * the one place that changes the state, and Start calls it so that the schedule and the idle loop
 * begin out of action.
 */
#include "game/level/traps/ThrowTrap.h"

#include "core/adapters/SoundManager.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Renderer.h"

namespace Game::Traps {
ThrowTrap::ThrowTrap() {
    RegisterAnimationEvent("PlayAnimation", &ThrowTrap::PlayAnimation);
    RegisterAnimationEvent("SpawnProjectile", &ThrowTrap::SpawnProjectile);
}

void ThrowTrap::Awake() {
    AddCullingMarker();
    if (!_gameController)
        _gameController = Engine::Object::FindObjectOfType<Projectiles::IProjectileSpawner>();
}

void ThrowTrap::Start() {
    SetActive(false);
}

void ThrowTrap::SetInfo(TrapInfo trapInfo) {
    auto* projectile = _projectile.Get();
    if (!projectile || !projectile->GetDamageInfo())
        return;
    projectile->GetDamageInfo()->ChangeHP = trapInfo.Damage;
    projectile->GetDamageInfo()->UseRandom = false;
}

void ThrowTrap::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!other.isTrigger())
        SetActive(true);
}

void ThrowTrap::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!other.isTrigger())
        SetActive(false);
}

void ThrowTrap::SetActive(bool active) {
    // The flag is set before the skeleton check, so active() follows the triggers even when there
    // is no skeleton state to animate. In that case the schedule is left as it was.
    _active = active;
    auto* skeleton = _skeletonAnimation.Get();
    if (!skeleton || !skeleton->state())
        return;
    if (auto* schedule = _eventSchedule.Get())
        schedule->SetEnabled(active);
    PlayOnTrack(skeleton, active ? _activeIdleAnimName : _deactiveIdleAnimName, true);
}

void ThrowTrap::PlayAnimation(const std::string& name) {
    PlayOnTrack(_skeletonAnimation.Get(), name, true);
}

void ThrowTrap::SpawnProjectile() {
    auto* spawner = _gameController.Get();
    auto* proto = _projectile.Get();
    if (!spawner || !proto)
        return;
    Projectiles::Projectile* projectile = spawner->SpawnProjectile(*proto);
    // Without a projectile the method stops here, so no shot is heard that was not fired.
    if (!projectile)
        return;
    if (auto* sound = Sound::SoundManager::Instance())
        sound->PlaySound(transform().position(), _shotSoundModel.get());
    // Draws the shot relative to the trap: with the trap at order 10 and an increment of 5, the
    // projectile gets 15.
    if (auto* skeleton = _skeletonAnimation.Get())
        if (auto* renderer = skeleton->GetComponent<Engine::Render::Renderer>())
            projectile->SetSortingOrder(renderer->sortingOrder() + _projectileOrderIncrement);
    // Without a spawn point the shot starts from the trap's own transform.
    projectile->Fire(_spawnPoint ? *_spawnPoint.Get() : transform());
}

} // namespace Game::Traps
