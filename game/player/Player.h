#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/tables/HeroData.h"
#include "data/tables/LaboratoryItem.h"
#include "game/level/IPlatformRider.h"
#include "game/player/DamageZoneInfo.h"
#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/IFlipSkeletonInfo.h"
#include "game/player/IGameController.h"
#include "game/player/IPlayerBody.h"
#include "game/player/IUsedObjectsRegistry.h"
#include "game/player/PlayerEnums.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/player/PlayerSoundType.h"
#include "game/player/ResurrectEffect.h"
#include "game/shared/IMinimapObject.h"
#include "game/shared/ISpecialPlayerProfileActionRegisterator.h"
#include "game/shared/MissionFailInfo.h"
#include "game/shared/SuperAttackInfo.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/BombWeapon.h"
#include "game/units/weapons/WeaponDamager.h"
#include "game/utilites/CameraShake.h"
#include "game/utilites/IPlayerHUDControls.h"
#include "game/utilites/ISpringHolder.h"
#include "game/utilites/Spring.h"
#include "game/utilites/statemachine/StateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/EventData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Player {

// The hero in a mission: turns the HUD's input into request flags, keeps the flags its sensors write, answers the
// state machine's predicates and moves the rigid body for the states. One per mission, made by the spawn point.
//
// Request flags: TryJump, TryRoll, TryUse, TrySuperAttack and TryRunAttack last one frame; TryAttack, JumpOff and
// the restart-move flag stay until a state consumes them; sensor flags until the sensor changes them.
class Player : public Engine::Component,
               public UI::Elements::IMinimapObject,
               public IFlipSkeletonInfo,
               public ISpecialPlayerProfileActionRegisterator,
               public IUsedObjectsRegistry,
               public Game::Utilites::IPlayerHUDControls,
               public Game::Utilites::ISpringHolder,
               public Assets::Sources::Game::Platforms::IPlatformRider {
public:
    using OffsetAction = Runtime::Delegate<void(OffsetCameraType, float)>;

    // Animator parameter ids, -1 when the skeleton's animator lacks them.
    std::int32_t StateIdParametrId = -1;
    std::int32_t LastStateIdParametrId = -1;
    std::int32_t StartStateParametrId = -1;
    std::int32_t FinishStateParametrId = -1;
    std::int32_t IndexParametrId = -1;
    std::int32_t JumpSideBlendParametrId = -1;

    Engine::ObjectRef<Engine::Animator> PlayerAnimator;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> RigidBody;

    bool TryMoveLeft = false;
    bool TryMoveRight = false;
    bool TryMoveUp = false;
    bool TryMoveDown = false;
    bool TryJump = false;
    bool TryAttack = false;
    bool TryRunAttack = false;
    bool TrySuperAttack = false;
    bool TryUse = false;
    bool JumpOff = false;
    bool TryRoll = false;

    float Speed = 1.0f;
    float BeamSpeed = 1.0f;
    float SpeedOnWall = 10.0f;
    float ClampingSpeedOnWall = 20.0f;
    float Velocity = 0.0f;
    float FlyFactor = 0.5f;
    float ImpulseJump = 1.0f;
    float ImpulseHookJump = 1.0f;
    Engine::Vector2 WallForceJump{0.0f, 1.0f};

    bool IsGrounded = false;
    bool IsInBeamTrigger = false;
    bool IsBeam = false;
    bool IsInHangTrigger = false;
    bool IsHang = false;
    bool IsInSlideOnWallTrigger = false;
    bool IsJump = false;
    bool IsJumpOn = false;
    bool IsSlideOnWallState = false;
    bool IsLanded = false;
    bool IsHangDrop = false;
    bool IsOnGround = false;
    float LandedTime = 0.08f;
    float JumpTime = 0.2f;
    float AdjustSpeed = 10.0f;
    float BeamPlayerOffsetUp = 0.1f;
    float DistanceHang = 3.0f;
    float TimeHangupBeforSlide = 0.4f;
    bool IsFliped = false;
    bool IsStun = false;
    float StunTime = 3.0f;
    float TimeoutChangeSideJump = 0.5f;
    float AccelerateJumpOn = 1000.0f;
    float RollSpeed = 75.0f;
    float RollTime = 0.2f;
    float MinRollTime = 0.05f;
    float RollDistanceFromTarget = 6.0f;
    bool canRoll = true;
    float PercentTimeSkipAnimAttack = 0.8f;
    bool CanUseStaminaPoints = true;
    bool IsSlideBroken = false;
    // Horizontal reach of the auto attack; in an attack chain (StateAutoAttack) any target in the sensor counts.
    float AutoAttackDistance = 6.5f;
    bool StateAutoAttack = false;

    // Called once by the spawn point right after the hero and its skeleton are made.
    void Init(IGameController& gameController, Engine::Skeleton::SkeletonAnimation* skeleton,
              PlayerSettingsModel* playerSettingsModel);

    // UI::Elements::IMinimapObject.
    Engine::Transform* GetTransform() override { return &transform(); }
    UI::Elements::OnMapObjectViewType ShowTypeObject() override { return UI::Elements::OnMapObjectViewType::Player; }
    float GetScaleX() override;
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }
    // IFlipSkeletonInfo.
    void SetFlipCallback(FlipAction flipAction) override { _flipAction = std::move(flipAction); }
    void InitFlip() override;
    // ISpecialPlayerProfileActionRegisterator.
    Registrator GetSpecialPlayerProfileActionRegistrator() override;
    const ProfileAction& SpecialPlayerProfileAction() const { return _specialPlayerProfileRegistorAction; }

    // HUD input.
    void Move(const Engine::UI::BaseEventData& eventData);
    void PlayerAction(bool jump);
    void DoJumpOff();

    // Predicates of the state machine's transitions.
    bool WantMove() const;
    bool WantNotMove() const;
    bool WantToFall() const;
    bool IsFall() const;
    bool CanJump() const;
    bool CanRoll() const;
    bool CanAttack() const;
    bool CanRunAttack() const;
    bool CanSuperAttack() const;
    bool CanBeam() const;
    bool CanHang() const;
    bool CanBeamMove() const;
    bool CanNotBeamMove() const;
    bool IsSlideOnWall() const;
    bool IsNotSlideOnWall() const;
    bool IsDead() const;
    bool IsReceivedDamage() const;
    bool ReadyFall() const;
    // Not grounded, at a wall to slide on, and the slide not broken off.
    bool IsOnWall() const;

    // Movement and facing.
    int GetDirectionMove() const;
    void ApplyVelocity();
    void SetRBVelocity(float x, float y);
    void SetRBVelocityX(float x);
    void SetRBVelocityY(float y);
    // Kinematic while a state moves the body itself; dynamic (non-kinematic) otherwise.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const;
    void AddRBForce(Engine::Vector2 force);
    void SetSkeletonFlip(bool flip);
    void LookAtSide(MoveType typeMove) { SetSkeletonFlip(typeMove == MoveType::Left); }
    // Turns the hero around after `t` seconds of game time, unless reset before.
    void ApplyChangeSide(float t);
    void ResetChangeSide();
    void SetPlatformVelocity(Engine::Vector2 velocity) { _platformVelocity = velocity; }
    void SetNormalGravity();
    void SetSlideOnWallGravity();
    void SetNoGravity();
    void BlockMove(BlockMoveLayer layer, MoveType typeMove, bool block);
    // Rolling is blocked on the facing side: the Roll bit of that side's block mask is set.
    bool StopRollMove() const;
    void ClearRestartMove() { _restartMove = false; }
    bool RestartMove() const { return _restartMove; }
    void OnGroundAction(bool onGround);
    void SetLastTimeJump(float time) { _lastJumpTime = time; }
    void UpdateActionButton();
    void SetBlockUpdateActionButton(bool block);
    void SetAnimationState(std::int32_t stateId);

    // Sounds.
    void PlaySound(PlayerSoundType playerSoundType);
    void PlayStepFX();
    void PlayMoveBeamFX();

    // Collisions.
    void IgnoreEnemiesCollision(bool ignore);
    void IgnoreWeaponEnemiesCollision(bool ignore);
    void IgnoreTrapsCollision(bool ignore);

    // Body pass-throughs.
    IPlayerBody* GetPhysicsController() const { return _physicsController.Get(); }
    Engine::Vector2 GetHangPoint();
    void ClearLastHangPoint();
    Engine::Vector3 GetBeamPosition();
    MoveType GetSideSlideOnWall();
    Engine::Physics2D::Collider2D* GetRollTarget();
    Engine::Terrain::TerrainPath* GetBeamPath();
    void SetBeamPath(Engine::Terrain::TerrainPath* path);
    // Moving platforms: IPlatformRider, called by the platforms' attach triggers.
    void AddParentObject(Engine::Transform* parent) override;
    void RemoveParentObject(Engine::Transform* parent) override;
    void TryAttach(AttachType attachType);
    void Detach();

    // HUD and presentation.
    void EnableControls(bool enable) override;
    void EnableVisualHUD(bool enable) override;
    void SetActionCameraTargeetOffset(OffsetAction updateOffset) { _updateOffset = std::move(updateOffset); }
    void SetPlayHealEffectAction(Runtime::Delegate<void()> action) { _playHealEffectAction = std::move(action); }
    void SetHookJumpImpulse(float impulse) { ImpulseHookJump = impulse; }

    // Operable objects in reach.
    void RegisterUsedObject(IUsedObject& usedObject) override;
    void UnregisterUsedObject(IUsedObject& usedObject) override;
    void UseObjects();

    // Combat. Attack is the HUD's attack button; with auto attack on the hero attacks by itself.
    void Attack();
    void SwitchAutoAttack();
    bool IsAutoAttack() const { return _isAutoAttack; }
    // Hands the weapon the hit info of that type, or the first one when the settings have none of it.
    void SetHitInfo(HitType hitType);
    // The Attack hit info's record (shared with the settings), or none.
    std::shared_ptr<Units::ChangeHPInfo> GetHitInfo() const;
    std::shared_ptr<Units::ChangeHPInfo> GetWeaponDamageInfo() const { return GetHitInfo(); }
    void SetupCommonAttackWeapon();
    void SetupRunAttackWeapon();
    void SetupSuperAttackWeapon();
    void EnableWeapon(bool enable);
    void CanEnableWeapon(bool enable) { _canEnableWeapon = enable; }
    bool IsFinishKill() const;
    std::int32_t GetIndexSuperAttack() const;
    // The skeleton's start_attack and end_attack events run these.
    Runtime::Delegate<void()> GetWeaponEnableAction();
    Runtime::Delegate<void()> GetWeaponDisableAction();
    bool IsReadyToAttack(const Engine::SceneObject& enemy);
    Units::Weapons::WeaponDamager* weaponDamager() const { return _weaponDamager.Get(); }

    // Stamina: spends `cost` when there is enough, else warns through the HUD bar and the NotEnergy sound.
    bool CheckStamina(float cost);
    // The common attack's hit action: each hit wins stamina back while the bar is not full.
    void UpdateStaminaPointsByHit();
    float CurrentStaminaPoints() const { return _currentStaminaPoints; }
    float TotalStaminaPoints() const { return _totalStaminaPoints; }

    // Consumables: potions, bombs and the player helper's charges.
    // Reads the equipped potion and bomb; again after the tutorial equips some. A later call keeps the one bomb
    // weapon and counts what this mission already used against the battle limits.
    void InitEquipedLaboratoryItems();
    // Drinks one potion (the HUD's heal button; auto-heal). The button itself keeps the cooldown.
    void Heal();
    // Drinks a potion once health is at or below the auto-heal share and the cooldown is over.
    void AutoHealUpdate();
    // A potion that heals is ready: while it is, the health controller keeps the hero alive at 1 point.
    bool HasHealing() const;
    std::int32_t HealCount() const { return _healHPCount; }
    // The HUD's bomb button: starts aiming, or cancels it.
    void BombAttack();
    // The HUD's answer with the aimed point. A bomb is counted only when one really went off.
    void OnUseBomb(Engine::Vector3 point);
    bool EnableBombAmmingAction(bool enable, IGameController::BombUseAction action);
    Units::Weapons::BombWeapon* bombWeapon() const { return _bombWeapon.Get(); }
    // The potion and bomb taken along and their icons (the fail window gives used ones back).
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* healItem() const { return _healItem; }
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* bombItem() const { return _bombItem; }
    const std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>& healIconSetter() const {
        return _healIconSetter;
    }
    const std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>& bombIconSetter() const {
        return _bombIconSetter;
    }
    // Player helper: the HUD display, charges won per pickup and spent per use.
    void SetRefreshPlayerHelperInfoAction(Runtime::Delegate<void(const SuperAttackInfo&)> event);
    void AddChangePlayerHelperCount();
    // The helper ability's apply action: spends a charge, never below none.
    void UsePlayerHelper();
    void SetRefreshUsePlayerHelperAction(Runtime::Delegate<void()> listener) {
        _refreshUsePlayerHelperAction = std::move(listener);
    }
    const SuperAttackInfo& playerHelperInfo() const { return _playerHelperInfo; }
    // The skin's settings hand themselves in at spawn: the helper ability point and the heal effect's potion icon
    // are theirs.
    void SetExtraSettings(ExtraSettingsPlayer* extraSettings) { _extraSettings = extraSettings; }
    // Where helper ability effects are placed; none before the skin's settings are in.
    Engine::Transform* GetPlayerHelperAbilityTransform() const;

    // Hero parameters and battle modifiers.
    // Health and the attack and super-attack records from the hero table, the equipment and the player helper;
    // a mission without tables keeps the template's values.
    void ApplyHeroParams();
    void ApplyAttackMultiplier(float multiplier);
    void ApplySuperAttackMultiplier(float multiplier);
    void ApplyBombMultiplier(float multiplier);
    // Replaces the factor on every potion.
    void ApplyHealMultiplier(float multiplier) { _healMultiplier = multiplier; }
    // Compounds with earlier calls.
    void ApplyStaminaPointsMultiplier(float multiplier);
    // Charges per pickup, rounded down.
    void ApplyChargeHelperMultiplier(float multiplier);
    std::int32_t PlayerHelperIncreaseChargeCount() const { return _playerHelperIncreaseChargeCount; }
    // Percent of maximum health healed (positive) or taken (negative) by each helper use / super attack.
    void ApplyUseHelperHeal(float usePlayerHelperHeal) { _usePlayerHelperHeal = usePlayerHelperHeal; }
    void ApplySuperAttackHeal(float useSuperAttackHeal) { SetUseSuperAttackHeal(useSuperAttackHeal); }
    float StaminaPointsForRoll() const { return _staminaPointsForRoll; }
    // After trap damage the hero's hits are multiplied by `percentDamage` for `time` seconds.
    void ApplyTrapBusterBuff(float time, float percentDamage);
    // A damage zone around the hero: the attack record times the zone's share, within its radius. A later call
    // keeps the zone and its pulse mode and replaces its damage and radius.
    void InitZoneDamag(const DamageZoneInfo& zoneInfo);
    // One pulse of the zone now, and single pulses from then on.
    void ApplyZoneDamag();
    Units::Weapons::WeaponDamager* zoneWeapon() const { return _zoneWeapon.Get(); }

    // Super attack. A press asks for one; the charge is spent only when the super-attack state takes the request,
    // so a press the hero cannot act on (airborne, stunned) keeps it.
    void SuperAttack();
    bool HasSuperAttack() const { return _superAttackInfo.Count > 0; }
    void ChangeSuperAttackCount(std::int32_t count);
    void SetReadySuperAttack(bool ready);
    const SuperAttackInfo& superAttackInfo() const { return _superAttackInfo; }
    void SetRefreshSuperAttackInfoAction(Runtime::Delegate<void(const SuperAttackInfo&)> event);
    void SetSuperAttackUsedAction(const Runtime::Delegate<void()>& listener) {
        _superAttackUsedAction.Subscribe(listener);
    }
    void SuperAttackUsed() { _superAttackUsedAction.Raise(); }
    // Called by the super-attack state when it starts: spends one charge and applies the super attack's health
    // change. False when there was no charge.
    bool SpendSuperAttack();
    // Percent of maximum health healed (positive) or taken (negative) by each super attack.
    void SetUseSuperAttackHeal(float percent) { _useSuperAttackHeal = percent; }
    bool IsSuperAttack = false;

    // Stuns the hero for StunTime seconds of game time from now; a stun during a stun extends it.
    void StartStun();
    // On at once; off after GodModeAfterSuperAttack seconds of game time (the block is counted).
    void SetDamageBlock(bool block);
    void ResetReceiveDamage();

    // Falls, death and resurrection.
    // A landing at `speed` (the fall's largest downward speed) hurts from the template's fall-damage speed on,
    // growing with the square of the speed. A template without that speed (0) takes no fall damage.
    void ApplyFallDamage(float speed);
    // The body falls faster than the fall-damage speed: the fall state lands hard.
    bool IsWillFallDamage() const;
    // Offers the paid resurrection; the death state calls it once per death.
    void TryResurrect();
    float GetTimeoutBeforShowWindowResurrect() const { return _timeoutBeforShowWindowResurrect; }

    // Health changes, paid resurrection and the debug switches.
    // Every applied health change (heals too): stuns, counts the damage into the statistics and plays its sounds.
    void ApplyChangeHP(Engine::Vector3 pos, Engine::Vector3 dir, const Units::ChangeHPInfo& damageInfo);
    // The price of the next resurrection; the last price repeats. 0 without prices.
    std::int32_t GetActualResurrectPrice() const;
    // The resurrect window's accept action: pays, reports, plays the effect and brings the hero back.
    void Resurrect();
    void ReportResurrectWithPrice();
    // The fail window's record: its advert choices and the potions and bombs used, which it may give back.
    Assets::Sources::Game::Utilites::MissionFailViewInfo GetRewertItems();
    GameModes::MissionFailInfo GetMissionFailInfo();
    void Kill();
    void PreKill();
    void SwitchPeaceMode(bool peaceMode);
    void SwitchGodMode(bool godMode);
    void SwitchFlyMode(bool flyMode);
    bool IsFlyMode() const { return _flyMode; }

    // Hooks the hero to the mission's counters and takes the stored auto-attack switch.
    void SetGameStatistics(Game::Statistics::PlayerStatistics* playerStatistics);
    // The player's emeralds: 0 when the mission has no inventory or the inventory no emerald entry.
    std::int32_t GetGemsCount() const;
    // Leaves the mission after a failure.
    void ChangeScene(Game::NavigationMapType navigationMapType);

    // The skeleton renderer's sorting order (and the bomb weapon's, once it has one).
    void SetRenderOrder(int orderLayer);
    Engine::Render::Renderer* GetBaseRenderObject() const;

    // Battle camera: the follow on the hero template and the shake on the mission camera. Without a follow,
    // switching it does nothing.
    void EnableCameraSpring(bool enable);
    Utilites::Spring* GetSpring() override { return _cameraSpring.Get(); }

    // Locomotion states: body smoothing and the animator's triggers and blend.
    void SetInterpolation(Engine::Physics2D::RigidbodyInterpolation2D interpolation);
    // Both skip an id of -1 (a parameter the animator lacks).
    void SetAnimatorTrigger(std::int32_t parameterId);
    void ResetAnimatorTrigger(std::int32_t parameterId);
    // "jumpSideBlend" is 1 while the hero steers in the air, else 0.
    void UpdateJumpSideBlend();

    Engine::Skeleton::SkeletonAnimation* skeleton() const { return _skeleton.Get(); }
    Utilites::StateMachine::StateMachine* stateMachine() const { return _stateMachine.get(); }

    HALVO_FIELDS(Player, HALVO_FIELD(RigidBody, "RigidBody"), HALVO_FIELD(_healthController, "_healthController"),
                 HALVO_FIELD(_physicsController, "_physicsController"), HALVO_FIELD(Speed, "Speed"),
                 HALVO_FIELD(BeamSpeed, "BeamSpeed"), HALVO_FIELD(SpeedOnWall, "SpeedOnWall"),
                 HALVO_FIELD(ClampingSpeedOnWall, "ClampingSpeedOnWall"), HALVO_FIELD(FlyFactor, "FlyFactor"),
                 HALVO_FIELD(ImpulseJump, "ImpulseJump"), HALVO_FIELD(ImpulseHookJump, "ImpulseHookJump"),
                 HALVO_FIELD(WallForceJump, "WallForceJump"), HALVO_FIELD(LandedTime, "LandedTime"),
                 HALVO_FIELD(JumpTime, "JumpTime"), HALVO_FIELD(AdjustSpeed, "AdjustSpeed"),
                 HALVO_FIELD(BeamPlayerOffsetUp, "BeamPlayerOffsetUp"), HALVO_FIELD(DistanceHang, "DistanceHang"),
                 HALVO_FIELD(TimeHangupBeforSlide, "TimeHangupBeforSlide"),
                 HALVO_FIELD(_slideOnWallGravity, "_slideOnWallGravity"), HALVO_FIELD(_normalGravity, "_normalGravity"),
                 HALVO_FIELD(StunTime, "StunTime"), HALVO_FIELD(_angleJumpOff, "_angleJumpOff"),
                 HALVO_FIELD(_timeoutJumpFromMove, "_timeoutJumpFromMove"),
                 HALVO_FIELD(TimeoutChangeSideJump, "TimeoutChangeSideJump"),
                 HALVO_FIELD(AccelerateJumpOn, "AccelerateJumpOn"), HALVO_FIELD(RollSpeed, "RollSpeed"),
                 HALVO_FIELD(RollTime, "RollTime"), HALVO_FIELD(MinRollTime, "MinRollTime"),
                 HALVO_FIELD(RollDistanceFromTarget, "RollDistanceFromTarget"), HALVO_FIELD(canRoll, "canRoll"),
                 HALVO_FIELD(PercentTimeSkipAnimAttack, "PercentTimeSkipAnimAttack"),
                 HALVO_FIELD(AutoAttackDistance, "AutoAttackDistance"), HALVO_FIELD(_weaponDamager, "_weaponDamager"),
                 HALVO_FIELD(_fallDamage, "_fallDamage"), HALVO_FIELD(_fallDamageSpeed, "_fallDamageSpeed"),
                 HALVO_FIELD(_timeoutBeforShowWindowResurrect, "_timeoutBeforShowWindowResurrect"),
                 HALVO_FIELD(_resurrectEffect, "_resurrectEffect"), HALVO_FIELD(_cameraSpring, "_cameraSpring"),
                 HALVO_FIELD(_bombWeaponProto, "_bombWeaponProto"), HALVO_FIELD(_zoneWeaponProto, "_zoneWeaponProto"))

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The moving layer whose block bit applies now.
    BlockMoveLayer CurrentBlockLayer() const;
    bool LeftMoveAllowed() const;
    bool RightMoveAllowed() const;
    bool HasRollTargetAhead();
    void UpdateHorizontalOffset(float velocityX);
    void InitStateMachine();
    float StaminaFraction() const;
    void StepStateMachine();
    void ReadAnimatorParameters();
    Engine::Routine ChangeSideRoutine(float t);
    Engine::Routine StunRoutine();
    Engine::Routine LiftDamageBlockRoutine();
    void PushSuperAttackInfo();
    void UpdateAutoAttack();
    void ApplyRunAttackDamage();
    void EnableWeaponByEvent();
    void DisableWeaponByEvent();

    IGameController* _gameController = nullptr;
    // The HUD may be destroyed before the hero when the level goes.
    Engine::InterfaceRef<IGUIController> _guiController;
    PlayerSettingsModel* _playerSettingsModel = nullptr;
    Engine::ObjectRef<Units::Weapons::WeaponDamager> _weaponDamager;
    Engine::ObjectRef<Units::HealthController> _healthController;
    Engine::ObjectRef<IPlayerBody> _physicsController;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeleton;
    std::unique_ptr<Utilites::StateMachine::StateMachine> _stateMachine;
    bool _lastTryMoveDown = false;
    bool _restartMove = false;
    Engine::Vector2 _platformVelocity;
    std::int32_t _blockLeftMove = 0;
    std::int32_t _blockRightMove = 0;
    std::vector<Engine::ObjectRef<IUsedObject>> _usedObjects;
    float _lastJumpTime = 0.0f;
    float _slideOnWallGravity = 0.0f;
    float _normalGravity = 1.0f;
    FlipAction _flipAction;
    float _angleJumpOff = 45.0f;
    float _timeoutJumpFromMove = 0.4f;
    float _lastTimeOnGround = 0.0f;
    // Fall damage: ChangeHP is the share of maximum health a landing at exactly _fallDamageSpeed costs.
    std::shared_ptr<Units::ChangeHPInfo> _fallDamage;
    float _fallDamageSpeed = 0.0f;
    float _timeoutBeforShowWindowResurrect = 1.0f;
    float _godModeAfterResurrect = 3.0f;
    float _resurrectKoef = 0.5f;
    std::vector<std::int32_t> _resurrectPrices{3, 4, 5};
    float _godModeAfterSuperAttack = 0.5f;
    float _autoHealPercentHP = 0.5f;
    float _totalStaminaPoints = 100.0f;
    float _staminaPointsForRoll = 50.0f;
    float _hitIncreaseStaminaPoints = 5.0f;
    float _currentStaminaPoints = 0.0f;
    Runtime::Event<float, bool> _staminaPointsUpdate;
    Runtime::Delegate<void(float, bool)> _rollBarListener;
    Runtime::Delegate<void(const UI::Elements::CooldownHealRefresher&)> _refreshHealButton;
    Runtime::Delegate<void(bool)> _refreshAutoAttackEvent;
    std::int32_t _healHPCount = 0;
    float HealHPCooldown = 2.0f;
    // Consumables.
    bool PotionHeals() const;
    void PushPlayerHelperInfo();
    // Heals (positive) or takes (negative) that percent of maximum health, for the reason.
    void ChangeHealthByPercent(float percent, Units::ReasonChangeHP reason);
    void TakePotion(Metagame::MetagameTablesData::InventoryItems::InventoryItem* item,
                    const Metagame::MetagameTablesData::InventoryItems::LaboratoryItem& row);
    void TakeBombs(Metagame::MetagameTablesData::InventoryItems::InventoryItem* item,
                   const Metagame::MetagameTablesData::InventoryItems::LaboratoryItem& row,
                   const UI::Elements::RefreshBombButtonAction& refreshBombButton);
    Metagame::MetagameTablesData::InventoryItems::HeroParamType _healType =
        Metagame::MetagameTablesData::InventoryItems::HeroParamType::Health;
    float _healValue = 0.0f;
    float _healMultiplier = 1.0f;
    double _lastHealTime = 0.0;
    // Potions drunk in this mission, counted against the battle limit when the items are read again.
    std::int32_t _drunkHealCount = 0;
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* _healItem = nullptr;
    std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> _healIconSetter;
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* _bombItem = nullptr;
    std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> _bombIconSetter;
    Engine::ObjectRef<Engine::Template> _bombWeaponProto;
    Engine::ObjectRef<Units::Weapons::BombWeapon> _bombWeapon;
    bool _bombAimming = false;
    std::int32_t _playerHelperIncreaseChargeCount = 1;
    SuperAttackInfo _playerHelperInfo;
    Runtime::Delegate<void(const SuperAttackInfo&)> _refreshPlayerHelperInfoEvent;
    Runtime::Delegate<void()> _refreshUsePlayerHelperAction;
    float _usePlayerHelperHeal = 0.0f;
    Engine::ObjectRef<ExtraSettingsPlayer> _extraSettings;
    // Hero parameters and battle modifiers.
    const Metagame::MetagameTablesData::HeroData* MissionHeroData() const;
    std::shared_ptr<Units::ChangeHPInfo> HitRecord(HitType hitType) const;
    void RegisterHealthListeners();
    void UnregisterHealthListeners();
    // On the health controller, in registration order: damage, health bar, healing, then the trap buffs.
    std::vector<Runtime::ScopedSubscription> _healthSubscriptions;
    Engine::ObjectRef<Engine::Template> _zoneWeaponProto;
    Engine::ObjectRef<Units::Weapons::WeaponDamager> _zoneWeapon;
    OffsetAction _updateOffset;
    Runtime::Delegate<void()> _playHealEffectAction;
    bool _blockUpdateActionButton = false;
    IPlayerInventory* _inventory = nullptr;
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* _gemsItem = nullptr;
    Game::Statistics::PlayerStatistics* _playerStatistics = nullptr;
    Runtime::Delegate<void(Game::NavigationMapType)> _changeScene;
    Runtime::Delegate<bool(bool, IGameController::BombUseAction)> _enableBombAmmingAction;
    Engine::Coroutine changeSide;
    std::int32_t _resurectionIndex = 0;
    ProfileAction _specialPlayerProfileRegistorAction;
    bool _isAutoAttack = false;
    double _attackTime = 0.0;
    bool _canEnableWeapon = false;
    SuperAttackInfo _superAttackInfo;
    Runtime::Delegate<void(const SuperAttackInfo&)> _refreshSuperAttackInfoEvent;
    Runtime::Event<> _superAttackUsedAction;
    float _useSuperAttackHeal = 0.0f;
    // Units touched by the run-attack sensor at the last look: each contact hits once.
    std::vector<Engine::ObjectRef<Units::HealthController>> _runAttackContacts;
    Engine::Coroutine _stun;

    // Paid resurrection and the debug switches.
    Engine::Routine ResurrectRoutine();
    Engine::ObjectRef<Effects::ResurrectEffect> _resurrectEffect;
    bool _flyMode = false;

    // Battle camera.
    void InitCamera();
    void UpdateCameraAttackState();
    Engine::ObjectRef<Utilites::Spring> _cameraSpring;
    Engine::ObjectRef<Utilites::CameraShake> _cameraShake;
};

} // namespace Game::Player
