/*
 * Joins an enemy's behaviour tree, animator, health and weapons into one per-frame loop. Init must
 * succeed before the loop does anything; it binds the variables through which the tree and this
 * class exchange state, then registers the enemy with the HUD and its damage events. While the
 * enemy lives, Update passes on the animation state read from the tree, opens attack windows,
 * reports movement and facing, and turns anger into ready flags. Hits arrive through
 * DecreaseAngerPoint. Once health reports death, Die runs a single time and later frames dissolve
 * the body until the object is switched off.
 */
#include "game/units/enemies/EnemyController.h"

#include "game/player/PhysicsController.h"
#include "game/shared/CameraCulledObject.h"
#include "game/units/enemies/StateSync.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::Units::Enemies {

namespace {

// States in which the body must not be moved by physics; an id outside the enum falls to the
// default and counts as moving.
bool IsStandingState(std::int32_t stateId) {
    switch (static_cast<AnimationState>(stateId)) {
    case AnimationState::Idle:
    case AnimationState::Attack:
    case AnimationState::AgressiveIdle:
    case AnimationState::Hitted:
    case AnimationState::SuperAttack:
    case AnimationState::Death:
        return true;
    default:
        return false;
    }
}

Game::Player::PhysicsController* PhysicsOf(const Engine::Transform* target) {
    return target ? target->sceneObject().GetComponent<Game::Player::PhysicsController>() : nullptr;
}

} // namespace

EnemyController::EnemyController() = default;

EnemyController::~EnemyController() = default;

void EnemyController::Awake() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Engine::Physics2D::Rigidbody2D>();
    if (!_collider)
        _collider = GetComponent<Engine::Physics2D::Collider2D>();
}

void EnemyController::Init(IEnemyGameController* gameController, Engine::Animator* animator,
                           Engine::Render::Renderer* renderer, Engine::Skeleton::SkeletonAnimation* skeleton,
                           EnemySettings* enemySettings, std::int32_t projectileOrderIncrement,
                           bool hasPlayerHelperCharge) {
    // Initialization adds effects and a range weapon, so running it twice would double them.
    if (_initialized) {
        Runtime::Log::Error("EnemyController '" + name() + "': initialised twice; the second Init is ignored");
        return;
    }
    // Later code dereferences both without a check, so Init stops here if one is missing.
    // _initialized then stays false, and Update and SetEnabledState return at once.
    if (!enemySettings || !_hpController) {
        Runtime::Log::Error(
            "EnemyController '" + name() + "': " +
            (enemySettings ? "the enemy template sets no _hpController" : "the skeleton carries no EnemySettings") +
            "; the enemy stays inactive");
        return;
    }
    _gameController = gameController;
    _animator = animator;
    _renderer = renderer;
    _skeleton = skeleton;
    _enemySettings = enemySettings;
    _hasPlayerHelperCharge = hasPlayerHelperCharge;
    if (_gameController)
        if (IEnemyGameController::MissAttackAction missAction = _gameController->GetMissAttackAction())
            _missAttackEvent.Subscribe(missAction);
    Initialization(projectileOrderIncrement);
    _initialized = true;
    // OnEnable may have run before Init and been turned away by _initialized, so the registration
    // is made up here. On an inactive object it waits for the next OnEnable.
    if (isActiveAndEnabled())
        SetEnabledState(true);
}

void EnemyController::Initialization(std::int32_t projectileOrderIncrement) {
    EnemySettings& settings = *_enemySettings;
    // 1. The skeleton's super-attack controller, if any.
    _supperAttackController = sceneObject().GetComponentInChildren<SuperAttack::IBaseSuperAttackController>(true);

    // 2. Animator parameters.
    ReadAnimatorParameters();
    // The ids used here were filled in by the call above, so the order matters.
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetFloat(AttackSpeedParametrId, settings.MulAttackSpeed);
        animator->SetFloat(RangeAttackSpeedParametrId, settings.MulRangeAttackSpeed);
        animator->SetFloat(SuperAttackSpeedParametrId, settings.MulSuperAttackSpeed);
    }

    if (settings.TotalAngerPoint <= 0.0f)
        Runtime::Log::Warning("EnemyController '" + name() + "': TotalAngerPoint is " +
                              std::to_string(settings.TotalAngerPoint) +
                              ", not above 0; the enemy takes 1 (check the enemy's table row)");

    // 3. Tree variables and their first values.
    BindVariables();

    // 4. Health.
    _hpController->SetProfileTransform(settings.DamageFlyTransform.Get());
    _hpController->SetHealthPoints(settings.HealthPoints);

    // 5. Both material overrides off.
    SetDamageMaterial(false);
    if (auto* disolve = settings.DisolveCustomMaterial.Get())
        disolve->SetEnabled(false);

    // 6. The marker the culling configuration names for enemies.
    sceneObject().GetOrAddComponent<GameCamera::CameraCulledObject>();

    // 7. Dissolve effects, stopped until the death.
    if (const Engine::Template* effect = settings.DisolveEffect.Get()) {
        for (const auto& point : settings.DisolvePoints) {
            Engine::Transform* parent = point.Get();
            if (!parent)
                continue;
            Engine::SceneObject* instance = Engine::Object::Instantiate(effect, parent);
            if (!instance)
                continue;
            for (auto* particles : instance->GetComponentsInChildren<Engine::Render::ParticleSystem>(true)) {
                particles->Stop();
                _disolveEffects.emplace_back(particles);
            }
        }
    }

    // 8. A shooter's range weapon on its bone.
    Projectiles::Projectile* projectile = settings.Projectile.Get();
    Engine::Transform* bone = settings.ProjectileSpawnBone.Get();
    // Both are needed: _rangeWeapon stays empty otherwise, and UpdateWeaponEnable can then spawn
    // nothing.
    if (projectile && bone) {
        auto* weapon = bone->sceneObject().AddComponent<Weapons::RangeWeaponDamager>();
        const Engine::Render::Renderer* renderer = _renderer.Get();
        // The projectile's order counts from the enemy's own sorting order: an increment of 2 on a
        // renderer at 5 gives 7.
        weapon->Initialize(_gameController, projectile, &transform(), settings.ShotProjectileAlwaysInChest,
                           projectileOrderIncrement + (renderer ? renderer->sortingOrder() : 0));
        _rangeWeapon = weapon;
    }
}

void EnemyController::ReadAnimatorParameters() {
    ReadParameterIds(_animator.Get(), {{Parameters::StateId, &StateIdParametrId},
                                       {Parameters::LastStateId, &LastStateIdParametrId},
                                       {Parameters::HasNewState, &HasNewStateParametrId},
                                       {Parameters::AttackSpeed, &AttackSpeedParametrId},
                                       {Parameters::RangeAttackSpeed, &RangeAttackSpeedParametrId},
                                       {Parameters::SuperAttackSpeed, &SuperAttackSpeedParametrId}});
}

void EnemyController::BindVariables() {
    const EnemySettings& settings = *_enemySettings;
    TreeVariables& v = _variables;
    InitVariable(Variables::StateId, v.stateId);
    InitVariable(Variables::CanMove, v.canMove);
    InitVariable(Variables::Flip, v.flip);
    // The starting side is random; UpdateFlip shows it on the skeleton in the first live frame.
    SetBehaviorValue(v.flip, Runtime::Random::Shared().Range(0, 2) == 1);
    InitVariable(Variables::AgressiveValue, v.angerValue);
    InitVariable(Variables::ResetAgressiveValue, v.resetAgressiveValue);
    // Starts true, so the first sight of a target passes through the calm-down step of
    // UpdateAngerPoint, which zeroes the anger and raises the attack view once.
    SetBehaviorValue(v.resetAgressiveValue, true);
    InitVariable(Variables::AngerLevelSkip, v.angerLevelSkip);
    SetBehaviorValue(v.angerLevelSkip, settings.AngerLevelSkip);
    InitVariable(Variables::SeeTarget, v.seeTarget);
    InitVariable(Variables::DeltaHeightAnger, v.deltaHeightAnger);
    SetBehaviorValue(v.deltaHeightAnger, settings.HeightAnger);
    InitVariable(Variables::DeltaHeightDamage, v.deltaHeightDamage);
    SetBehaviorValue(v.deltaHeightDamage, settings.HeightDamage);
    InitVariable(Variables::DistanceToTargetToMove, v.distanceToTargetToMove);
    SetBehaviorValue(v.distanceToTargetToMove, settings.DistanceToTargetMax);
    InitVariable(Variables::DistanceToTargetToAttack, v.distanceToTargetToAttack);
    SetBehaviorValue(v.distanceToTargetToAttack, settings.DistanceToTargetMin);
    InitVariable(Variables::Target, v.target);
    InitVariable(Variables::ReadyAttack, v.readyAttack);
    InitVariable(Variables::ReadySuperAttack, v.readySuperAttack);
    InitVariable(Variables::HasDamage, v.hasDamage);
    InitVariable(Variables::SeeRadius, v.seeRadius);
    SetBehaviorValue(v.seeRadius, settings.RangeOfSight);
    InitVariable(Variables::HealthPoints, v.hp);
    SetBehaviorValue(v.hp, settings.HealthPoints);
    InitVariable(Variables::AttackTime, v.attackTime);
    SetBehaviorValue(v.attackTime, settings.AttackTime);
    InitVariable(Variables::WalkSpeed, v.walkSpeed);
    SetBehaviorValue(v.walkSpeed, settings.WalkSpeed);
    InitVariable(Variables::RunSpeed, v.runSpeed);
    SetBehaviorValue(v.runSpeed, settings.RunSpeed);
    InitVariable(Variables::PatrolDelayMin, v.patrolDelayMin);
    SetBehaviorValue(v.patrolDelayMin, settings.PatrolDelayMin);
    InitVariable(Variables::PatrolDelayMax, v.patrolDelayMax);
    SetBehaviorValue(v.patrolDelayMax, settings.PatrolDelayMax);
    InitVariable(Variables::TargetType, v.targetType);
}

void EnemyController::OnEnable() {
    SetEnabledState(true);
}

void EnemyController::OnDisable() {
    SetEnabledState(false);
}

void EnemyController::OnDestroy() {
    // The first listener is bound to this object and must not be called after it is gone.
    _damageSubscription.Reset();
    _damageNumbersSubscription.Reset();
}

void EnemyController::SetEnabledState(bool enabled) {
    // Registering twice would add the HUD profile and the damage listeners again, so a call that
    // changes nothing returns. A dead enemy is refused too: Die withdraws by itself, and the
    // switch-off at the end of the dissolve must not repeat it.
    if (!_initialized || _death.dead || IsDead() || enabled == _registered)
        return;
    Engine::Behaviour::BehaviorTree* tree = _behaviorTree.Get();
    if (!enabled) {
        if (tree)
            tree->SetEnabled(false);
        // With the tree off nothing steers the body, so it is held still.
        SetKinematic(true);
        Withdraw();
        return;
    }
    _registered = true;
    if (tree)
        tree->SetEnabled(true);
    UI::IEnemyHUD* hud = _gameController ? _gameController->GetEnemyHUD() : nullptr;
    if (hud) {
        hud->AddEnemyProfileShowing(this);
        // Kept so that Withdraw removes the profile from the HUD it was added to, even if the game
        // controller returns another by then.
        _profileHUD = hud;
    }
    _damageSubscription = _hpController->RegisterReceiveDamageActionScoped(
        HealthController::ReceiveDamageAction::Bind(this, &EnemyController::DecreaseAngerPoint));
    // Damage numbers need both a HUD and its manager; without them the enemy still loses anger and
    // flashes when hit.
    if (UI::Effects::IDamageFlyManager* numbers = hud ? hud->GetDamageFlyManager() : nullptr)
        _damageNumbersSubscription = _hpController->RegisterReceiveDamageActionScoped(
            HealthController::ReceiveDamageAction::Bind(numbers, &UI::Effects::IDamageFlyManager::ApplyChangeHP));
}

void EnemyController::Withdraw() {
    _registered = false;
    // Emptied as it is read, so a second call removes nothing.
    if (UI::IEnemyHUD* hud = std::exchange(_profileHUD, nullptr).Get())
        hud->RemoveEnemyProfileShowing(this);
    _damageSubscription.Reset();
    _damageNumbersSubscription.Reset();
}

void EnemyController::Update() {
    if (!_initialized)
        return;
    // Death is polled: Die runs in the first Update that finds health reporting it, and the
    // dissolve begins one frame later.
    if (!IsDead())
        UpdateAlive();
    else if (!_death.dead)
        Die();
    else
        UpdateDisolve();
}

void EnemyController::UpdateAlive() {
    // 1. A new animation state: to the animator, and a standing state holds the body still.
    const std::int32_t stateId = GetBehaviorValue(_variables.stateId, _lastStateId);
    if (stateId != _lastStateId) {
        SetAnimationState(stateId);
        SetKinematic(IsStandingState(stateId));
    }
    // Runs after the state step, because it reads _lastStateId: entering Attack opens the attack
    // window in the same frame.
    UpdateWeaponEnable();
    UpdateCanMove();
    UpdateFlip();
    UpdateAngerPoint();
    UpdateHitFlash();
    UpdateSounds();
}

void EnemyController::SetAnimationState(std::int32_t stateId) {
    // Sends the new and the previous id together, so _lastStateId is updated only after the call.
    SendAnimationState(_animator.Get(), StateIdParametrId, LastStateIdParametrId, HasNewStateParametrId, stateId,
                       _lastStateId);
    _lastStateId = stateId;
}

void EnemyController::SetKinematic(bool kinematic) {
    Enemies::SetKinematic(_rigidbody.Get(), kinematic);
}

void EnemyController::UpdateWeaponEnable() {
    const EnemySettings* settings = _enemySettings.Get();
    if (!settings)
        return;
    Weapons::WeaponDamager* weapon = settings->WeaponDamager.Get();
    if (_lastStateId != static_cast<std::int32_t>(AnimationState::Attack)) {
        // One attack per entry into the Attack state.
        if (_attack != AttackState::Wait) {
            // Also covers an attack cut short by another state: the melee weapon must not stay on
            // after the Attack state is left.
            _attack = AttackState::Wait;
            SetMeleeWeapon(false);
        }
        return;
    }
    const double now = Engine::Time::time();
    // Entry into Attack: the window's start and the aim point are fixed now, so the position
    // handed to the range weapon is where the target was when the attack began.
    if (_attack == AttackState::Wait) {
        _attack = AttackState::Doing;
        RegisterAttack(settings->EnemyCommonAttackType);
        _attackWindow.timeAttack = now;
        if (const Game::Player::PhysicsController* physics = PhysicsOf(TargetTransform()))
            _attackWindow.targetPos = physics->GetAimingPosition();
    }
    if (_attack != AttackState::Doing)
        return;
    // Both limits count from the entry into Attack. With an entry at 10.0 s, a begin of 0.2 and an
    // end of 0.5, the melee weapon turns on after 10.2 s and off after 10.5 s.
    const double begin = _attackWindow.timeAttack + settings->BeginTimeWeaponEnable;
    const double end = _attackWindow.timeAttack + settings->EndTimeWeaponEnable;
    if (settings->Projectile) {
        // A refused spawn is tried again on the next frame, and the attack cannot finish before
        // one succeeds.
        if (!_attackWindow.projectileSpawned) {
            Weapons::RangeWeaponDamager* range = _rangeWeapon.Get();
            if (now > begin && range &&
                range->SpawnProjectile(_variables.target.get(), _attackWindow.targetPos, _variables.flip.get(), this))
                _attackWindow.projectileSpawned = true;
            if (!_attackWindow.projectileSpawned)
                return;
        }
        if (now > end) {
            // Finish holds until the state leaves Attack, which is what allows a new attack.
            _attack = AttackState::Finish;
            _attackWindow.projectileSpawned = false;
        }
        return;
    }
    if (!weapon)
        return;
    // On and off take separate frames: even if one long frame passes both limits, the weapon is on
    // until the next Update.
    if (!weapon->IsEnabled()) {
        if (now > begin)
            weapon->SetEnable(true);
        return;
    }
    if (now > end) {
        // Judged before the weapon goes off: no contact is a miss, contact that was blocked is a
        // block, and an unblocked hit reports nothing.
        if (!weapon->IsDamaged())
            ReportMiss(false);
        else if (weapon->IsBlocked())
            ReportMiss(true);
        weapon->SetEnable(false);
        _attack = AttackState::Finish;
    }
}

void EnemyController::ReportMiss(bool blocked) {
    // A set flip means facing right here: the right-hand point is used and the text flies up and
    // to the right.
    const bool flip = GetBehaviorValue(_variables.flip, false);
    const Engine::Transform* point = (flip ? _missTransformRight : _missTransformLeft).Get();
    const Engine::Vector3 position = point ? point->position() : transform().position();
    const Engine::Vector3 direction{flip ? 1.0f : -1.0f, 1.0f, 0.0f};
    const BaseEnemySetting* base = _baseEnemySetting.Get();
    const std::string text = base ? (blocked ? base->BlockText : base->MissText) : (blocked ? "block" : "miss");
    _missAttackEvent.Raise(position, direction, text, ReasonChangeHP::Enemy);
    if (base)
        PlaySound(blocked ? base->PlayerBlockSound.get() : base->MissSound.get());
}

void EnemyController::UpdateCanMove() {
    // A missing sensor counts as blocked, so an enemy without one gets no leave to move that way.
    const auto allows = [](const Engine::ObjectRef<Checkers::MoveChecker>& checker) {
        const Checkers::MoveChecker* sensor = checker.Get();
        return sensor && sensor->CheckMove();
    };
    // The tree gets one number: 1 is left, 2 is right, 3 is both and 0 neither. A side opens only
    // if its upper and lower sensors agree.
    const int left = allows(_leftUpMoveChecker) && allows(_leftDownMoveChecker) ? 1 : 0;
    const int right = allows(_rightUpMoveChecker) && allows(_rightDownMoveChecker) ? 2 : 0;
    SetBehaviorValue(_variables.canMove, left + right);
}

void EnemyController::UpdateFlip() {
    const bool flip = GetBehaviorValue(_variables.flip, false);
    if (Engine::Skeleton::SkeletonAnimation* skeleton = _skeleton.Get()) {
        Engine::Transform& view = skeleton->transform();
        Engine::Vector3 scale = view.localScale();
        scale.x = flip ? -1.0f : 1.0f;
        view.SetLocalScale(scale);
    }
    const Engine::Transform* target = TargetTransform();
    if (!target) {
        // With no target the flag is true, which makes IsFliped return flip itself.
        _useBackPoint = true;
        return;
    }
    const float targetX = target->position().x;
    const float ownX = transform().position().x;
    // True when the target is on the side the enemy faces. With the target at x 3 and the enemy at
    // x 5, an unflipped enemy gives true and a flipped one false. IsFliped combines this with
    // flip.
    _useBackPoint = (targetX < ownX && !flip) || (targetX >= ownX && flip);
}

bool EnemyController::CanUseSuperAttack() const {
    const EnemySettings* settings = _enemySettings.Get();
    // Without a ticket helper the enemy attacks without super attacks.
    return _attackTicketHelper && settings && _attackTicketHelper->CanUseSuperAttack(settings->EnemySuperAttackType);
}

void EnemyController::RegisterAttack(EnemyAttackType attackType) {
    if (_attackTicketHelper)
        _attackTicketHelper->RegisterAttack(attackType);
}

void EnemyController::UpdateAngerPoint() {
    const EnemySettings& settings = *_enemySettings;
    TreeVariables& v = _variables;
    const Engine::Transform* target = TargetTransform();
    // 1. Nothing to be angry with.
    if (!GetBehaviorValue(v.seeTarget, false) || !target) {
        // Only the ready flags fall; the collected anger stays for when the target is seen again.
        SetBehaviorValue(v.readyAttack, false);
        SetBehaviorValue(v.readySuperAttack, false);
        return;
    }
    // 2. An attack ended: calm down.
    if (GetBehaviorValue(v.resetAgressiveValue, false)) {
        // Cleared as it is served, so one request calms the enemy once. The frame then goes on,
        // and anger may start growing again at once.
        SetBehaviorValue(v.resetAgressiveValue, false);
        SetBehaviorValue(v.angerValue, 0.0f);
        _currentAngerPoint = 0.0f;
        SetBehaviorValue(v.readyAttack, false);
        SetBehaviorValue(v.readySuperAttack, false);
        SetAttackStateView();
    }
    // 3. Ready already.
    if (GetBehaviorValue(v.readyAttack, false) || GetBehaviorValue(v.readySuperAttack, false))
        return;

    const Engine::Vector3 d = target->position() - transform().position();
    const float dx = std::fabs(d.x);
    const float dy = std::fabs(d.y);
    const float heightDamage = GetBehaviorValue(v.deltaHeightDamage, settings.HeightDamage);
    const float heightAnger = GetBehaviorValue(v.deltaHeightAnger, settings.HeightAnger);
    const float total = GetTotalAngerPoint();
    const bool fighter = settings.EnemyAttackerType == EnemyAttackerType::Fighter;

    // 5. A target escaping a fighter's damage zone when the fighter is nearly angry enough gets hit at once.
    if (fighter && (dx > settings.DistanceToTargetAgro || dy > heightDamage)) {
        // AngerLevelSkip is compared with the anger share from 0 to 1, not with points. With 0.8,
        // a total of 50 and 45 points, the share is 0.9 and the escaping target is attacked
        // without waiting for DelayBeforAttack.
        if (_anger.targetInDamageZone && GetBehaviorValue(v.angerValue, 0.0f) > settings.AngerLevelSkip) {
            _currentAngerPoint = total;
            SetBehaviorValue(v.angerValue, 1.0f);
            if (v.readySuperAttack && CanUseSuperAttack()) {
                SetBehaviorValue(v.readySuperAttack, true);
                if (_supperAttackController)
                    _supperAttackController->Attack();
                RegisterAttack(EnemyAttackType::BunnySuperAttack);
            } else {
                SetBehaviorValue(v.readyAttack, true);
            }
        }
        // Cleared so that an escape triggers this once; the target must enter the zone again
        // first.
        _anger.targetInDamageZone = false;
    }
    // 6. Out of anger range.
    if (dx > settings.DistanceToTargetAgro || dy > heightAnger)
        return;
    // 7. Anger grows.
    if (_currentAngerPoint < total)
        _currentAngerPoint += settings.AngerSpeed * static_cast<float>(Engine::Time::deltaTime());
    // Growth may overshoot the total by part of a frame; the clamp turns that into exactly 1,
    // which the test for full anger below relies on. At 10 points a second a total of 50 takes 5
    // s.
    const float anger = std::clamp(_currentAngerPoint / total, 0.0f, 1.0f);
    SetBehaviorValue(v.angerValue, anger);
    // 8. The damage zone.
    bool inZone = false;
    // A fighter's zone is a box with separate limits for width and height; a range attacker's is a
    // circle with the tree's sight radius, so a radius of 0 in effect keeps it from attacking.
    if (fighter)
        inZone = dx <= settings.DistanceToTargetAgro && dy <= heightDamage;
    else if (settings.EnemyAttackerType == EnemyAttackerType::RangeAttacker)
        inZone = d.magnitude() <= GetBehaviorValue(v.seeRadius, settings.RangeOfSight);
    if (!inZone)
        return;
    // 9. Full anger in the zone: the delay, then the attack.
    _anger.targetInDamageZone = true;
    if (anger != 1.0f)
        return;
    const double now = Engine::Time::time();
    // Full anger starts the delay, and a later frame ends it: reached at 10.0 s with a delay of
    // 0.5, the attack comes on the first frame after 10.5 s. While waitingAttack is set, hits no
    // longer lower the anger.
    if (!_anger.waitingAttack) {
        _anger.waitingAttack = true;
        _anger.waitingAttackTime = now;
    } else if (_anger.waitingAttackTime + settings.DelayBeforAttack < now) {
        _anger.waitingAttack = false;
        SetReadyAttack();
    }
}

void EnemyController::SetReadyAttack() {
    TreeVariables& v = _variables;
    // A super attack needs both the tree variable and leave from the ticket helper. If either is
    // missing the common attack is made ready instead, so the enemy does not stand at full anger
    // without an attack.
    if (v.readySuperAttack) {
        if (CanUseSuperAttack()) {
            SetBehaviorValue(v.readySuperAttack, true);
            SetBehaviorValue(v.readyAttack, false);
            if (_supperAttackController)
                _supperAttackController->Attack();
            // Super attacks are recorded here, common ones when UpdateWeaponEnable sees the Attack
            // state begin.
            RegisterAttack(EnemyAttackType::BunnySuperAttack);
            return;
        }
        SetBehaviorValue(v.readySuperAttack, false);
    }
    SetBehaviorValue(v.readyAttack, true);
}

void EnemyController::SetAttackStateView() {
    _attackStateInfo.State = CanUseSuperAttack() ? EnemyAttackState::SuperAttack : EnemyAttackState::Default;
    _attackInfoAction.Raise(_attackStateInfo);
}

void EnemyController::UpdateHitFlash() {
    // Zero or less means no flash is running, so the material and hasDamage are switched off once,
    // on the frame the time runs out.
    if (_curTimeMaterialReset <= 0.0f)
        return;
    _curTimeMaterialReset -= static_cast<float>(Engine::Time::deltaTime());
    if (_curTimeMaterialReset <= 0.0f) {
        SetDamageMaterial(false);
        SetBehaviorValue(_variables.hasDamage, false);
    }
}

void EnemyController::UpdateSounds() {
    EnemySettings& settings = *_enemySettings;
    const bool seeTarget = GetBehaviorValue(_variables.seeTarget, false);
    if (seeTarget != _lastSeeTarget) {
        _lastSeeTarget = seeTarget;
        if (seeTarget)
            settings.PlayAgro1Sound();
    }
    if (GetBehaviorValue(_variables.angerValue, 0.0f) >= 1.0f) {
        if (!_agro2Played) {
            // Plays once per rise to full anger and is armed again when the anger falls below 1.
            _agro2Played = true;
            settings.PlayAgro2Sound();
        }
    } else {
        _agro2Played = false;
    }
}

void EnemyController::DecreaseAngerPoint(Engine::Vector3 /*position*/, Engine::Vector3 /*direction*/,
                                         const ChangeHPInfo& damageInfo) {
    SetDamageMaterial(true);
    // A new hit during a flash starts the time over, so the flash is lengthened rather than
    // doubled.
    _curTimeMaterialReset = _timeMaterialReset;
    // An attack already waiting or ready is not put off by hits.
    if (!_anger.waitingAttack && !GetBehaviorValue(_variables.readyAttack, false)) {
        const float koef = _enemySettings ? _enemySettings->KoefAngerOfDamage : 1.0f;
        // Takes away anger in proportion to the damage: at 30 points, a factor of 0.5 and a
        // ChangeHP of 20, 20 points remain. The clamp stops at 0.
        _currentAngerPoint = std::clamp(_currentAngerPoint - koef * damageInfo.ChangeHP, 0.0f, GetTotalAngerPoint());
        SetBehaviorValue(_variables.hasDamage, true);
    }
    // Later hits on the dead body are not new deaths.
    if (!_hpController->IsDead() || _death.killReported)
        return;
    // A flag apart from dead, because Die sets that only in a later Update and more hits may land
    // before it.
    _death.killReported = true;
    if (_hasPlayerHelperCharge && _gameController) {
        const Engine::Transform* up = _enemySettings ? _enemySettings->ProfileUpTransform.Get() : nullptr;
        _gameController->IncrementPlayerHelperCharge(up ? up->position() : transform().position());
    }
    if (damageInfo.TypeChangeHP == TypeChangeHP::SuperAttackDecrease)
        _killedBySuperAttackAction.Raise();
}

void EnemyController::Die() {
    // Set at the start, so Update goes on to the dissolve from the next frame and Die cannot run
    // twice.
    _death.dead = true;
    EnemySettings& settings = *_enemySettings;
    for (Checkers::MoveChecker* sensor : MoveCheckers())
        if (sensor)
            sensor->SetEnabled(false);
    settings.SetEnabled(false);
    Engine::Behaviour::BehaviorTree* tree = _behaviorTree.Get();
    if (tree)
        tree->DisableBehavior();
    settings.PlayDeath();
    // Sent directly, since UpdateAlive no longer passes the tree's state on.
    SetAnimationState(static_cast<std::int32_t>(AnimationState::Death));
    SetKinematic(true);
    for (auto* collider : {&_collider, &_unitsCollider, &_rollCollider})
        if (Engine::Physics2D::Collider2D* c = collider->Get())
            c->SetEnabled(false);
    if (tree)
        tree->SetEnabled(false);
    Withdraw();
    SetMeleeWeapon(false);
    // The flash goes first: the two overrides share the renderer and come off in reverse order.
    _curTimeMaterialReset = 0.0f;
    SetDamageMaterial(false);
    if (auto* disolve = settings.DisolveCustomMaterial.Get())
        disolve->SetEnabled(true);
    _death.startDisolveTime = Engine::Time::time();
    for (const auto& effect : _disolveEffects)
        if (Engine::Render::ParticleSystem* particles = effect.Get())
            particles->Play();
}

void EnemyController::UpdateDisolve() {
    const double elapsed = Engine::Time::time() - _death.startDisolveTime;
    // The share runs from 0 to 1 over _disolveTime, so 0.5 s of 2 s sets 0.25. The last frame may
    // write slightly more than 1 before the object goes off.
    if (Engine::Render::Renderer* renderer = _renderer.Get())
        for (const auto& material : renderer->materials())
            if (material)
                material->SetFloat("_Amount", static_cast<float>(elapsed / _disolveTime));
    if (elapsed > _disolveTime) {
        sceneObject().SetActive(false);
        // The component goes off as well, so activating the object again does not bring Update
        // back.
        SetEnabled(false);
    }
}

void EnemyController::SetMeleeWeapon(bool enable) {
    if (const EnemySettings* settings = _enemySettings.Get())
        if (Weapons::WeaponDamager* weapon = settings->WeaponDamager.Get(); weapon && weapon->IsEnabled() != enable)
            weapon->SetEnable(enable);
}

void EnemyController::SetDamageMaterial(bool enable) {
    if (const EnemySettings* settings = _enemySettings.Get())
        if (auto* flash = settings->DamageCustomMaterial.Get())
            flash->SetEnabled(enable);
}

void EnemyController::PlaySound(const Sound::SoundModel* soundModel) const {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(transform().position(), soundModel, false);
}

Engine::Transform* EnemyController::TargetTransform() const {
    return _variables.target ? _variables.target->Value().Get() : nullptr;
}

void EnemyController::SetTargetType(Units::TargetType targetType) {
    if (IsDead())
        return;
    _lastTargetType = targetType;
    const float rangeOfSight = _enemySettings ? _enemySettings->RangeOfSight : 0.0f;
    HealthController* health = _hpController.Get();
    const auto debuff = [health](DebuffState state, DebuffType type) {
        if (health)
            health->UpdateDebuff(DebuffInfo(state, type));
    };
    switch (targetType) {
    case Units::TargetType::Stone:
        // The radius of 0 also shrinks a range attacker's damage zone in UpdateAngerPoint to
        // nothing.
        SetBehaviorValue(_variables.seeRadius, 0.0f);
        SetMoveCheckersPlayerMode(true);
        debuff(DebuffState::Work, DebuffType::Stone);
        break;
    case Units::TargetType::Fear:
        debuff(DebuffState::Work, DebuffType::Fear);
        break;
    case Units::TargetType::Peace:
        SetBehaviorValue(_variables.seeRadius, 0.0f);
        SetMoveCheckersPlayerMode(true);
        debuff(DebuffState::Work, DebuffType::Peace);
        break;
    default:
        SetBehaviorValue(_variables.seeRadius, rangeOfSight);
        SetMoveCheckersPlayerMode(false);
        // All three are ended, since which one was working is no longer known here.
        debuff(DebuffState::NotWork, DebuffType::Peace);
        debuff(DebuffState::NotWork, DebuffType::Fear);
        debuff(DebuffState::NotWork, DebuffType::Stone);
        break;
    }
    SetBehaviorValue(_variables.targetType, _lastTargetType);
}

void EnemyController::SetMoveCheckersPlayerMode(bool checkPlayer) {
    for (Checkers::MoveChecker* sensor : MoveCheckers())
        if (sensor) {
            sensor->SetEnableCheckPlayerMode(checkPlayer);
            if (!checkPlayer)
                sensor->SetEnableCheckTrapsMode(true);
        }
}

// Death, damage and debuff events belong to the health component, so these calls are passed on to
// it; the super-attack kill and the attack state are raised by this class and keep their own
// listeners.
void EnemyController::RegisterDeadAction(const DeadAction& action) {
    OnHealth([&](HealthController& health) { health.RegisterDeadAction(action); });
}

void EnemyController::UnregisterDeadAction(const DeadAction& action) {
    OnHealth([&](HealthController& health) { health.UnregisterDeadAction(action); });
}

void EnemyController::RegisterKilledBySuperAttackAction(const KilledBySuperAttackAction& action) {
    _killedBySuperAttackAction.Subscribe(action);
}

void EnemyController::UnregisterKilledBySuperAttackAction(const KilledBySuperAttackAction& action) {
    _killedBySuperAttackAction.Unsubscribe(action);
}

void EnemyController::RegisterReceiveDamageAction(const ReceiveDamageAction& action) {
    OnHealth([&](HealthController& health) { health.RegisterReceiveDamageAction(action); });
}

void EnemyController::UnregisterReceiveDamageAction(const ReceiveDamageAction& action) {
    OnHealth([&](HealthController& health) { health.UnregisterReceiveDamageAction(action); });
}

void EnemyController::RegisterDebuffAction(const DebuffAction& action) {
    OnHealth([&](HealthController& health) { health.RegisterDebuffAction(action); });
}

void EnemyController::UnregisterDebuffAction(const DebuffAction& action) {
    OnHealth([&](HealthController& health) { health.UnregisterDebuffAction(action); });
}

void EnemyController::RegisterAttackStateAction(const AttackStateAction& action) {
    _attackInfoAction.Subscribe(action);
}

void EnemyController::UnregisterAttackStateAction(const AttackStateAction& action) {
    _attackInfoAction.Unsubscribe(action);
}

bool EnemyController::ShowAngryBar() {
    // _haveShowed is shared with ShowHealthBar and not cleared by either: once anger or a wound
    // has shown one bar, both stay shown until death.
    if (_currentAngerPoint > 0.0f)
        _haveShowed = true;
    if (IsDead())
        return false;
    return _haveShowed || (_hpController && _hpController->ShowBuffs());
}

bool EnemyController::ShowHealthBar() {
    if (GetCurrentHealthPoint() != GetTotalHealthPoint() || _hasPlayerHelperCharge)
        _haveShowed = true;
    if (IsDead())
        return false;
    return _haveShowed || (_hpController && _hpController->ShowBuffs());
}

Engine::Transform* EnemyController::GetProfileUpTransform() const {
    return _enemySettings ? _enemySettings->ProfileUpTransform.Get() : nullptr;
}

Engine::Transform* EnemyController::GetProfileMiddleTransform() const {
    return _enemySettings ? _enemySettings->ProfileMiddleTransform.Get() : nullptr;
}

Engine::Transform* EnemyController::GetProfileDownTransform() const {
    return _enemySettings ? _enemySettings->ProfileDownTransform.Get() : nullptr;
}

float EnemyController::GetCurrentHealthPoint() const {
    return _hpController ? _hpController->GetCurrentHealthPoint() : 0.0f;
}

float EnemyController::GetTotalHealthPoint() const {
    return _hpController ? _hpController->GetTotalHealthPoint() : 0.0f;
}

float EnemyController::GetTotalAngerPoint() const {
    const float total = _enemySettings ? _enemySettings->TotalAngerPoint : 0.0f;
    // UpdateAngerPoint divides by this, so a total of 0 or less, or missing settings, gives 1.
    return total > 0.0f ? total : 1.0f;
}

EnemyAttackerType EnemyController::GetEnemyAttackerType() const {
    return _enemySettings ? _enemySettings->EnemyAttackerType : EnemyAttackerType::Fighter;
}

bool EnemyController::IsDead() const {
    const HealthController* health = _hpController.Get();
    return health && health->IsDead();
}

UI::Elements::OnMapObjectViewType EnemyController::ShowTypeObject() {
    if (IsDead())
        return UI::Elements::OnMapObjectViewType::Hide;
    return _hasPlayerHelperCharge ? UI::Elements::OnMapObjectViewType::EnemyWithPlayerHelperCharge
                                  : UI::Elements::OnMapObjectViewType::Enemy;
}

float EnemyController::GetScaleX() {
    const Engine::Skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    // Opposite in sign to the view's scale: flipped gives 1, unflipped -1, and a missing skeleton
    // 1.
    return skeleton ? -skeleton->transform().localScale().x : 1.0f;
}

Engine::Vector3 EnemyController::GetTargetPosition() const {
    const Engine::Transform* point = _enemySettings ? _enemySettings->PetPointBack.Get() : nullptr;
    return point ? point->position() : transform().position();
}

bool EnemyController::IsFliped() const {
    // Comes out true when the target stood level with or to the right of the enemy at the last
    // UpdateFlip, as long as flip has not changed since. Target on the right: flipped compares
    // true with true, unflipped false with false. Target on the left: the two differ, so the
    // result is false.
    return GetBehaviorValue(_variables.flip, false) == _useBackPoint;
}

Engine::Physics2D::Collider2D* EnemyController::GetTargetCollider() {
    // The bunny's Jump asks for this collider to pass through the hero; a null makes it skip the
    // pass-through.
    const Game::Player::PhysicsController* physics = PhysicsOf(TargetTransform());
    return physics ? physics->GetBodyCollider() : nullptr;
}

bool EnemyController::IsCullAccess() {
    // Refuses culling only while a super attack is running; an enemy without such a controller
    // always allows it.
    return !_supperAttackController || !_supperAttackController->IsSuperAttackActive();
}

} // namespace Game::Units::Enemies
