#pragma once

#include "game/shared/EnemyAttackStateInfo.h"
#include "game/shared/IEnemyProfileInfo.h"
#include "game/shared/IFrustumCullListener.h"
#include "game/shared/IMinimapObject.h"
#include "game/shared/TutorialTargetType.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/DebuffInfo.h"
#include "game/units/HealthController.h"
#include "game/units/IEnemyController.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/EnemyEnums.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/IBaseSuperAttackController.h"
#include "game/units/enemies/IEnemyAttackTicketHelper.h"
#include "game/units/enemies/IEnemyGameController.h"
#include "game/units/enemies/IOwnerInfo.h"
#include "game/units/enemies/ISuperAttackHelper.h"
#include "game/units/enemies/MoveChecker.h"
#include "game/units/weapons/RangeWeaponDamager.h"
#include "platform/animation/Animator.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Game::Units::Enemies {

// An ordinary enemy: hosts its behaviour tree and does what the tree decides. The tree talks to it only through
// named tree variables, bound once at initialisation by name and kind (Variables below); a variable the tree lacks
// is skipped: reads give the caller's default, writes go nowhere. Each frame while alive it sends the tree's
// animation state to the animator and the body, runs the attack window, writes the free sides, faces the skeleton,
// updates the anger and the hit flash; damage calms it; at death it plays its death and dissolves.
//
// Made by a spawn point from an enemy-controller template (body, colliders, four side sensors, health, tree) with
// a skeleton template under it, then initialised with Init once the mission's mode applied the enemy's table row.
class EnemyController : public Engine::Component,
                        public Units::IEnemyController,
                        public IEnemyProfileInfo,
                        public FrustumCulling::Core::IFrustumCullListener,
                        public UI::Elements::IMinimapObject,
                        public Pets::IOwnerInfo,
                        public SuperAttack::ISuperAttackHelper {
public:
    enum class AttackState : std::int32_t { Wait = 0, Doing = 1, Finish = 2 };

    using DeadAction = HealthController::DeadAction;
    using KilledBySuperAttackAction = Runtime::Delegate<void()>;

    // The tree variables the controller binds: the contract with the trees.
    struct Variables {
        static constexpr std::string_view StateId = "stateId";               // int
        static constexpr std::string_view CanMove = "canMove";               // int: bit 1 left, bit 2 right free
        static constexpr std::string_view Flip = "flip";                     // bool: true = facing right
        static constexpr std::string_view AgressiveValue = "agressiveValue"; // float: anger level 0..1
        static constexpr std::string_view ResetAgressiveValue = "resetAgressiveValue";           // bool
        static constexpr std::string_view AngerLevelSkip = "angerLevelSkip";                     // float
        static constexpr std::string_view SeeTarget = "seeTarget";                               // bool
        static constexpr std::string_view DeltaHeightAnger = "deltaHeightAnger";                 // float
        static constexpr std::string_view DeltaHeightDamage = "deltaHeightDamage";               // float
        static constexpr std::string_view DistanceToTargetToMove = "distanceToTargetToMove";     // float
        static constexpr std::string_view DistanceToTargetToAttack = "distanceToTargetToAttack"; // float
        static constexpr std::string_view Target = "target";                                     // transform
        static constexpr std::string_view ReadyAttack = "readyAttack";                           // bool
        static constexpr std::string_view ReadySuperAttack = "readySuperAttack";                 // bool
        static constexpr std::string_view HasDamage = "hasDamage";                               // bool
        static constexpr std::string_view SeeRadius = "seeRadius";                               // float
        static constexpr std::string_view HealthPoints = "healthPoints";                         // float
        static constexpr std::string_view AttackTime = "attackTime";                             // float
        static constexpr std::string_view WalkSpeed = "walkSpeed";                               // float
        static constexpr std::string_view RunSpeed = "runSpeed";                                 // float
        static constexpr std::string_view PatrolDelayMin = "patrolDelayMin";                     // float
        static constexpr std::string_view PatrolDelayMax = "patrolDelayMax";                     // float
        static constexpr std::string_view TargetType = "targetType";                             // TargetType
    };

    // The animator parameters the controller sets, looked up by name once.
    struct Parameters {
        static constexpr std::string_view StateId = "stateId";                   // int
        static constexpr std::string_view LastStateId = "lastStateId";           // int
        static constexpr std::string_view HasNewState = "hasNewState";           // trigger
        static constexpr std::string_view AttackSpeed = "AttackSpeed";           // float
        static constexpr std::string_view RangeAttackSpeed = "RangeAttackSpeed"; // float
        static constexpr std::string_view SuperAttackSpeed = "SuperAttackSpeed"; // float
    };

    // Animator parameter ids; -1 when the animator lacks the parameter.
    std::int32_t StateIdParametrId = -1;
    std::int32_t LastStateIdParametrId = -1;
    std::int32_t HasNewStateParametrId = -1;
    std::int32_t AttackSpeedParametrId = -1;
    std::int32_t RangeAttackSpeedParametrId = -1;
    std::int32_t SuperAttackSpeedParametrId = -1;

    EnemyController();
    ~EnemyController() override;

    // From the spawn point once the row is applied: the mission controller; the skeleton instance's animator,
    // renderer and skeleton; its settings; the order added to the renderer's for the enemy's projectiles; whether
    // the enemy carries a player-helper charge. Binds the tree variables and sets health, effects and weapons.
    void Init(IEnemyGameController* gameController, Engine::Animator* animator, Engine::Render::Renderer* renderer,
              Engine::Skeleton::SkeletonAnimation* skeleton, EnemySettings* enemySettings,
              std::int32_t projectileOrderIncrement, bool hasPlayerHelperCharge);

    // Death listeners, on the health controller.
    void RegisterDeadAction(const DeadAction& action);
    void UnregisterDeadAction(const DeadAction& action);
    // Told once when the enemy dies of a super-attack hit, besides the death listeners.
    void RegisterKilledBySuperAttackAction(const KilledBySuperAttackAction& action);
    void UnregisterKilledBySuperAttackAction(const KilledBySuperAttackAction& action);

    // IEnemyProfileInfo: the HUD widget.
    TutorialTargetType GetTutorialTargetType() const override { return _tutorialTargetType; }
    bool ShowAngryBar() override;
    bool ShowPlayerHelperEffect() const override { return _hasPlayerHelperCharge; }
    bool ShowHealthBar() override;
    Engine::Transform* GetProfileUpTransform() const override;
    Engine::Transform* GetProfileMiddleTransform() const override;
    Engine::Transform* GetProfileDownTransform() const override;
    float GetCurrentHealthPoint() const override;
    float GetTotalHealthPoint() const override;
    float GetCurrentAngerPoint() const override { return _currentAngerPoint; }
    // The settings' TotalAngerPoint, or 1 when that is 0 or less.
    float GetTotalAngerPoint() const override;
    // Forwarded to the health controller.
    void RegisterReceiveDamageAction(const ReceiveDamageAction& action) override;
    void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) override;
    void RegisterDebuffAction(const DebuffAction& action) override;
    void UnregisterDebuffAction(const DebuffAction& action) override;
    void RegisterAttackStateAction(const AttackStateAction& action) override;
    void UnregisterAttackStateAction(const AttackStateAction& action) override;

    // Target types, set by abilities and debuffs; ignored once dead.
    void SetTargetType(Units::TargetType targetType);
    Units::TargetType GetTargetType() const override { return _lastTargetType; }
    void SetTutorialTarget(TutorialTargetType tutorialTargetType) { _tutorialTargetType = tutorialTargetType; }
    // The modes and the ticket controller set these on every spawned enemy.
    void SetBaseEnemySettings(BaseEnemySetting* baseEnemySetting) { _baseEnemySetting = baseEnemySetting; }
    void RegistorAttackTicketHelper(IEnemyAttackTicketHelper* attackTicketHelper) {
        _attackTicketHelper = attackTicketHelper;
    }

    bool HasPlayerHelperCharge() const { return _hasPlayerHelperCharge; }
    EnemyAttackerType GetEnemyAttackerType() const;
    bool IsDead() const override;

    // UI::Elements::IMinimapObject.
    Engine::Transform* GetTransform() override { return &transform(); }
    UI::Elements::OnMapObjectViewType ShowTypeObject() override;
    // 1 when facing right.
    float GetScaleX() override;
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

    // Pets::IOwnerInfo: what a pet reads of its owner (with IsDead and GetTargetType).
    // The world position of the settings' PetPointBack, or the enemy's own without one.
    Engine::Vector3 GetTargetPosition() const override;
    bool IsFliped() const override;

    // SuperAttack::ISuperAttackHelper.
    Engine::Physics2D::Collider2D* GetTargetCollider() override;

    // Culling: whether the enemy may be culled now (not while its super attack runs).
    bool IsCullAccess();
    // Culling switches the enemy's own components; the enemy itself has nothing more to do.
    void OnEnableChanged(bool /*value*/) override {}
    void SetTargetVelocity(float /*velocity*/) {}

    // Binds `field` to the tree's variable of that name and kind; none when the tree lacks it.
    template <class T>
    void InitVariable(std::string_view name, std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& field) {
        field = _behaviorTree ? _behaviorTree->GetVariable<T>(name) : nullptr;
    }
    // The variable's value, or `def` when it is unbound.
    template <class T>
    static T GetBehaviorValue(const std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& variable, T def) {
        return variable ? variable->Value() : def;
    }
    // Writes only a bound variable.
    template <class T>
    static void SetBehaviorValue(const std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& variable, T value) {
        if (variable)
            variable->SetValue(std::move(value));
    }

    AttackState attackState() const { return _attack; }
    HealthController* healthController() const { return _hpController.Get(); }
    Engine::Behaviour::BehaviorTree* behaviorTree() const { return _behaviorTree.Get(); }
    EnemySettings* enemySettings() const { return _enemySettings.Get(); }

    HALVO_FIELDS(EnemyController, HALVO_FIELD(_hpController, "_hpController"),
                 HALVO_FIELD(_behaviorTree, "_behaviorTree"), HALVO_FIELD(_collider, "_collider"),
                 HALVO_FIELD(_unitsCollider, "_unitsCollider"), HALVO_FIELD(_rollCollider, "_rollCollider"),
                 HALVO_FIELD(_leftUpMoveChecker, "_leftUpMoveChecker"),
                 HALVO_FIELD(_leftDownMoveChecker, "_leftDownMoveChecker"),
                 HALVO_FIELD(_rightUpMoveChecker, "_rightUpMoveChecker"),
                 HALVO_FIELD(_rightDownMoveChecker, "_rightDownMoveChecker"),
                 HALVO_FIELD(_missTransformLeft, "_missTransformLeft"),
                 HALVO_FIELD(_missTransformRight, "_missTransformRight"), HALVO_FIELD(_rigidbody, "_rigidbody"))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    using TargetRef = Engine::Behaviour::TransformRef;
    template <class T> using Variable = std::shared_ptr<Engine::Behaviour::SharedVariable<T>>;

    // The bound tree variables; none where the tree lacks one.
    struct TreeVariables {
        Variable<int> stateId;
        Variable<int> canMove;
        Variable<bool> flip;
        Variable<float> angerValue;
        Variable<bool> resetAgressiveValue;
        Variable<float> angerLevelSkip;
        Variable<bool> seeTarget;
        Variable<float> deltaHeightAnger;
        Variable<float> deltaHeightDamage;
        Variable<float> distanceToTargetToMove;
        Variable<float> distanceToTargetToAttack;
        Variable<TargetRef> target;
        Variable<bool> readyAttack;
        Variable<bool> readySuperAttack;
        Variable<bool> hasDamage;
        Variable<float> seeRadius;
        Variable<float> hp;
        Variable<float> attackTime;
        Variable<float> walkSpeed;
        Variable<float> runSpeed;
        Variable<float> patrolDelayMin;
        Variable<float> patrolDelayMax;
        Variable<Units::TargetType> targetType;
    };

    // The current attack in the Attack state.
    struct AttackWindow {
        bool projectileSpawned = false;
        double timeAttack = 0.0;
        Engine::Vector3 targetPos;
    };

    // Anger and the delay before an attack.
    struct Anger {
        bool targetInDamageZone = false;
        bool waitingAttack = false;
        double waitingAttackTime = 0.0;
    };

    // The death and its dissolve.
    struct Death {
        bool dead = false;
        // The intake told of this death (the charge, the super-attack kill).
        bool killReported = false;
        double startDisolveTime = 0.0;
    };

    void Initialization(std::int32_t projectileOrderIncrement);
    void ReadAnimatorParameters();
    void BindVariables();
    // Registers with the HUD and the health controller while enabled, alive and initialised; withdraws otherwise.
    void SetEnabledState(bool enabled);
    void UpdateAlive();
    void SetAnimationState(std::int32_t stateId);
    void UpdateWeaponEnable();
    void ReportMiss(bool blocked);
    void UpdateCanMove();
    void UpdateFlip();
    void UpdateAngerPoint();
    void UpdateHitFlash();
    void UpdateSounds();
    void SetReadyAttack();
    void SetAttackStateView();
    bool CanUseSuperAttack() const;
    void RegisterAttack(EnemyAttackType attackType);
    void DecreaseAngerPoint(Engine::Vector3 position, Engine::Vector3 direction, const ChangeHPInfo& damageInfo);
    void Die();
    // Leaves the HUD and the health controller's damage listeners.
    void Withdraw();
    void UpdateDisolve();
    void SetKinematic(bool kinematic);
    void SetMoveCheckersPlayerMode(bool checkPlayer);
    void SetMeleeWeapon(bool enable);
    void SetDamageMaterial(bool enable);
    void PlaySound(const Sound::SoundModel* soundModel) const;
    Engine::Transform* TargetTransform() const;
    // The four side sensors; none where the template sets none.
    std::array<Checkers::MoveChecker*, 4> MoveCheckers() const {
        return {_leftUpMoveChecker.Get(), _leftDownMoveChecker.Get(), _rightUpMoveChecker.Get(),
                _rightDownMoveChecker.Get()};
    }
    template <class F> void OnHealth(F call) const {
        if (HealthController* health = _hpController.Get())
            call(*health);
    }

    IEnemyGameController* _gameController = nullptr;
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeleton;
    Engine::ObjectRef<EnemySettings> _enemySettings;
    Engine::ObjectRef<HealthController> _hpController;
    Engine::ObjectRef<Engine::Behaviour::BehaviorTree> _behaviorTree;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _unitsCollider;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _rollCollider;
    Engine::ObjectRef<Checkers::MoveChecker> _leftUpMoveChecker;
    Engine::ObjectRef<Checkers::MoveChecker> _leftDownMoveChecker;
    Engine::ObjectRef<Checkers::MoveChecker> _rightUpMoveChecker;
    Engine::ObjectRef<Checkers::MoveChecker> _rightDownMoveChecker;
    Engine::ObjectRef<Engine::Transform> _missTransformLeft;
    Engine::ObjectRef<Engine::Transform> _missTransformRight;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _disolveEffects;
    Engine::ObjectRef<BaseEnemySetting> _baseEnemySetting;
    IEnemyAttackTicketHelper* _attackTicketHelper = nullptr;
    SuperAttack::IBaseSuperAttackController* _supperAttackController = nullptr;
    Engine::ObjectRef<Weapons::RangeWeaponDamager> _rangeWeapon;

    TreeVariables _variables;
    AttackWindow _attackWindow;
    Anger _anger;
    Death _death;

    bool _initialized = false;
    // Registered with the HUD and the health controller (enabled, alive and initialised).
    bool _registered = false;
    float _currentAngerPoint = 0.0f;
    static constexpr float _disolveTime = 0.5f;
    static constexpr float _timeMaterialReset = 0.1f;
    float _curTimeMaterialReset = 0.0f;
    std::int32_t _lastStateId = -1;
    bool _haveShowed = false;
    Units::TargetType _lastTargetType = Units::TargetType::Default;
    TutorialTargetType _tutorialTargetType = TutorialTargetType::None;
    bool _lastSeeTarget = false;
    bool _agro2Played = false;
    bool _useBackPoint = true;
    bool _hasPlayerHelperCharge = false;
    AttackState _attack = AttackState::Finish;
    EnemyAttackStateInfo _attackStateInfo;

    Runtime::Event<> _killedBySuperAttackAction;
    Runtime::Event<const EnemyAttackStateInfo&> _attackInfoAction;
    Runtime::Event<Engine::Vector3, Engine::Vector3, const std::string&, Units::ReasonChangeHP> _missAttackEvent;
    // The damage listeners while enabled and alive: the anger intake and the HUD's damage numbers.
    Runtime::ScopedSubscription _damageSubscription;
    Runtime::ScopedSubscription _damageNumbersSubscription;
    // The HUD the enemy's profile is shown on, while it is.
    // The HUD may be destroyed before the enemy when the level goes.
    Engine::InterfaceRef<UI::IEnemyHUD> _profileHUD;
};

} // namespace Game::Units::Enemies
