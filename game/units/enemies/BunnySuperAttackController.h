#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/IBaseSuperAttackController.h"
#include "game/units/enemies/IBunnySuperAttackHelper.h"
#include "game/units/enemies/ISuperAttackHelper.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"

#include <string>
#include <vector>

namespace Game::Units::Enemies::SuperAttack {

// The bunny's super attack, on its skeleton beside the EnemySettings and the animator. Phase_1 from the animator
// starts the jump: target marks fade in over the hero, the bunny rises with its carrot while the dash task may
// drift it toward the hero, then it falls with its super-attack weapon on (the enemy's hit made stronger) while the
// carrot drops, and lands with a burst of dust. While any bunny is in the air the hero's weapons pass through every
// enemy and the bunny passes through the hero; the last bunny to land, die or be switched off gives that back.
class BunnySuperAttackController : public Engine::Component,
                                   public IBaseSuperAttackController,
                                   public Behaviors::Actions::IBunnySuperAttackHelper {
public:
    BunnySuperAttackController();
    ~BunnySuperAttackController() override;

    // The jump starts only from the animator's Phase_1.
    void Attack() override {}
    void ApplyEvent(EnemyAnimationEventType eventType) override;
    bool IsSuperAttackActive() override { return _active; }
    bool CanMove() override { return _canMove; }

    // The weapon takes a copy of each new hit of the enemy, its range times the damage multiplier.
    void RefreshDamageInfo(const ChangeHPInfo& changeHPInfo);
    // Shows or hides the target marks and the carrot, at once or fading over the fade time.
    void SetVisibleTargetMarks(bool visible, bool immediately);

    HALVO_FIELDS(BunnySuperAttackController, HALVO_FIELD(_root, "_root"), HALVO_FIELD(_upSpeed, "_upSpeed"),
                 HALVO_FIELD(_upAcceleration, "_upAcceleration"), HALVO_FIELD(_flyTime, "_flyTime"),
                 HALVO_FIELD(_resetTrigerID, "_resetTrigerID"), HALVO_FIELD(_rootAimMarker, "_rootAimMarker"),
                 HALVO_FIELD(_aimMarker, "_aimMarker"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_weapon, "_weapon"), HALVO_FIELD(_baseDamageMultiplier, "_baseDamageMultiplier"),
                 HALVO_FIELD(_landingEffect, "_landingEffect"), HALVO_FIELD(_currot, "_currot"),
                 HALVO_FIELD(_currotFlyTime, "_currotFlyTime"), HALVO_FIELD(_currotFlyDelay, "_currotFlyDelay"))

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Jump();
    Engine::Routine Fly(Engine::Vector3 direction);
    Engine::Routine Landing();
    void DropCurrot();
    // Stops the weapons passing through: this bunny's hold on the layers and its pair with the hero.
    void EndPassThrough();
    // A jump cut short by death or switching off: back on the ground, unarmed, marks hidden.
    void AbortJump();
    void ResetFly();
    void KillTweens(std::vector<Engine::Tween::Handle>& tweens);

    Engine::ObjectRef<Engine::Transform> _root;
    float _upSpeed = 0.3f;
    float _upAcceleration = 0.3f;
    float _flyTime = 1.0f;
    std::string _resetTrigerID = "ResetFly";
    Engine::ObjectRef<Engine::Transform> _rootAimMarker;
    Engine::ObjectRef<Engine::Transform> _aimMarker;
    float _fadeTime = 0.3f;
    Engine::ObjectRef<Weapons::WeaponDamager> _weapon;
    float _baseDamageMultiplier = 1.2f;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _landingEffect;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _currot;
    float _currotFlyTime = 1.0f;
    float _speed = 0.0f;
    float _curFlyTime = 0.0f;
    float _currotFlyDelay = 0.5f;
    Engine::Vector3 _baseCurrotPosition;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<EnemySettings> _enemySettings;
    std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> _aimMarkers;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Engine::ObjectRef<ISuperAttackHelper> _superAttackHelper;
    bool _active = false;
    bool _canMove = false;

    // The jump's hold on the layers, and the hero's collider the bunny passes through.
    bool _passThrough = false;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _ignoredTarget;
    std::vector<Engine::Tween::Handle> _markTweens;
    std::vector<Engine::Tween::Handle> _currotTweens;
    Runtime::ScopedSubscription _deathSubscription;
};

} // namespace Game::Units::Enemies::SuperAttack
