#pragma once

#include "core/adapters/SoundModel.h"
#include "data/models/TutorialStepType.h"
#include "game/shared/IBossEnemyProfileInfo.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EntBossSettings.h"
#include "game/units/enemies/IBaseSuperAttackController.h"
#include "game/units/enemies/IBossGameController.h"
#include "platform/animation/Animator.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Units::Enemies::EntBoss {

// The Ent boss: driven by its behaviour tree through named tree variables (Variables below; one the tree lacks is
// skipped), it sends the tree's state to its animator and body, and forwards the animator's phase events to the
// state's attack behaviour and to the state's health object, the only place it can be hit, and then only between
// Phase_2 and Phase_3, while the part's skin shows. The HUD gets its boss panel once the appearance ends.
class EntBossController : public Engine::Component,
                          public IBossEnemyProfileInfo,
                          public SuperAttack::IBaseSuperAttackController {
public:
    // The tree variables the boss binds: the contract with its trees.
    struct Variables {
        static constexpr std::string_view ReadyAttack = "readyAttack";           // bool
        static constexpr std::string_view Target = "target";                     // transform
        static constexpr std::string_view Speed = "speed";                       // float
        static constexpr std::string_view TargetDistance = "targetDistance";     // float
        static constexpr std::string_view AttackDistance = "attackDistance";     // float
        static constexpr std::string_view SeeRadius = "seeRadius";               // float
        static constexpr std::string_view StateId = "stateId";                   // int: an AnimationState
        static constexpr std::string_view DelayAfterAttack = "delayAfterAttack"; // float
        static constexpr std::string_view ResetAttack = "resetAttack";           // bool
        static constexpr std::string_view Appeared = "appeared";                 // bool
        static constexpr std::string_view AppearanceTime = "appearanceTime";     // float
        static constexpr std::string_view NeedShowTutorial = "needShowTutorial"; // bool
    };

    // The animator parameters, looked up by name at start.
    struct Parameters {
        static constexpr std::string_view StateId = "stateId";         // int
        static constexpr std::string_view LastStateId = "lastStateId"; // int
        static constexpr std::string_view HasNewState = "hasNewState"; // trigger
        static constexpr std::string_view ResetAttack = "resetAttack"; // trigger
    };

    // Animator parameter ids; -1 when the animator lacks the parameter.
    std::int32_t StateIdParametrId = -1;
    std::int32_t LastStateIdParametrId = -1;
    std::int32_t HasNewStateParametrId = -1;
    std::int32_t ResetAttackParametrId = -1;

    EntBossController();
    ~EntBossController() override;

    // IBossEnemyProfileInfo: the HUD's boss panel.
    bool ShowHealthBar() override { return true; }
    float GetCurrentHealthPoint() const override;
    float GetTotalHealthPoint() const override;
    std::string GetLocalizedName() const override { return _settings.Name; }
    // The part that can be hit in the current state, or none.
    Engine::Transform* GetBombTransform() const override;
    void RegisterReceiveDamageAction(const ReceiveDamageAction& action) override;
    void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) override;

    // SuperAttack::IBaseSuperAttackController: phase events from the animator's state senders.
    void Attack() override {}
    void ApplyEvent(SuperAttack::EnemyAnimationEventType eventType) override;
    bool IsSuperAttackActive() override { return false; }

    // Animation and scene events.
    void SpawnScream();
    void PlaySound(const std::shared_ptr<const Sound::SoundModel>& sound);
    void ClearSound();
    void StartMusic();
    void StopMusic();

    // The mission controller; looked up among the loaded scenes when created, unless set.
    void SetGameController(IBossGameController* gameController) { _gameController = gameController; }
    const EntBossSettings& settings() const { return _settings; }
    bool IsDead() const;
    // The state's attack and part; none in a state without them.
    const EntBossAttackInfo* currentAttackInfo() const { return _currentAttackInfo; }
    const HealthObjectInfo* currentHealthObjectInfo() const { return _currentHealthObjectInfo; }

    HALVO_FIELDS(EntBossController, HALVO_FIELD(_gameController, "_gameController"),
                 HALVO_FIELD(_behaviorTree, "_behaviorTree"), HALVO_FIELD(_settings, "_settings"),
                 HALVO_FIELD(_tutorialStep, "_tutorialStep"), HALVO_FIELD(_defaultSkinName, "_defaultSkinName"),
                 HALVO_FIELD(_spawnSound, "_spawnSound"), HALVO_FIELD(_deathSound, "_deathSound"),
                 HALVO_FIELD(_bossBattleSound, "_bossBattleSound"))

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class T> using Variable = std::shared_ptr<Engine::Behaviour::SharedVariable<T>>;

    // The bound tree variables; none where the tree lacks one.
    struct TreeVariables {
        Variable<bool> readyArrack;
        Variable<Engine::Behaviour::TransformRef> target;
        Variable<float> speed;
        Variable<float> targetDistance;
        Variable<float> attackDistance;
        Variable<float> seeRadius;
        Variable<int> stateId;
        Variable<float> delayAfterAttack;
        Variable<bool> resetAttack;
        Variable<bool> appeared;
        Variable<float> appearanceTime;
        Variable<bool> needShowTutorial;
    };

    void ReadAnimatorParameters();
    void BindVariables();
    void InitHealthObjects();
    void UpdateAlive();
    void ChangeState(std::int32_t stateId);
    void SendState(std::int32_t stateId);
    void SetKinematic(bool kinematic);
    void SetEnabledState(bool enabled);
    void Die();
    void ShowSkin(const std::string& skinName);
    // Sorts the current part's fake renderers as its first render state of that exposure says.
    void ApplyRenderState(const HealthObjectInfo& info, bool exposed);
    void PlaySoundAt(const Sound::SoundModel* sound) const;
    UI::IBossHUD* BossHUD() const;

    Engine::ObjectRef<IBossGameController> _gameController;
    Engine::ObjectRef<Engine::Behaviour::BehaviorTree> _behaviorTree;
    EntBossSettings _settings;
    Metagame::TutorialStepType _tutorialStep = Metagame::TutorialStepType::Unknown;
    std::string _defaultSkinName = "1";
    std::shared_ptr<const Sound::SoundModel> _spawnSound;
    std::shared_ptr<const Sound::SoundModel> _deathSound;
    std::shared_ptr<const Sound::SoundModel> _bossBattleSound;
    TreeVariables _variables;
    std::int32_t _lastStateId = -1;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeleton;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    Engine::ObjectRef<HealthController> _hpController;
    const EntBossAttackInfo* _currentAttackInfo = nullptr;
    const HealthObjectInfo* _currentHealthObjectInfo = nullptr;
    bool _dead = false;
    // The HUD's damage numbers hear the health controller while the boss is enabled and alive.
    Runtime::ScopedSubscription _damageNumbersSubscription;
};

} // namespace Game::Units::Enemies::EntBoss
