// The hero's combat: attacks, weapon set-ups, stamina and the super attack.
#include "game/player/Player.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Game::Player {

namespace {

// Auto attack looks for a target at most this often (seconds of game time).
constexpr double AutoAttackPeriod = 0.02;

} // namespace

// While auto attack is on, a manual request is dropped, because UpdateAutoAttack raises the same
// flag.
void Player::Attack() {
    if (!_isAutoAttack)
        TryAttack = true;
}

void Player::SwitchAutoAttack() {
    _isAutoAttack = !_isAutoAttack;
    // The statistic is only ever raised here; switching auto attack off again leaves it true, so
    // it tells whether the mode was used at all.
    if (_isAutoAttack && _playerStatistics)
        _playerStatistics->UseAutoAttack = true;
    if (_refreshAutoAttackEvent)
        _refreshAutoAttackEvent(_isAutoAttack);
    if (_gameController)
        _gameController->SetAutoAttack(_isAutoAttack);
}

void Player::UpdateAutoAttack() {
    const double now = Engine::Time::time();
    if (_attackTime > now)
        return;
    // The next time is counted from now rather than from the old deadline, so a long frame causes
    // no burst of catch-up checks. A check at 5.00 allows the next at 5.02. It moves on even when
    // a super attack ends the call below.
    _attackTime = now + AutoAttackPeriod;
    if (IsSuperAttack)
        return;
    IPlayerBody* body = _physicsController.Get();
    if (body && body->CheckAutoAttack() == AttackType::Attack) {
        TryAttack = true;
        PushSuperAttackInfo();
    }
}

// Picks the first entry whose type matches and falls back to the first entry of the list when none
// does. With no weapon, settings or entries, the weapon keeps the damage it had.
void Player::SetHitInfo(HitType hitType) {
    Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    if (!weapon || !_playerSettingsModel || _playerSettingsModel->HitInfos.empty())
        return;
    const auto& hits = _playerSettingsModel->HitInfos;
    const auto found =
        std::find_if(hits.begin(), hits.end(), [hitType](const HitInfo& h) { return h.HitType() == hitType; });
    weapon->SetDamageInfo((found != hits.end() ? *found : hits.front()).DamageInfo());
}

std::shared_ptr<Units::ChangeHPInfo> Player::GetHitInfo() const {
    return HitRecord(HitType::Attack);
}

void Player::SetupCommonAttackWeapon() {
    SetHitInfo(HitType::Attack);
    Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    if (!weapon)
        return;
    // Only the common attack hooks its hits to UpdateStaminaPointsByHit; the run and super set-ups
    // pass an empty delegate, so their hits give no stamina back.
    weapon->SetActionHit(Runtime::Delegate<void()>::Bind(this, &Player::UpdateStaminaPointsByHit));
    IPlayerBody* body = _physicsController.Get();
    // The weapon reads the sensor's own list at every blow; the hero's sensors live as long as its weapon.
    weapon->SetTargets(body ? std::shared_ptr<const ColliderList>(std::shared_ptr<void>(), &body->GetTargets())
                            : nullptr);
}

void Player::SetupRunAttackWeapon() {
    SetHitInfo(HitType::Attack);
    Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    if (!weapon)
        return;
    // Clears the stamina callback that an earlier SetupCommonAttackWeapon may have left on the
    // shared weapon.
    weapon->SetActionHit({});
    IPlayerBody* body = _physicsController.Get();
    weapon->SetTargets(body ? std::shared_ptr<const ColliderList>(std::shared_ptr<void>(), &body->GetRunTargets())
                            : nullptr);
}

// Changes the damage and the hit callback but makes no SetTargets call, unlike the two set-ups
// above.
void Player::SetupSuperAttackWeapon() {
    SetHitInfo(HitType::SuperAttack);
    if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get())
        weapon->SetActionHit({});
}

void Player::EnableWeapon(bool enable) {
    if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get())
        weapon->SetEnable(enable);
}

bool Player::IsFinishKill() const {
    const Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    return weapon && weapon->IsFinishKill();
}

std::int32_t Player::GetIndexSuperAttack() const {
    return _playerSettingsModel ? _playerSettingsModel->IndexSuperAttack : 3;
}

Runtime::Delegate<void()> Player::GetWeaponEnableAction() {
    return Runtime::Delegate<void()>::Bind(this, &Player::EnableWeaponByEvent);
}

Runtime::Delegate<void()> Player::GetWeaponDisableAction() {
    return Runtime::Delegate<void()>::Bind(this, &Player::DisableWeaponByEvent);
}

void Player::EnableWeaponByEvent() {
    Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    // The flag gates switching on only. DisableWeaponByEvent does not look at it, so a weapon that
    // is already on can still be switched off after the flag drops.
    if (_canEnableWeapon && weapon) {
        weapon->SetEnable(true);
        if (IsSuperAttack)
            PlaySound(PlayerSoundType::SuperAttack_Start);
    }
}

void Player::DisableWeaponByEvent() {
    Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get();
    if (!weapon)
        return;
    weapon->SetEnable(false);
    if (IsSuperAttack) {
        PlaySound(PlayerSoundType::SuperAttack_Finish);
        PlaySound(PlayerSoundType::SuperAttack_Phrase);
    }
}

bool Player::IsReadyToAttack(const Engine::SceneObject& enemy) {
    IPlayerBody* body = _physicsController.Get();
    if (!body)
        return false;
    const ColliderList& targets = body->GetTargets();
    // The match is by the address of the collider's own scene object, so a collider on a child
    // object of the enemy does not count. Entries whose collider is gone are skipped.
    return std::any_of(targets.begin(), targets.end(), [&enemy](const auto& entry) {
        const Engine::Physics2D::Collider2D* collider = entry.Get();
        return collider && &collider->sceneObject() == &enemy;
    });
}

// Works by comparing this call's contacts with those kept from the previous call. A unit that
// touches the hero for calls 1 to 3, leaves for call 4 and returns in call 5 is hit in calls 1 and
// 5 only.
void Player::ApplyRunAttackDamage() {
    IPlayerBody* body = _physicsController.Get();
    if (!body)
        return;
    // Each unit in contact takes one blow when the contact starts, not one a frame while it lasts.
    std::vector<Engine::ObjectRef<Units::HealthController>> touching;
    // Taken as a copy, so the loop does not depend on the sensor's list staying unchanged while
    // the blows below are dealt.
    const ColliderList inside = body->GetRunTargets();
    for (const auto& entry : inside) {
        Engine::Physics2D::Collider2D* collider = entry.Get();
        Units::HealthController* health =
            collider ? collider->GetComponentInParent<Units::HealthController>() : nullptr;
        if (!health)
            continue;
        const Engine::ObjectRef<Units::HealthController> ref(health);
        // One unit may have several colliders under the same HealthController; only the first of
        // them counts.
        if (std::find(touching.begin(), touching.end(), ref) != touching.end())
            continue;
        touching.push_back(ref);
        if (std::find(_runAttackContacts.begin(), _runAttackContacts.end(), ref) != _runAttackContacts.end())
            continue;
        const std::shared_ptr<Units::ChangeHPInfo> hit = GetHitInfo();
        if (!hit)
            continue;
        // Each receiver gets its own copy, changed by the weapon's attack functions like a blow of the weapon.
        Units::ChangeHPInfo blow(*hit);
        blow.SideType = IsFliped ? Units::FlyDamageSideType::Right : Units::FlyDamageSideType::Left;
        if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get())
            weapon->ApplyChangeAttackFunctions(blow);
        health->ReciveChangerHP(blow, nullptr);
    }
    // Replacing the whole list, rather than adding to it, is what forgets units that have left and
    // lets them be hit on the next contact.
    _runAttackContacts = std::move(touching);
}

// Spends as well as checks, so call it once per action. With 30 of 100 points, a cost of 20 leaves
// 10 and raises 0.1 with false; a cost of 40 leaves 30, raises 0.3 with true and plays the refusal
// sound. When stamina use is off, it refuses without an event or a sound.
bool Player::CheckStamina(float cost) {
    if (!CanUseStaminaPoints)
        return false;
    if (cost <= _currentStaminaPoints) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        _currentStaminaPoints = std::clamp(_currentStaminaPoints - cost, 0.0f, std::max(_totalStaminaPoints, 0.0f));
        _staminaPointsUpdate.Raise(StaminaFraction(), false);
        return true;
    }
    _staminaPointsUpdate.Raise(StaminaFraction(), true);
    PlaySound(PlayerSoundType::NotEnergy);
    return false;
}

void Player::UpdateStaminaPointsByHit() {
    // A full bar raises no event. Below that the gain is capped: 95 of 100 plus 10 gives 100.
    if (_currentStaminaPoints >= _totalStaminaPoints)
        return;
    _currentStaminaPoints =
        std::clamp(_currentStaminaPoints + _hitIncreaseStaminaPoints, 0.0f, std::max(_totalStaminaPoints, 0.0f));
    _staminaPointsUpdate.Raise(StaminaFraction(), false);
}

float Player::StaminaFraction() const {
    // A hero without stamina points shows an empty bar rather than dividing by zero.
    return _totalStaminaPoints > 0.0f ? _currentStaminaPoints / _totalStaminaPoints : 0.0f;
}

// Only records the request; the charge is taken by SpendSuperAttack, which checks the count again
// because it may have changed in between.
void Player::SuperAttack() {
    if (_superAttackInfo.Count <= 0)
        return;
    TrySuperAttack = true;
}

bool Player::SpendSuperAttack() {
    if (_superAttackInfo.Count <= 0)
        return false;
    --_superAttackInfo.Count;
    // Listeners get the reduced count before the heal below changes the hero's health.
    PushSuperAttackInfo();
    if (_playerStatistics)
        ++_playerStatistics->UseSuperAttackCount;
    ChangeHealthByPercent(_useSuperAttackHeal, Units::ReasonChangeHP::UseSuperAttack);
    return true;
}

// The amount is added as given, so a negative one takes charges away. A count of zero or less
// means no charge to the methods above.
void Player::ChangeSuperAttackCount(std::int32_t count) {
    _superAttackInfo.Count += count;
    PushSuperAttackInfo();
}

void Player::SetReadySuperAttack(bool ready) {
    _superAttackInfo.ReadyAttack = ready;
    PushSuperAttackInfo();
}

void Player::SetRefreshSuperAttackInfoAction(Runtime::Delegate<void(const SuperAttackInfo&)> event) {
    _refreshSuperAttackInfoEvent = std::move(event);
    // Sends the current state at once, so a new listener need not wait for the next change.
    PushSuperAttackInfo();
}

void Player::PushSuperAttackInfo() {
    if (_refreshSuperAttackInfoEvent)
        _refreshSuperAttackInfoEvent(_superAttackInfo);
}

void Player::StartStun() {
    IsStun = true;
    // One routine for the latest stun: an earlier stun's wait must not end a later one early.
    if (_stun.isRunning())
        StopCoroutine(_stun);
    // Each new stun restarts the full wait: with a StunTime of 2 seconds, stuns at 0 and 1 end
    // together at 3.
    _stun = StartCoroutine(StunRoutine());
}

Engine::Routine Player::StunRoutine() {
    co_await Engine::WaitForSeconds{StunTime};
    IsStun = false;
}

// Blocking takes effect at once, while unblocking only starts a wait, so the hero stays protected
// for _godModeAfterSuperAttack seconds after the call with false.
void Player::SetDamageBlock(bool block) {
    if (block) {
        if (Units::HealthController* health = _healthController.Get())
            health->SetDamageBlock(true);
        return;
    }
    StartCoroutine(LiftDamageBlockRoutine());
}

Engine::Routine Player::LiftDamageBlockRoutine() {
    co_await Engine::WaitForSeconds{_godModeAfterSuperAttack};
    // The component is looked up after the wait, not before it, since it may have gone in the
    // meantime.
    if (Units::HealthController* health = _healthController.Get())
        health->SetDamageBlock(false);
}

void Player::ResetReceiveDamage() {
    if (Units::HealthController* health = _healthController.Get())
        health->ResetReceiveDamage();
}

} // namespace Game::Player
