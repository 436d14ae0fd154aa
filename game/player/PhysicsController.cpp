/*
 * Links the hero's sensors, rigid body and platforms. Sensors write wall counts, hang points and
 * possible parents here; the Player reads them back for the side it faces. A platform moves the
 * hero in one of two ways. A kinematic body is shifted by the platform's own step callbacks, while
 * a dynamic one gets the platform's horizontal speed through Player::SetPlatformVelocity in
 * FixedUpdate. Attach picks the platform and starts both; Detach ends both.
 */
#include "game/player/PhysicsController.h"

#include "game/level/ExplosionPlatform.h"
#include "game/level/IMoving.h"
#include "game/level/PlatformAttacher.h"
#include "game/player/AttackChecker.h"
#include "game/player/BaseChecker.h"
#include "game/player/BeamChecker.h"
#include "game/player/HangChecker.h"
#include "game/player/OnGroundChecker.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <string>

namespace Game::Player {

using Assets::Sources::Game::Platforms::PlatformAttacher;
using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Engine::Physics2D::Rigidbody2D;
using Engine::Physics2D::RigidbodyType2D;

namespace {

// Searches up from the component, so a collider on a child object still finds the body of the
// platform it belongs to. Null in gives null out.
Rigidbody2D* BodyOn(const Engine::Component* component) {
    return component ? component->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Platforms::IMoving* MovingOn(const Engine::Component* component) {
    return component ? component->GetComponentInParent<Platforms::IMoving>() : nullptr;
}

// Switches the pair of layers as a whole, so it affects each object on them and not just the hero.
void IgnoreLayers(GameLayer a, GameLayer b, bool ignore) {
    Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(a), PhysicsUtils::GetLayer(b), ignore);
}

} // namespace

PhysicsController* PhysicsControllerOf(const Player& player) {
    return dynamic_cast<PhysicsController*>(player.GetPhysicsController());
}

void PhysicsController::Awake() {
    _baseParent = transform().parent();
}

void PhysicsController::Start() {
    // The beam sensor is found among the children, not set on the template. It needs the player
    // before it can report, and its collider is kept for GetBeamPosition.
    if (auto* beam = GetComponentInChildren<BeamChecker>()) {
        beam->SetPlayer(_player.Get());
        _beamChecker = beam->GetComponent<Engine::Physics2D::Collider2D>();
    }
}

// Worked out again each frame because the answer depends on the facing side: the hero can turn
// around without a wall sensor reporting anything.
void PhysicsController::Update() {
    if (Player* player = _player.Get())
        player->IsInSlideOnWallTrigger = HasSideSlideOnWall();
}

bool PhysicsController::Flipped() const {
    const Player* player = _player.Get();
    return player && player->IsFliped;
}

AttackChecker* PhysicsController::FacingAttackChecker() const {
    return Flipped() ? _leftAttackChecker.Get() : _rightAttackChecker.Get();
}

BaseChecker* PhysicsController::FacingRollChecker() const {
    return Flipped() ? _leftRollChecker.Get() : _rightRollChecker.Get();
}

AttackType PhysicsController::CheckAttack() {
    AttackChecker* checker = FacingAttackChecker();
    // An empty target list means no attack; a missing sensor gives the same answer.
    return checker && !checker->GetTargets().empty() ? AttackType::Attack : AttackType::NoAttack;
}

AttackType PhysicsController::CheckAutoAttack() {
    AttackChecker* checker = FacingAttackChecker();
    const Player* player = _player.Get();
    return checker ? checker->CheckAutoAttack(player && player->StateAutoAttack) : AttackType::NoAttack;
}

// Returns a reference, so there is no empty answer to give when the sensor is missing, and it
// throws instead. CheckAttack and CheckAutoAttack answer NoAttack in that case.
ColliderList& PhysicsController::GetTargets() {
    AttackChecker* checker = FacingAttackChecker();
    if (!checker)
        throw std::logic_error("PhysicsController::GetTargets: no attack sensor on the facing side; set "
                               "_leftAttackChecker and _rightAttackChecker on the hero template");
    return checker->GetTargets();
}

AttackType PhysicsController::CheckRunAttack() {
    AttackChecker* checker = _runAttackChecker.Get();
    // Passes true in place of the player's StateAutoAttack, so a run attack does not depend on
    // that flag.
    return checker ? checker->CheckAutoAttack(true) : AttackType::NoAttack;
}

ColliderList& PhysicsController::GetRunTargets() {
    if (!_runAttackChecker)
        throw std::logic_error("PhysicsController::GetRunTargets: set _runAttackChecker on the hero template");
    return _runAttackChecker->GetTargets();
}

bool PhysicsController::CheckRoll() {
    BaseChecker* checker = FacingRollChecker();
    return checker && checker->Check();
}

Engine::Transform* PhysicsController::GetRollTarget() {
    BaseChecker* checker = FacingRollChecker();
    return checker ? checker->GetFirstTarget() : nullptr;
}

Engine::Physics2D::Collider2D* PhysicsController::GetRollTarget(bool leftSide) {
    BaseChecker* checker = leftSide ? _leftRollChecker.Get() : _rightRollChecker.Get();
    return checker ? checker->GetFirstCollider() : nullptr;
}

// Both sides get the action, since the hero may turn to either one later.
void PhysicsController::AddUpdateAction(Runtime::Delegate<void()> action) {
    for (BaseChecker* checker : {_leftRollChecker.Get(), _rightRollChecker.Get()})
        if (checker)
            checker->AddUpdateAction(action);
}

bool PhysicsController::HasSideSlideOnWall() const {
    return Flipped() ? _leftSliding == 2 : _rightSliding == 2;
}

// Left is also the answer when neither side has both sensors on a wall, so check
// HasSideSlideOnWall first.
MoveType PhysicsController::GetSideSlideOnWall() const {
    return _rightSliding == 2 ? MoveType::Right : MoveType::Left;
}

Engine::Terrain::TerrainPath* PhysicsController::GetSlideOnWallPath() const {
    return Flipped() ? _slideOnWallPathLeft.Get() : _slideOnWallPathRight.Get();
}

void PhysicsController::SetSlideOnWallPath(MoveType moveType, Engine::Terrain::TerrainPath* path) {
    const bool right = moveType == MoveType::Right;
    int& count = right ? _rightSliding : _leftSliding;
    auto& sidePath = right ? _slideOnWallPathRight : _slideOnWallPathLeft;
    // Each report moves the side's count by one within 0 to 2. Two sensors finding a wall take it
    // 0, 1, 2, and the path is stored at 2. When one then reports null the count drops to 1 and
    // the path is cleared. The clamp keeps an extra null at 0 from pushing the count below zero.
    count = std::clamp(count + (path ? 1 : -1), 0, 2);
    sidePath = count == 2 ? path : nullptr;
    if (Player* player = _player.Get())
        player->IsInSlideOnWallTrigger = HasSideSlideOnWall();
}

Engine::Vector3 PhysicsController::GetBeamPosition() {
    const auto* beam = _beamChecker.Get();
    return beam ? beam->transform().position() : Engine::Vector3{};
}

// Falls back to this object's own position when no body collider is set.
Engine::Vector3 PhysicsController::GetAimingPosition() const {
    const auto* body = _bodyCollider.Get();
    return body ? body->transform().position() : transform().position();
}

// True for a dynamic body, whatever its speed. A kinematic body counts as not moving, and that is
// when platform callbacks carry it.
bool PhysicsController::IsMoving() const {
    const Rigidbody2D* body = _rigidbody.Get();
    return body && body->bodyType() == RigidbodyType2D::Dynamic;
}

void PhysicsController::SetHangPoint(MoveType moveType, Engine::Transform* point) {
    HangChecker* checker = moveType == MoveType::Right ? _hangRightChecker.Get() : _hangLeftChecker.Get();
    if (checker)
        checker->SetHangPoint(point);
}

// Call SetLastHangCollider first: the offset is taken from the body stored there. With that body
// at (10, 2) and the point at (11, 5) the offset is (1, 3); once the body has moved to (12, 2),
// GetHangPoint returns (13, 5). Without a body the point stays fixed in the world.
void PhysicsController::SetHangPoint(Engine::Vector2 hPoint) {
    HangPoint = hPoint;
    if (const Rigidbody2D* body = _lastHangRigidbody.Get())
        DeltaHangPoint = HangPoint - body->position();
}

Engine::Vector2 PhysicsController::GetHangPoint() {
    if (const Rigidbody2D* body = _lastHangRigidbody.Get())
        HangPoint = body->position() + DeltaHangPoint;
    return HangPoint;
}

void PhysicsController::SetLastHangCollider(Engine::Physics2D::Collider2D* collider) {
    _lastHangCollider = collider;
    _lastHangRigidbody = BodyOn(collider);
}

void PhysicsController::ClearLastHangPoint() {
    for (HangChecker* checker : {_hangLeftChecker.Get(), _hangRightChecker.Get()})
        if (checker)
            checker->ClearLastHangPoint();
}

void PhysicsController::AddParentObject(Engine::Transform* parent) {
    // Null and duplicates are dropped, so one RemoveParentObject is enough to take a platform off
    // the list.
    if (parent && std::find(_attachers.begin(), _attachers.end(), parent) == _attachers.end())
        _attachers.emplace_back(parent);
}

void PhysicsController::RemoveParentObject(Engine::Transform* parent) {
    if (!parent)
        return;
    const auto it = std::find(_attachers.begin(), _attachers.end(), parent);
    if (it == _attachers.end())
        return;
    _attachers.erase(it);
    // Leaving the platform that carries the hero also ends the ride; leaving another listed one
    // only shortens the list.
    if (_attachParent == parent)
        Detach();
}

// Hook looks up from the last hang collider, Stand from the ground colliders. When neither finds a
// platform, the earlier _attachParent stays and is attached to again.
void PhysicsController::Attach(AttachType attachType) {
    if (attachType == AttachType::Hook) {
        if (const auto* hang = _lastHangCollider.Get()) {
            // A PlatformAttacher wins over an ExplosionPlatform; the second is looked for only
            // when the first is absent.
            if (const auto* attacher = hang->GetComponentInParent<PlatformAttacher>())
                _attachParent = &attacher->transform();
            else if (const auto* crumbling = hang->GetComponentInParent<Platforms::ExplosionPlatform>())
                _attachParent = &crumbling->transform();
        }
    } else if (attachType == AttachType::Stand && !_attachers.empty() && _onGroundChecker) {
        // Being listed in _attachers is not enough: the platform must also be under the feet now.
        // The first ground collider that meets both conditions wins.
        for (const auto& ground : _onGroundChecker->GetColliders()) {
            const auto* attacher = ground ? ground->GetComponentInParent<PlatformAttacher>() : nullptr;
            if (attacher &&
                std::find(_attachers.begin(), _attachers.end(), &attacher->transform()) != _attachers.end()) {
                _attachParent = &attacher->transform();
                break;
            }
        }
    }
    Engine::Transform* parent = _attachParent.Get();
    if (!parent)
        return;
    // Sets the starting point for FixedUpdate. Without it the first speed would be measured from
    // an old position and could come out as a large jump.
    if (const Rigidbody2D* body = BodyOn(parent))
        _lastPosition = body->position();
    AttachToParent();
}

void PhysicsController::AttachToParent() {
    Engine::Transform* parent = _attachParent.Get();
    if (!parent)
        return;
    // Drops the speed the hero arrived with, so that it does not add to the platform's motion.
    if (Rigidbody2D* body = _rigidbody.Get())
        body->SetVelocity({});
    // A parent without IMoving has no steps to report; it can still act through FixedUpdate if it
    // has a rigid body.
    if (Platforms::IMoving* moving = MovingOn(parent)) {
        moving->SetBeforeUpdateAction(Runtime::Delegate<void()>::Bind(this, &PhysicsController::BeforeParentStep));
        moving->SetAfterUpdateAction(
            Runtime::Delegate<void(Engine::Vector2)>::Bind(this, &PhysicsController::AfterParentStep));
    }
}

// The attach parent stays set, so FixedUpdate goes on measuring the platform's speed. Empty
// delegates replace the callbacks bound in AttachToParent.
void PhysicsController::DettachFromParent() {
    if (Platforms::IMoving* moving = MovingOn(_attachParent.Get())) {
        moving->SetBeforeUpdateAction({});
        moving->SetAfterUpdateAction({});
    }
}

// The callbacks go first, because DettachFromParent finds the platform through _attachParent. The
// platform speed is then zeroed so the last measured value does not keep pushing the hero.
void PhysicsController::Detach() {
    DettachFromParent();
    _attachParent = nullptr;
    if (Player* player = _player.Get())
        player->SetPlatformVelocity({});
}

Rigidbody2D* PhysicsController::CarryingBody() const {
    const Player* player = _player.Get();
    Engine::Transform* parent = _attachParent.Get();
    // A dynamic hero is moved through the platform velocity instead, and a hero on a beam does not
    // follow the platform.
    if (!parent || IsMoving() || (player && player->IsBeam))
        return nullptr;
    Rigidbody2D* body = BodyOn(parent);
    // While hanging, only the body the hero hangs from may carry him, not a platform he stood on
    // earlier.
    if (!body || (player && player->IsHang && body != _lastHangRigidbody.Get()))
        return nullptr;
    return body;
}

void PhysicsController::BeforeParentStep() {
    if (const Rigidbody2D* body = CarryingBody()) {
        _lastParentRBPosition = body->position();
        _lastParentPosition = body->transform().position();
    }
}

void PhysicsController::AfterParentStep(Engine::Vector2 offset) {
    Rigidbody2D* hero = _rigidbody.Get();
    const auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
    if (!hero || !CarryingBody())
        return;
    // Shifts the hero by the platform's own offset and gives him the matching speed: an offset of
    // 0.1 in a step of 0.02 sets a velocity of 5. A zero step gives zero instead of a division by
    // zero.
    hero->MovePosition(hero->position() + offset);
    hero->SetVelocity(step > 0.0f ? offset / step : Engine::Vector2{});
}

void PhysicsController::FixedUpdate() {
    const Rigidbody2D* platform = BodyOn(_attachParent.Get());
    if (!platform)
        return;
    // A dynamic body no longer needs the step callbacks. They come back with the next Attach.
    if (IsMoving())
        DettachFromParent();
    const Engine::Vector2 p = platform->position();
    const auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
    // Only the horizontal speed is passed on: a platform going from x 3.00 to 3.04 in a step of
    // 0.02 gives 2, and its vertical motion is left out.
    if (Player* player = _player.Get())
        player->SetPlatformVelocity(step > 0.0f ? Engine::Vector2{(p.x - _lastPosition.x) / step, 0.0f}
                                                : Engine::Vector2{});
    _lastPosition = p;
}

void PhysicsController::IgnoreEnemiesCollision(bool ignore) {
    Utilites::GameLogger::Log(Utilites::LogLayer::Player,
                              std::string("IgnoreEnemiesCollision ") + (ignore ? "True" : "False"));
    IgnoreLayers(GameLayer::Player, GameLayer::Enemies, ignore);
    // The second pair is switched the opposite way: while the hero passes through enemies, unit
    // obstacles collide with each other, and they stop doing so when he collides with enemies
    // again.
    IgnoreLayers(GameLayer::UnitObstacle, GameLayer::UnitObstacle, !ignore);
}

void PhysicsController::IgnoreWeaponEnemiesCollision(bool ignore) {
    IgnoreLayers(GameLayer::Player, GameLayer::EnemyWeapon, ignore);
}

void PhysicsController::IgnoreTrapsCollision(bool ignore) {
    IgnoreLayers(GameLayer::Player, GameLayer::Traps, ignore);
}

void PhysicsController::SetScaleCollider(float scale) {
    StartCoroutine(SetScaleColliders(scale));
}

Engine::Routine PhysicsController::SetScaleColliders(float scale) {
    for (const auto* collider : {_bodyCollider.Get(), _footsCollider.Get()})
        if (collider)
            collider->transform().SetLocalScale({scale, 1.0f, 1.0f});
    // The sensors are looked up after the wait, so the references are read in the frame that uses
    // them.
    co_await Engine::NextFrame{};
    if (const auto* ground = _groundChecker.Get())
        ground->transform().SetLocalScale({scale, 1.0f, 1.0f});
    // This sensor is scaled in height too, unlike the other three.
    if (const auto* onGround = _onGroundChecker.Get())
        onGround->transform().SetLocalScale({scale, scale, 1.0f});
}

void PhysicsController::SetFlyMode(bool flyMode) {
    // With simulation off, physics neither moves the body nor reports contacts for it.
    if (Rigidbody2D* body = _rigidbody.Get())
        body->SetSimulated(!flyMode);
}

void PhysicsController::FlyMove(Engine::Vector2 vectorMove) {
    if (Rigidbody2D* body = _rigidbody.Get()) {
        Engine::Transform& t = body->transform();
        // Writes the transform directly, since an unsimulated body would not respond to velocity.
        // The vector is a shift per call and is not scaled by time.
        t.SetPosition(t.position() + Engine::Vector3{vectorMove.x, vectorMove.y, 0.0f});
    }
}

} // namespace Game::Player
