/*
 * Each frame looks for a target while it has none, runs an idle/attack state machine and then
 * moves the pet. Init supplies the owner, on which following, shooting and leaving all depend;
 * until then the pet stays put and holds fire. CanAttack alone decides between the two states, and
 * the attack state calls back into Fire at its own pace. The owner and the target may vanish
 * before the pet, so their references are tested again at each use.
 */
#include "game/units/pets/PetController.h"

#include "game/shared/GameModifiers.h"
#include "game/units/pets/PetStateMachine.h"
#include "platform/behaviour/Task.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Game::Units::Pets {

namespace {

// Above this viewport height a flying-away pet is gone for good.
constexpr float HideViewportY = 1.3f;
// Shots aim this far above the target's origin, at its body rather than its feet.
const Engine::Vector3 AimOffset{0.0f, 6.0f, 0.0f};
// How far a flying-away pet heads each frame: up, and sideways for ForwardUp.
constexpr float FlyAwayStep = 5.0f;

// From `from` toward `to` by at most `maxStep`, never beyond.
Engine::Vector3 MoveTowards(Engine::Vector3 from, Engine::Vector3 to, float maxStep) {
    const Engine::Vector3 offset = to - from;
    const float distance = offset.magnitude();
    // At distance 10 and maxStep 4 the offset is scaled by 0.4. Within one step the result is `to`
    // itself, which lets Follow notice arrival by comparing positions.
    if (distance <= maxStep || distance <= 0.0f)
        return to;
    return from + offset * (maxStep / distance);
}

} // namespace

PetController::PetController() = default;

PetController::~PetController() = default;

void PetController::Init(ProjectileSpawner projectileSpawner, IOwnerInfo& ownerInfo,
                         const Metagame::MetagameTablesData::EnemyHelperData* enemyHelperData) {
    _projectileSpawner = std::move(projectileSpawner);
    _ownerInfo = &ownerInfo;
    // Lets OwnerDead tell an owner that was destroyed from one that was never given, as the
    // reference is empty in both cases.
    _ownerGiven = true;
    if (enemyHelperData) {
        _enemyHelperData = *enemyHelperData;
        _shotPerSecond = enemyHelperData->AttackRate();
    } else {
        // Without a row the attack rate keeps its present value, while Fire works out a damage of
        // 0.
        _enemyHelperData.reset();
    }
}

void PetController::SetModifierData(const Game::GameModifiers& gameModifiers) {
    _enemyDamageModifier = gameModifiers.TotalEnemyDamageModifier * gameModifiers.EnemyWithPetDamageModifier;
}

void PetController::Awake() {
    if (!_renderer)
        _renderer = GetComponent<Engine::Render::Renderer>();
    if (!_animator)
        _animator = GetComponent<Engine::Animator>();
    if (!_skeleton)
        _skeleton = GetComponent<Engine::Skeleton::SkeletonAnimation>();
    using namespace PetStateMachine;
    auto& idle = _stateMachine.In(std::make_unique<IdleState>(*this));
    auto& attack = _stateMachine.In(std::make_unique<AttackState>(*this));
    // The two conditions are exact opposites, so losing the target even briefly leaves the attack
    // state, and returning to it starts the first-shot delay over.
    idle.On([this] { return CanAttack(); }, attack);
    attack.On([this] { return !CanAttack(); }, idle);
    _stateMachine.InitCurrentState(idle);
}

void PetController::OnEnable() {
    // A pet switched on again after its owner's death goes straight back off.
    if (OwnerDead() && sceneObject().activeSelf())
        sceneObject().SetActive(false);
}

void PetController::OnDisable() {
    if (OwnerDead() && sceneObject().activeSelf())
        sceneObject().SetActive(false);
}

void PetController::Update() {
    // The target comes first so the state machine can act on it in the same frame. A shot fired
    // there starts from where the pet stood before Follow moves it.
    FindTarget();
    _stateMachine.Update();
    Follow();
    HideAboveScreen();
}

bool PetController::OwnerDead() const {
    // An owner destroyed with its level counts as dead.
    const IOwnerInfo* owner = _ownerInfo.Get();
    return _ownerGiven && (!owner || owner->IsDead());
}

Engine::Transform& PetController::FacingTransform() const {
    Engine::Skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    return skeleton ? skeleton->transform() : const_cast<PetController*>(this)->transform();
}

void PetController::FindTarget() {
    // The search by tag runs only while the reference is empty.
    if (_target)
        return;
    if (Engine::SceneObject* found = Engine::Behaviour::Task::FindWithTag(_targetTagName))
        _target = found->GetComponent<HealthController>();
}

bool PetController::CanAttack() const {
    const HealthController* target = _target.Get();
    const IOwnerInfo* owner = _ownerInfo.Get();
    if (!target || target->GetCurrentHealthPoint() <= 0.0f || !owner || owner->IsDead())
        return false;
    // Fear and Stone leave the pet shooting.
    if (owner->GetTargetType() == Units::TargetType::Peace)
        return false;
    const Engine::Vector3 targetPosition = target->transform().position();
    const Engine::Vector3 position = transform().position();
    // A target at exactly _radiusVisible is already out of range.
    if (Engine::Vector3::Distance(position, targetPosition) >= _radiusVisible)
        return false;
    // A positive scale faces left: a target at x 4 and a pet at x 10 with scale 1 give -6, so the
    // target is in front; scale -1 gives 6, behind. Equal x gives 0 and counts as not in front.
    return (targetPosition.x - position.x) * FacingTransform().localScale().x < 0.0f;
}

void PetController::Fire() {
    Projectiles::Projectile* proto = _projectile.Get();
    const HealthController* target = _target.Get();
    if (!_projectileSpawner || !proto || !target)
        return;
    Projectiles::Projectile* projectile = _projectileSpawner(*proto);
    if (!projectile || !projectile->GetDamageInfo())
        return;
    // A record of its own: a pooled shot may share its template's.
    auto hit = std::make_shared<ChangeHPInfo>(*projectile->GetDamageInfo());
    // The amount is fixed here, not rolled: a row damage of 20 with a modifier of 1.5 takes 30.
    hit->UseRandom = false;
    hit->ChangeHP = (_enemyHelperData ? _enemyHelperData->Damage() : 0.0f) * _enemyDamageModifier;
    projectile->SetDamageInfo(std::move(hit));
    const Engine::Transform* spawnPoint = _projectileSpawnPoint.Get();
    const Engine::Vector3 from = spawnPoint ? spawnPoint->position() : transform().position();
    // Measured from the muzzle rather than the pet, so the shot's line passes through the aim
    // point even when the spawn point sits off to one side.
    projectile->Fire(from, target->transform().position() + AimOffset - from);
}

void PetController::Follow() {
    if (!_ownerGiven)
        return;
    const float deltaTime = static_cast<float>(Engine::Time::deltaTime());
    Engine::Transform& own = transform();
    const Engine::Vector3 position = own.position();
    Engine::Vector3 destination;
    float speed = 0.0f;
    if (OwnerDead()) {
        const IOwnerInfo* owner = _ownerInfo.Get();
        // Set anew each frame, so it is never reached for good, but it does cap the step: at speed
        // 400 a 0.02 s frame would allow 8 units, yet a pet going straight up moves 5.
        destination = position + Engine::Vector3{0.0f, FlyAwayStep, 0.0f};
        // An owner already destroyed has no side to read, and the pet then leaves toward -x.
        if (_flyAwayType == FlyAwayType::ForwardUp)
            destination.x += owner && owner->IsFliped() ? FlyAwayStep : -FlyAwayStep;
        speed = _speedAway;
    } else {
        // Needs no null check: _ownerGiven is set by now, so OwnerDead being false means the
        // reference is filled.
        const IOwnerInfo& owner = *_ownerInfo.Get();
        // From rest, 4000 per second reaches the cap of 400 after 0.1 s. The sum itself keeps
        // growing until the pet starts a frame at its destination.
        _curSpeed += _accelaration * deltaTime;
        speed = std::min(_curSpeed, _speed);
        destination = owner.GetTargetPosition();
        Engine::Transform& facing = FacingTransform();
        Engine::Vector3 scale = facing.localScale();
        // Taking the absolute value first keeps the size and stops the sign from toggling every
        // frame; a flipped owner gives a negative scale, facing right.
        scale.x = owner.IsFliped() ? -std::fabs(scale.x) : std::fabs(scale.x);
        facing.SetLocalScale(scale);
    }
    if (destination == position) {
        _curSpeed = 0.0f;
        return;
    }
    own.SetPosition(MoveTowards(position, destination, speed * deltaTime));
}

void PetController::HideAboveScreen() {
    const Engine::Render::Camera* camera = Engine::Render::Camera::main();
    // Viewport y is 1 at the top edge, so the limit lies 30% of the screen's height above it.
    if (camera && camera->WorldToViewportPoint(transform().position()).y > HideViewportY)
        sceneObject().SetActive(false);
}

} // namespace Game::Units::Pets
