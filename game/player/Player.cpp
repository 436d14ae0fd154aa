/*
 * Connects the HUD controls, the state machine and the hero's body. Init wires the HUD callbacks,
 * animator, weapon and mission actions. Input handlers then turn presses into Try flags, and the
 * state conditions below combine those flags with what the sensors report. Button presses for
 * jump, roll and jump-off step the state machine at once; otherwise Update steps it each frame and
 * then clears the one-shot flags. States move the hero through ApplyVelocity and the rigid body
 * setters, while platform, hang and beam work is passed to the IPlayerBody.
 */
#include "game/player/Player.h"

#include "data/tables/MetagameData.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Player {

namespace {

// The comparison is strict: a horizontal stick value of exactly 0.1 does not move the hero.
constexpr float DeadZone = 0.1f;
constexpr double Rad2Deg = 57.29577951308232;
// The angle of a stick held exactly on the edge comes out a hair above it in floating point.
constexpr double AngleTolerance = 1e-4;

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// Each layer owns the bit at its enum value: value 2 tests bit 4, so a mask of 5 has it and a mask
// of 3 does not.
bool HasBit(std::int32_t mask, BlockMoveLayer layer) {
    return (mask & (1 << static_cast<int>(layer))) != 0;
}

} // namespace

void Player::Init(IGameController& gameController, Engine::Skeleton::SkeletonAnimation* skeleton,
                  PlayerSettingsModel* playerSettingsModel) {
    // 1. Resurrection settings.
    _gameController = &gameController;
    // The current field value is passed as the default for a setting that is not found. Without
    // metagame data the fields are left as they are.
    if (const auto* data = gameController.metagameData()) {
        _godModeAfterResurrect = data->GetSettingFloatParametr("GodModeAfterResurrect", _godModeAfterResurrect);
        _resurrectKoef = data->GetSettingFloatParametr("ResurrectKoef", _resurrectKoef);
        // A row that lists no price sells no resurrection; without the row the built-in prices stay.
        if (const auto* prices = data->FindSetting("ResurrectPrices"))
            _resurrectPrices = prices->GetValueIntArray({});
    }
    _resurectionIndex = 0;
    if (const auto* data = gameController.metagameData())
        _godModeAfterSuperAttack = data->GetSettingFloatParametr("GodModeAfterSuperAttack", _godModeAfterSuperAttack);

    // 2. The HUD's controls.
    _playerSettingsModel = playerSettingsModel;
    _guiController = gameController.guiController();
    // The HUD may be absent. Each use of it in this class checks for null, so the hero also works
    // without controls on screen.
    if (_guiController) {
        PlayerInputActions actions;
        actions.move = Runtime::Delegate<void(const Engine::UI::BaseEventData&)>::Bind(this, &Player::Move);
        actions.playerAction = Runtime::Delegate<void(bool)>::Bind(this, &Player::PlayerAction);
        actions.jumpOff = Runtime::Delegate<void()>::Bind(this, &Player::DoJumpOff);
        actions.attack = Runtime::Delegate<void()>::Bind(this, &Player::Attack);
        actions.switchAutoAttack = Runtime::Delegate<void()>::Bind(this, &Player::SwitchAutoAttack);
        actions.superAttack = Runtime::Delegate<void()>::Bind(this, &Player::SuperAttack);
        actions.bombAttack = Runtime::Delegate<void()>::Bind(this, &Player::BombAttack);
        actions.heal = Runtime::Delegate<void()>::Bind(this, &Player::Heal);
        _guiController->Init(actions);

        // 3. Heal button and auto-heal threshold.
        _refreshHealButton = _guiController->GetRefreshHealButtonAction();
    }
    // The setting is a percentage and the field a fraction: 50 becomes 0.5, the same value used
    // without metagame data.
    if (const auto* data = gameController.metagameData())
        _autoHealPercentHP = data->GetSettingFloatParametr("AutoHealByPercentHP", 50.0f) / 100.0f;
    else
        _autoHealPercentHP = 0.5f;

    // 4. Stamina bar, auto-attack display and the profile listener.
    if (_guiController) {
        // The listener is kept in a member because OnDestroy needs the same delegate to
        // unsubscribe. It subscribes before the first stamina value is raised below, so the bar
        // receives that value.
        if (IPlayerBattleInfoView* view = _guiController->GetPlayerBattleInfoView()) {
            _rollBarListener = Runtime::Delegate<void(float, bool)>::Bind(view, &IPlayerBattleInfoView::UpdateRollBar);
            _staminaPointsUpdate.Subscribe(_rollBarListener);
        }
        _refreshAutoAttackEvent = _guiController->GetRefreshSwitchAutoAttack();
        _guiController->RegisterSpecialPlayerProfileAction(this);
    }

    // 5. The camera follow and shake.
    InitCamera();

    // 6. The skeleton, its animator and the hero's look.
    _skeleton = skeleton;
    // The animator must be found before its parameters are read; without a skeleton, one already
    // set in PlayerAnimator stays in use.
    if (skeleton) {
        PlayerAnimator = skeleton->GetComponent<Engine::Animator>();
        PlayerSettingsModel::SetSkins(skeleton->skeleton(), skeleton->skeletonDataAsset(), playerSettingsModel);
    }

    // 7. Animator parameter ids.
    ReadAnimatorParameters();

    // 8. The state machine, with the stamina values.
    InitStateMachine();

    // 9. The hero's weapon, its parameters, then the potions and bombs taken along.
    // The template may name the weapon itself; the skeleton's weapon wins.
    if (skeleton)
        if (auto* weapon = skeleton->GetComponentInChildren<Units::Weapons::WeaponDamager>(true))
            _weaponDamager = weapon;
    ApplyHeroParams();
    InitEquipedLaboratoryItems();

    // 10. First HUD state.
    _staminaPointsUpdate.Raise(StaminaFraction(), false);
    // Sent once here so the button shows the starting potion count before anything is used.
    if (_refreshHealButton)
        _refreshHealButton(UI::Elements::CooldownHealRefresher{_healHPCount, HealHPCooldown, false});

    // 11. The action button follows the body's updates.
    if (IPlayerBody* body = _physicsController.Get())
        body->AddUpdateAction(Runtime::Delegate<void()>::Bind(this, &Player::UpdateActionButton));

    // 12. The resurrect effect plays only after a resurrection.
    if (Effects::ResurrectEffect* effect = _resurrectEffect.Get()) {
        // The skeleton is handed over while the effect is still off, so it is there when the
        // effect is enabled.
        effect->SetSkeleton(skeleton);
        effect->SetEnabled(false);
    }
    _blockUpdateActionButton = false;

    // 13. Emeralds; a mission without an inventory or without an emerald entry has none.
    _inventory = gameController.inventory();
    _gemsItem = _inventory ? _inventory->GetItemByCurrencyType(Metagame::CurrencyType::Emerald) : nullptr;

    // 14. Leaving the mission after a failure.
    _changeScene = [this](Game::NavigationMapType type) {
        // The modifier change and the failure report go out before the scene changes. Missing
        // statistics count as zero heals used.
        _gameController->ChangeAdaptiveModifier(false, _playerStatistics ? _playerStatistics->UseHealCount : 0);
        _gameController->SendMissionCompleteToAnalytics(Data::MissionCompleteType::Fail);
        _gameController->ChangeScene(type);
    };

    // 15. Bomb aiming through the mission controller.
    _enableBombAmmingAction = [this](bool enable, IGameController::BombUseAction useAction) {
        return _gameController->EnableBombAmmingAction(enable, std::move(useAction));
    };
}

void Player::ReadAnimatorParameters() {
    Engine::Animator* animator = PlayerAnimator.Get();
    if (!animator)
        return;
    // Matches parameters by name once and stores their hashes, so later calls need no name lookup.
    // A name the animator lacks leaves its id unchanged, and SetAnimationState skips an id of -1.
    for (const Engine::AnimatorControllerParameter& parameter : animator->parameters()) {
        const std::int32_t id = parameter.nameHash();
        if (parameter.name == "stateId")
            StateIdParametrId = id;
        else if (parameter.name == "lastStateId")
            LastStateIdParametrId = id;
        else if (parameter.name == "index")
            IndexParametrId = id;
        else if (parameter.name == "finishState")
            FinishStateParametrId = id;
        else if (parameter.name == "startState")
            StartStateParametrId = id;
        else if (parameter.name == "jumpSideBlend")
            JumpSideBlendParametrId = id;
    }
}

void Player::StepStateMachine() {
    if (_stateMachine)
        _stateMachine->Update();
}

void Player::Update() {
    // Nothing runs while time is stopped, and the Try flags are kept: a press made then is still
    // there for the first update afterwards.
    if (Engine::Time::timeScale() <= 0.0)
        return;
    AutoHealUpdate();
    UpdateCameraAttackState();
    if (_isAutoAttack)
        UpdateAutoAttack();
    // Runs before the state machine steps, so it still sees the state and the flags of the frame
    // before the transition.
    ApplyRunAttackDamage();
    StepStateMachine();
    // These requests last through one step of the machine and are then dropped. Without this a
    // single press would start the action again as soon as its conditions held. TryAttack is not
    // cleared here; Move drops it when the hero turns around.
    TryRoll = false;
    TryUse = false;
    TryRunAttack = false;
    TrySuperAttack = false;
    TryJump = false;
}

void Player::OnDestroy() {
    // The listeners are taken off first, so that nothing calls into the hero while the rest is
    // torn down.
    UnregisterHealthListeners();
    if (_rollBarListener)
        _staminaPointsUpdate.Unsubscribe(_rollBarListener);
    StopAllCoroutines();
    _stun = {};
    // The bomb has its own scene object, which is destroyed here explicitly.
    if (Units::Weapons::BombWeapon* bomb = _bombWeapon.Get())
        Engine::Object::Destroy(&bomb->sceneObject());
}

// Without a skeleton the hero counts as facing right.
float Player::GetScaleX() {
    const auto* skeleton = _skeleton.Get();
    return skeleton && skeleton->skeleton() ? skeleton->skeleton()->scaleX() : 1.0f;
}

// Reports the current side even though nothing changed, for listeners that need a starting value.
void Player::InitFlip() {
    if (_flipAction)
        _flipAction(IsFliped);
}

ISpecialPlayerProfileActionRegisterator::Registrator Player::GetSpecialPlayerProfileActionRegistrator() {
    return [this](ProfileAction action) { _specialPlayerProfileRegistorAction = std::move(action); };
}

void Player::Move(const Engine::UI::BaseEventData& eventData) {
    const auto* axis = dynamic_cast<const Engine::UI::AxisEventData*>(&eventData);
    if (!axis)
        return;
    const float x = axis->moveVector.x;
    const float y = axis->moveVector.y;
    TryMoveRight = x > DeadZone;
    TryMoveLeft = x < -DeadZone;
    // Fly mode takes the stick directly and returns early, so the up and down flags and the action
    // button stay as they were.
    if (_flyMode) {
        if (IPlayerBody* body = _physicsController.Get())
            body->FlyMove({x, y});
        return;
    }
    // Pushing against the facing side cancels a pending attack and asks for the move to restart.
    if ((x > DeadZone && IsFliped) || (x < -DeadZone && !IsFliped)) {
        TryAttack = false;
        _restartMove = true;
    }
    const double length = std::sqrt(double(x) * x + double(y) * y);
    // A centred stick has no direction; treating it separately also avoids dividing by a zero
    // length.
    const bool released = length <= 0.00001;
    double angle = 0.0;
    if (!released) {
        // The angle to straight down (0, -1): the dot product is -y / length.
        const double dot = std::clamp(-double(y) / length, -1.0, 1.0);
        // Straight down gives 0 degrees, sideways 90 and straight up 180. A stick at (0.5, -0.5)
        // has a length of about 0.707 and a dot product of about 0.707, so 45 degrees: it counts
        // as down when _angleJumpOff is 45 or more.
        angle = std::acos(dot) * Rad2Deg;
    }
    const bool down = !released && angle <= _angleJumpOff + AngleTolerance;
    // Up is simply the opposite of down, so it is also true for a sideways or centred stick.
    TryMoveUp = !down;
    TryMoveDown = down;
    // The button is refreshed only when the stick enters or leaves the down range, not on each
    // stick event.
    if (TryMoveDown != _lastTryMoveDown) {
        _lastTryMoveDown = TryMoveDown;
        UpdateActionButton();
    }
    if (_updateOffset)
        _updateOffset(IsHang ? OffsetCameraType::VerticalHang : OffsetCameraType::VerticalNormal, y);
}

// One button, three meanings, tested in order. With the stick down on a beam, hang point or wall
// it lets go; with no roll target ahead, or in the air, it jumps; otherwise it rolls. The flags
// are cleared first so that an earlier request cannot be handled along with this one.
void Player::PlayerAction(bool jump) {
    if (IsStun || IsDead())
        return;
    TryUse = false;
    TryRoll = false;
    TryJump = false;
    if ((IsInBeamTrigger || IsHang || IsOnWall()) && TryMoveDown) {
        JumpOff = true;
        TryUse = jump;
    } else if (!HasRollTargetAhead() || !IsOnGround) {
        TryJump = jump;
    } else if (canRoll) {
        // Pick counts the attempts and use counts the rolls that had enough stamina, so the first
        // can be higher. If stamina is short the press does nothing; it does not turn into a jump.
        if (_playerStatistics)
            ++_playerStatistics->PickRollCount;
        if (CheckStamina(_staminaPointsForRoll)) {
            TryRoll = jump;
            if (_playerStatistics)
                ++_playerStatistics->UseRollCount;
        }
    }
    // Steps the machine now, so the press takes effect without waiting for the next Update.
    StepStateMachine();
}

// Lets go without needing the stick held down, but only from a beam, a hang point or a wall.
void Player::DoJumpOff() {
    if (IsStun || IsDead() || !(IsInBeamTrigger || IsHang || IsOnWall()))
        return;
    TryJump = false;
    TryUse = true;
    JumpOff = true;
    StepStateMachine();
}

// Touching the wall is not enough: the hero must be off the ground and the slide not broken.
bool Player::IsOnWall() const {
    return !IsGrounded && IsInSlideOnWallTrigger && !IsSlideBroken;
}

bool Player::WantMove() const {
    return (TryMoveLeft || TryMoveRight) && IsGrounded && IsOnGround;
}
bool Player::WantNotMove() const {
    return !TryMoveLeft && !TryMoveRight && IsOnGround;
}
bool Player::WantToFall() const {
    return !TryMoveLeft && !TryMoveRight && !IsOnGround;
}
bool Player::IsFall() const {
    return !IsGrounded;
}
// Leaves a short grace period after losing the ground: if contact ended at 10.0 and the timeout is
// 0.2, a jump still works up to 10.2. A beam, hang point or wall allows it at any time.
bool Player::CanJump() const {
    return TryJump && (IsOnGround || Engine::Time::time() <= double(_lastTimeOnGround) + _timeoutJumpFromMove ||
                       IsInBeamTrigger || IsHang || IsOnWall());
}
bool Player::CanRoll() const {
    return TryRoll && IsOnGround && canRoll;
}
bool Player::CanAttack() const {
    return TryAttack && IsOnGround;
}
bool Player::CanRunAttack() const {
    return TryRunAttack && IsOnGround;
}
bool Player::CanSuperAttack() const {
    return TrySuperAttack && (IsOnGround || IsInBeamTrigger || IsHang);
}
bool Player::CanBeam() const {
    return IsInBeamTrigger;
}
bool Player::CanHang() const {
    return IsInHangTrigger;
}
bool Player::CanBeamMove() const {
    return LeftMoveAllowed() || RightMoveAllowed();
}
bool Player::CanNotBeamMove() const {
    return !CanBeamMove();
}
bool Player::IsSlideOnWall() const {
    return IsOnWall();
}
// Not the exact opposite of IsSlideOnWall. A grounded hero touching a wall gets false from both,
// and TryUse makes this one true while he is still on the wall.
bool Player::IsNotSlideOnWall() const {
    return !IsInSlideOnWallTrigger || TryUse;
}
// A hero without a health controller counts as alive.
bool Player::IsDead() const {
    const auto* health = _healthController.Get();
    return health && health->GetCurrentHealthPoint() <= 0.0f;
}
bool Player::IsReceivedDamage() const {
    const auto* health = _healthController.Get();
    return health && health->IsReceivedDamage();
}
// Ready once the jump time has passed or the body already moves down, whichever comes first, so a
// jump cut short by a ceiling need not wait out the timer.
bool Player::ReadyFall() const {
    if (Engine::Time::time() - _lastJumpTime > JumpTime)
        return true;
    const auto* body = RigidBody.Get();
    return body && body->velocity().y < 0.0f;
}

// The beam takes precedence over the wall, so the wall's blocks are ignored while the hero is in a
// beam trigger.
BlockMoveLayer Player::CurrentBlockLayer() const {
    if (IsInBeamTrigger)
        return BlockMoveLayer::Beam;
    if (IsOnWall())
        return BlockMoveLayer::SlideOnWall;
    return BlockMoveLayer::Default;
}
bool Player::LeftMoveAllowed() const {
    return TryMoveLeft && !IsStun && !HasBit(_blockLeftMove, CurrentBlockLayer());
}
bool Player::RightMoveAllowed() const {
    return TryMoveRight && !IsStun && !HasBit(_blockRightMove, CurrentBlockLayer());
}

// Gives 1 for right, -1 for left and 0 for neither; a blocked side or a stun counts as no input.
int Player::GetDirectionMove() const {
    return (RightMoveAllowed() ? 1 : 0) - (LeftMoveAllowed() ? 1 : 0);
}

void Player::ApplyVelocity() {
    const int direction = GetDirectionMove();
    float speed = Velocity * static_cast<float>(direction);
    if (!IsGrounded)
        speed *= FlyFactor;
    const auto* body = RigidBody.Get();
    // The vertical speed is passed through unchanged, so gravity and jumps go on while the hero
    // steers.
    SetRBVelocity(speed, body ? body->velocity().y : 0.0f);
    // With no direction the hero keeps the side he last faced, and he does not turn while hanging.
    if (direction != 0 && !IsHang)
        SetSkeletonFlip(direction < 0);
}

void Player::SetRBVelocity(float x, float y) {
    auto* body = RigidBody.Get();
    if (!body)
        return;
    Engine::Vector2 velocity{x, y};
    // A dynamic body has to be given the platform's speed here: a run of 5 on a platform moving at
    // 2 gives 7, and standing still gives 2. A kinematic body is carried by the platform's step
    // callbacks, so adding it there would move him twice.
    if (body->bodyType() == Engine::Physics2D::RigidbodyType2D::Dynamic) {
        velocity.x += _platformVelocity.x;
        velocity.y += _platformVelocity.y;
    }
    body->SetVelocity(velocity);
    UpdateHorizontalOffset(velocity.x);
}

void Player::SetRBVelocityX(float x) {
    const auto* body = RigidBody.Get();
    SetRBVelocity(x, body ? body->velocity().y : 0.0f);
}

void Player::SetRBVelocityY(float y) {
    const auto* body = RigidBody.Get();
    SetRBVelocity(body ? body->velocity().x : 0.0f, y);
}

void Player::SetKinematic(bool kinematic) {
    if (auto* body = RigidBody.Get())
        body->SetBodyType(kinematic ? Engine::Physics2D::RigidbodyType2D::Kinematic
                                    : Engine::Physics2D::RigidbodyType2D::Dynamic);
}

bool Player::IsKinematic() const {
    const auto* body = RigidBody.Get();
    return body && body->isKinematic();
}

void Player::AddRBForce(Engine::Vector2 force) {
    // An impulse changes the speed at once by force divided by mass: 10 on a mass of 2 adds 5,
    // whatever the frame time.
    if (auto* body = RigidBody.Get())
        body->AddForce(force, Engine::Physics2D::ForceMode2D::Impulse);
}

void Player::UpdateHorizontalOffset(float velocityX) {
    if (!_updateOffset)
        return;
    // Adds facing and motion into one value: 1 standing and facing right, 2 when also moving
    // right, 0 when moving left while still facing right. Speeds within 0.1 of zero count as
    // standing.
    const float moving = velocityX > 0.1f ? 1.0f : (velocityX < -0.1f ? -1.0f : 0.0f);
    _updateOffset(OffsetCameraType::HorizontalNormal, GetScaleX() + moving);
}

void Player::SetSkeletonFlip(bool flip) {
    // The action runs only on a real change and before IsFliped is updated, so a listener gets the
    // new side as its argument but still reads the old one from the field.
    if (flip != IsFliped && _flipAction)
        _flipAction(flip);
    IsFliped = flip;
    if (auto* skeleton = _skeleton.Get(); skeleton && skeleton->skeleton())
        skeleton->skeleton()->SetScaleX(IsFliped ? -1.0f : 1.0f);
    const auto* body = RigidBody.Get();
    UpdateHorizontalOffset(body ? body->velocity().x : 0.0f);
    // The roll target depends on the facing side, so turning around can change the button's look.
    UpdateActionButton();
}

void Player::ApplyChangeSide(float t) {
    // The handle is kept so that ResetChangeSide can cancel the turn before it happens.
    changeSide = StartCoroutine(ChangeSideRoutine(t));
}

Engine::Routine Player::ChangeSideRoutine(float t) {
    co_await Engine::WaitForSeconds{t};
    // Turns away from the side faced when the wait ends, not the one faced when it began.
    SetSkeletonFlip(!IsFliped);
}

void Player::ResetChangeSide() {
    if (changeSide.isRunning())
        StopCoroutine(changeSide);
    changeSide = {};
}

void Player::SetNormalGravity() {
    if (auto* body = RigidBody.Get())
        body->SetGravityScale(_normalGravity);
}
void Player::SetSlideOnWallGravity() {
    if (auto* body = RigidBody.Get())
        body->SetGravityScale(_slideOnWallGravity);
}
void Player::SetNoGravity() {
    if (auto* body = RigidBody.Get())
        body->SetGravityScale(0.0f);
}

// Layers are blocked independently on each side. For a layer of value 2 the bit is 4: blocking
// turns a mask of 1 into 5, and unblocking gives 1 back. Repeated calls change nothing, so blocks
// are not counted.
void Player::BlockMove(BlockMoveLayer layer, MoveType typeMove, bool block) {
    std::int32_t& mask = typeMove == MoveType::Left ? _blockLeftMove : _blockRightMove;
    const std::int32_t bit = 1 << static_cast<int>(layer);
    mask = block ? (mask | bit) : (mask & ~bit);
}

// A roll goes the way the hero faces, so only that side's block matters.
bool Player::StopRollMove() const {
    return HasBit(IsFliped ? _blockLeftMove : _blockRightMove, BlockMoveLayer::Roll);
}

void Player::OnGroundAction(bool onGround) {
    IsOnGround = onGround;
    // Stamped on leaving the ground as well as on landing; CanJump counts its grace period from
    // the moment of leaving.
    _lastTimeOnGround = static_cast<float>(Engine::Time::time());
    UpdateActionButton();
}

bool Player::HasRollTargetAhead() {
    return GetRollTarget() != nullptr;
}

void Player::UpdateActionButton() {
    if (_blockUpdateActionButton || !_guiController)
        return;
    UI::TypeUpButton look = UI::TypeUpButton::ButtonUp;
    // Tests jump-off first, as PlayerAction does, so the button shows what a press would do. A
    // roll target shows an arrow to the facing side, and all else shows up.
    if (TryMoveDown && (IsInBeamTrigger || IsHang || IsOnWall()))
        look = UI::TypeUpButton::ButtonDown;
    else if (HasRollTargetAhead() && IsOnGround)
        look = IsFliped ? UI::TypeUpButton::ButtonLeft : UI::TypeUpButton::ButtonRight;
    _guiController->RefreshActionButton(look);
}

void Player::SetBlockUpdateActionButton(bool block) {
    _blockUpdateActionButton = block;
    // When blocking, this returns at once and the look is frozen. When unblocking, it catches up
    // with changes missed in between.
    UpdateActionButton();
}

void Player::SetAnimationState(std::int32_t stateId) {
    Engine::Animator* animator = PlayerAnimator.Get();
    if (!animator)
        return;
    // While the start trigger is still pending, the animator has not yet taken the previous
    // request, so lastStateId is kept. Going from 1 to 2 and then 3 before it reacts leaves last
    // at 1 and state at 3, not a last state of 2 that was not played.
    const bool startPending = StartStateParametrId != -1 && animator->GetBool(StartStateParametrId);
    if (!startPending && StateIdParametrId != -1 && LastStateIdParametrId != -1)
        animator->SetInteger(LastStateIdParametrId, animator->GetInteger(StateIdParametrId));
    if (StateIdParametrId != -1)
        animator->SetInteger(StateIdParametrId, stateId);
    if (StartStateParametrId != -1)
        animator->SetTrigger(StartStateParametrId);
}

void Player::PlaySound(PlayerSoundType playerSoundType) {
    if (_playerSettingsModel)
        _playerSettingsModel->PlaySound(transform().position(), playerSoundType);
}

void Player::PlayStepFX() {
    Sound::SoundManager* manager = Sound::SoundManager::Instance();
    if (manager && _playerSettingsModel)
        manager->PlaySound(transform().position(), _playerSettingsModel->GetSound(PlayerSoundType::Run), false);
}

void Player::PlayMoveBeamFX() {
    Sound::SoundManager* manager = Sound::SoundManager::Instance();
    if (manager && _playerSettingsModel)
        manager->PlaySound(transform().position(), _playerSettingsModel->GetSound(PlayerSoundType::MoveOnRope), false);
}

void Player::IgnoreEnemiesCollision(bool ignore) {
    if (IPlayerBody* body = _physicsController.Get())
        body->IgnoreEnemiesCollision(ignore);
}
// Goes straight to the layer settings instead of through the body, so it works without one.
void Player::IgnoreWeaponEnemiesCollision(bool ignore) {
    Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(GameLayer::Player),
                                            PhysicsUtils::GetLayer(GameLayer::EnemyWeapon), ignore);
}
void Player::IgnoreTrapsCollision(bool ignore) {
    Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(GameLayer::Player),
                                            PhysicsUtils::GetLayer(GameLayer::Traps), ignore);
}

Engine::Vector2 Player::GetHangPoint() {
    IPlayerBody* body = _physicsController.Get();
    return body ? body->GetHangPoint() : Engine::Vector2{};
}
void Player::ClearLastHangPoint() {
    if (IPlayerBody* body = _physicsController.Get())
        body->ClearLastHangPoint();
}
Engine::Vector3 Player::GetBeamPosition() {
    IPlayerBody* body = _physicsController.Get();
    return body ? body->GetBeamPosition() : Engine::Vector3{};
}
// Left is also the answer without a body or without a wall on either side.
MoveType Player::GetSideSlideOnWall() {
    IPlayerBody* body = _physicsController.Get();
    return body && body->RightWallCount() == 2 ? MoveType::Right : MoveType::Left;
}
Engine::Physics2D::Collider2D* Player::GetRollTarget() {
    IPlayerBody* body = _physicsController.Get();
    return body ? body->GetRollTarget(IsFliped) : nullptr;
}
Engine::Terrain::TerrainPath* Player::GetBeamPath() {
    IPlayerBody* body = _physicsController.Get();
    return body ? body->GetBeamPath() : nullptr;
}
void Player::SetBeamPath(Engine::Terrain::TerrainPath* path) {
    if (IPlayerBody* body = _physicsController.Get())
        body->SetBeamPath(path);
}
void Player::TryAttach(AttachType attachType) {
    if (IPlayerBody* body = _physicsController.Get())
        body->Attach(attachType);
}
void Player::AddParentObject(Engine::Transform* parent) {
    if (IPlayerBody* body = _physicsController.Get())
        body->AddParentObject(parent);
}
void Player::RemoveParentObject(Engine::Transform* parent) {
    if (IPlayerBody* body = _physicsController.Get())
        body->RemoveParentObject(parent);
}
void Player::Detach() {
    if (IPlayerBody* body = _physicsController.Get())
        body->Detach();
    // Cleared here as well, so no platform speed is left over when there is no body to do it.
    _platformVelocity = {};
}

void Player::EnableControls(bool enable) {
    if (_guiController)
        _guiController->SetActivePlayerControls(enable);
}

void Player::EnableVisualHUD(bool enable) {
    if (!_guiController)
        return;
    _guiController->EnableInput(enable, enable ? UI::JoystickBlockType::NONE : UI::JoystickBlockType::All);
    _guiController->EnableVisualHUD(enable);
}

void Player::RegisterUsedObject(IUsedObject& usedObject) {
    const Engine::ObjectRef<IUsedObject> ref(&usedObject);
    // Registering twice keeps one entry, so an object is used once per call and one unregister
    // removes it.
    if (std::find(_usedObjects.begin(), _usedObjects.end(), ref) == _usedObjects.end())
        _usedObjects.push_back(ref);
}

void Player::UnregisterUsedObject(IUsedObject& usedObject) {
    const auto found = std::find(_usedObjects.begin(), _usedObjects.end(), Engine::ObjectRef<IUsedObject>(&usedObject));
    if (found != _usedObjects.end())
        _usedObjects.erase(found);
}

void Player::UseObjects() {
    // Works on a copy, because Use may register or unregister objects, and changing the list
    // during the loop would invalidate its iterators. Each reference is checked again just before
    // its call.
    const std::vector<Engine::ObjectRef<IUsedObject>> inReach = _usedObjects;
    for (const auto& usedObject : inReach)
        if (IUsedObject* object = usedObject.Get())
            object->Use();
}

// Zero without an emerald entry; otherwise the count is read from the inventory item on each call.
std::int32_t Player::GetGemsCount() const {
    return _gemsItem ? _gemsItem->Count() : 0;
}

// Does nothing before Init, which sets the action that reports the failed mission.
void Player::ChangeScene(Game::NavigationMapType navigationMapType) {
    if (_changeScene)
        _changeScene(navigationMapType);
}

void Player::SetRenderOrder(int orderLayer) {
    if (Engine::Render::Renderer* renderer = GetBaseRenderObject())
        renderer->SetSortingOrder(orderLayer);
    // The bomb is drawn separately and must be given the same order, or it could end up on the
    // wrong side of the hero.
    if (Units::Weapons::BombWeapon* bomb = _bombWeapon.Get())
        bomb->Reorder(orderLayer);
}

Engine::Render::Renderer* Player::GetBaseRenderObject() const {
    const auto* skeleton = _skeleton.Get();
    return skeleton ? skeleton->GetComponent<Engine::Render::Renderer>() : nullptr;
}

} // namespace Game::Player
