/*
 * Provides the shared scene for enemy tests: one enemy built from an inline template, doubles for
 * the mission, the HUD and the attack tickets, and short helpers. The constructor builds the enemy
 * but does not initialise it, so a test can first change settings or declare tree variables, and
 * then calls Init. After that, Set and Get reach the tree's variables, Target places a hero and
 * Step runs frames. What the enemy reports outward ends up in the lists of the doubles, where the
 * tests compare it.
 */
#pragma once

#include "game/projectiles/Projectile.h"
#include "game/shared/IEnemyHUD.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/IEnemyAttackTicketHelper.h"
#include "game/units/enemies/IEnemyGameController.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/common/TestWorld.h"
#include "tests/common/battle/OneStateController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Units::Enemies::Testing {

using Engine::Behaviour::TransformRef;
using Names = EnemyController::Variables;

// The mission controller as enemies use it: every call as a line of `calls`, the HUD facade below.
class GameControllerDouble : public IEnemyGameController, public UI::IEnemyHUD, public UI::Effects::IDamageFlyManager {
public:
    // A copy of the template, kept in `spawned`.
    Projectiles::Projectile* SpawnProjectile(Projectiles::Projectile& proto) override {
        Engine::SceneObject* copy = Engine::Object::Instantiate(&proto.sceneObject());
        // Makes the copy active even when the template it came from is kept inactive.
        copy->SetActive(true);
        spawned.push_back(copy->GetComponent<Projectiles::Projectile>());
        // The list and the caller get the same bare pointer; the object itself belongs to the
        // scene.
        return spawned.back();
    }
    // Does nothing, so a projectile the enemy gives back is not removed here and can still be
    // looked at through spawned.
    void DesroyProjectile(Projectiles::Projectile*) override {}
    // One object plays the mission, the HUD and the damage number manager, so their calls share
    // one list and a test can check the order between them. With withHUD off, the enemy gets null,
    // as in a mission without a HUD.
    UI::IEnemyHUD* GetEnemyHUD() override { return withHUD ? this : nullptr; }
    MissAttackAction GetMissAttackAction() override {
        // The action holds this, so the double must still exist whenever a weapon or an enemy
        // calls it.
        return MissAttackAction([this](Engine::Vector3 position, Engine::Vector3 direction, const std::string& text,
                                       ReasonChangeHP reason) {
            calls.push_back("miss " + text + " at " + Point(position) + " to " + Point(direction) +
                            (reason == ReasonChangeHP::Enemy ? " by an enemy" : " by another"));
        });
    }
    void IncrementPlayerHelperCharge(Engine::Vector3 position) override {
        calls.push_back("charge at " + Point(position));
    }
    // The HUD.
    void AddEnemyProfileShowing(IEnemyProfileInfo*) override { calls.push_back("profile shown"); }
    void RemoveEnemyProfileShowing(IEnemyProfileInfo*) override { calls.push_back("profile removed"); }
    UI::Effects::IDamageFlyManager* GetDamageFlyManager() override { return this; }
    void ApplyChangeHP(Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) override {
        // The cast cuts off the fraction, so a change of 15.6 is recorded as "number 15".
        calls.push_back("number " + std::to_string(static_cast<int>(change.ChangeHP)));
    }
    void ApplyMessage(Engine::Vector3, Engine::Vector3, const std::string& text, ReasonChangeHP) override {
        calls.push_back("message " + text);
    }

    static std::string Point(Engine::Vector3 v) {
        // Rounds to whole units and leaves out z, so small drift in a position does not break a
        // text comparison: (0.1, 2.9) becomes "(0, 3)".
        return "(" + std::to_string(static_cast<int>(std::lround(v.x))) + ", " +
               std::to_string(static_cast<int>(std::lround(v.y))) + ")";
    }
    // Hands over the lines so far and leaves the list empty, so each check covers only what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    bool withHUD = true;
    std::vector<std::string> calls;
    std::vector<Projectiles::Projectile*> spawned;
};

// Tickets as the test sets them, every call recorded.
class TicketHelperDouble : public IEnemyAttackTicketHelper {
public:
    bool CanUseSuperAttack(EnemyAttackType attackType) override {
        // The question is recorded before the answer, so refused requests are in the list too.
        asked.push_back(attackType);
        return allowSuperAttack;
    }
    void RegisterAttack(EnemyAttackType attackType) override { registered.push_back(attackType); }

    bool allowSuperAttack = false;
    std::vector<EnemyAttackType> asked;
    std::vector<EnemyAttackType> registered;
};

// Every variable the controller binds, of its kind.
inline void DeclareAllVariables(Engine::Behaviour::BehaviorTree& tree) {
    // The kind must match as well as the name, because the controller passes over a variable of
    // another kind. These two are integers: the animation state as a number and the free sides as
    // 0 to 3.
    for (std::string_view name : {Names::StateId, Names::CanMove})
        tree.AddVariable<int>(std::string(name));
    for (std::string_view name : {Names::Flip, Names::ResetAgressiveValue, Names::SeeTarget, Names::ReadyAttack,
                                  Names::ReadySuperAttack, Names::HasDamage})
        tree.AddVariable<bool>(std::string(name));
    for (std::string_view name :
         {Names::AgressiveValue, Names::AngerLevelSkip, Names::DeltaHeightAnger, Names::DeltaHeightDamage,
          Names::DistanceToTargetToMove, Names::DistanceToTargetToAttack, Names::SeeRadius, Names::HealthPoints,
          Names::AttackTime, Names::WalkSpeed, Names::RunSpeed, Names::PatrolDelayMin, Names::PatrolDelayMax})
        tree.AddVariable<float>(std::string(name));
    tree.AddVariable<TransformRef>(std::string(Names::Target));
    // Held as its own enum kind, unlike the animation state, so tests read it back with
    // Get<TargetType>.
    tree.AddVariable<Units::TargetType>(std::string(Names::TargetType));
}

// One enemy at the origin, as a spawn point makes it: the controller template (a body without gravity, its health,
// tree, four side sensors, miss points) with the skeleton under it (animator, renderer, EnemySettings, a 2 x 2 claw
// to its left at (-1.5, 1), the profile point at (0, 3), two material overrides). The settings: anger 1 point at
// 1 point a second; everything else at its defaults. Tests change the settings and the tree before Init. A table
// test makes one world per case, one after the other.
class EnemyWorld {
public:
    EnemyWorld() {
        // Comes before the template is read, since its text names game components such as
        // EnemyController.
        RegisterTypes();
        // The same length as a frame in Step, which keeps physics steps and frames in line.
        Engine::Time::SetFixedDeltaTime(0.02);
        // A fixed seed gives each world the same sequence of random draws, so timings and rolls
        // repeat from run to run.
        Runtime::Random::Shared().InitState(7);
        auto read = Engine::Template::Read(EnemyTemplate, "Enemy.prefab.json");
        // EXPECT instead of ASSERT, because ASSERT leaves the function with a return that a
        // constructor does not allow.
        EXPECT_TRUE(read.Ok()) << read.message();
        enemyTemplate = std::move(read.value());
        // The lookups that follow give bare pointers into this one instance; the scene owns the
        // components.
        object = Engine::Object::Instantiate(enemyTemplate.get());
        enemy = object->GetComponent<EnemyController>();
        settings = object->GetComponentInChildren<EnemySettings>();
        tree = object->GetComponent<Engine::Behaviour::BehaviorTree>();
        health = object->GetComponent<HealthController>();
        body = object->GetComponent<Engine::Physics2D::Rigidbody2D>();
        skeleton = object->GetComponentInChildren<Engine::Skeleton::SkeletonAnimation>();
        // The animator and the renderer sit on the same object as the skeleton animation, so they
        // are looked up from there.
        animator = skeleton->GetComponent<Engine::Animator>();
        renderer = skeleton->GetComponent<Engine::Render::Renderer>();
        // The weapon is given its hit here because the template sets none. The world keeps a
        // shared pointer to it as well, so the hit lives at least as long as this member.
        claw = std::make_shared<ChangeHPInfo>(nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 10.0f, 10.0f,
                                              nullptr);
        settings->WeaponDamager->SetDamageInfo(claw);
    }

    // The animator with the six parameters, and the tree with every variable unless the test declared its own.
    void Init(bool hasPlayerHelperCharge = false) {
        using Type = Engine::AnimatorControllerParameterType;
        // The parameters must exist before enemy->Init below is handed the animator, as the
        // controller works with their ids.
        animator->SetController(Halvo::Testing::OneStateController({{"stateId", Type::Int},
                                                                    {"lastStateId", Type::Int},
                                                                    {"hasNewState", Type::Trigger},
                                                                    {"AttackSpeed", Type::Float},
                                                                    {"RangeAttackSpeed", Type::Float},
                                                                    {"SuperAttackSpeed", Type::Float}}));
        // A single variable declared by the test is enough to switch this off: the tree then has
        // exactly what the test declared.
        if (tree->variables().all().empty())
            DeclareAllVariables(*tree);
        // Binds the tree variables and copies settings such as the walk speed and health into
        // them, so both must be ready by now. The charge flag decides whether the enemy has a
        // charge to hand in when it dies.
        enemy->Init(&game, animator, renderer, skeleton, settings, 3, hasPlayerHelperCharge);
        enemy->RegistorAttackTicketHelper(&tickets);
    }

    // The variable must have been declared with exactly this kind, as the result of the lookup is
    // used directly.
    template <class T> T Get(std::string_view name) const { return tree->GetVariable<T>(name)->Value(); }
    // T comes from the argument unless it is given, so an enum meant for an integer variable has
    // to be cast first, as with static_cast<int>(state) for StateId.
    template <class T> void Set(std::string_view name, T value) {
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on with
        // its next line.
        ASSERT_TRUE(tree->SetVariableValue<T>(name, std::move(value))) << name;
    }

    // The hero as a target at `position`: a kinematic box with its health, seen by the enemy.
    HealthController* Target(Engine::Vector2 position) {
        // The hero is made on the first call; later calls move the same one, so a pointer from an
        // earlier call stays good.
        if (!target) {
            Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
            hero->SetLayer(3);
            // A kinematic body is not moved by gravity or by contacts, so the hero stays where the
            // test puts it.
            hero->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
                Engine::Physics2D::RigidbodyType2D::Kinematic);
            hero->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            target = hero->AddComponent<HealthController>();
        }
        target->transform().SetPosition(position);
        Set<TransformRef>(Names::Target, TransformRef(&target->transform()));
        // Each call raises this again, so a test that wants the target unseen must lower it after
        // calling Target.
        Set(Names::SeeTarget, true);
        return target;
    }

    // One frame is 0.02 s, so 50 frames make a second.
    void Step(int frames = 1) { world.Tick(0.02, frames); }

    // The id and ref numbers link parts within this text: _hpController with ref 3 is the
    // HealthController with id 3. The body has no gravity and stays at the origin without ground.
    // The side sensors are 30 units out, so nothing near the enemy touches them by accident. The
    // claw covers x from -2.5 to -0.5 and y from 0 to 2, so a hero at (-2, 0) is within its reach.
    // The profile and the damage numbers share one point, which is why a charge is reported at (0,
    // 3).
    static constexpr const char* EnemyTemplate = R"({"objects": [{"name": "Enemy", "layer": 6, "components": [
      {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0, "freezeRotation": true}},
      {"type": "BoxCollider2D", "id": 2, "fields": {"size": [1, 2], "offset": [0, 1]}},
      {"type": "HealthController", "id": 3},
      {"type": "BehaviorTree", "id": 4},
      {"type": "EnemyController", "fields": {
        "_hpController": {"ref": 3}, "_behaviorTree": {"ref": 4}, "_collider": {"ref": 2},
        "_unitsCollider": {"ref": 5}, "_rollCollider": {"ref": 6},
        "_leftUpMoveChecker": {"ref": 11}, "_leftDownMoveChecker": {"ref": 12},
        "_rightUpMoveChecker": {"ref": 13}, "_rightDownMoveChecker": {"ref": 14},
        "_missTransformLeft": {"ref": 20}, "_missTransformRight": {"ref": 21}, "_rigidbody": {"ref": 1}}}],
      "children": [
        {"name": "Units", "layer": 9, "components": [
          {"type": "BoxCollider2D", "id": 5, "fields": {"isTrigger": true, "size": [1, 2], "offset": [0, 1]}}]},
        {"name": "Roll", "components": [
          {"type": "BoxCollider2D", "id": 6, "fields": {"isTrigger": true, "size": [1, 1], "offset": [0, 1]}}]},
        {"name": "LeftUp", "transform": {"localPosition": [-30, 30]}, "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 0.2]}},
          {"type": "MoveChecker", "id": 11, "fields": {"_moveCheckerType": 1}}]},
        {"name": "LeftDown", "transform": {"localPosition": [-30, -30]}, "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 0.2]}},
          {"type": "MoveChecker", "id": 12, "fields": {"_moveCheckerType": 0}}]},
        {"name": "RightUp", "transform": {"localPosition": [30, 30]}, "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 0.2]}},
          {"type": "MoveChecker", "id": 13, "fields": {"_moveCheckerType": 1}}]},
        {"name": "RightDown", "transform": {"localPosition": [30, -30]}, "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 0.2]}},
          {"type": "MoveChecker", "id": 14, "fields": {"_moveCheckerType": 0}}]},
        {"name": "MissLeft", "id": 20, "transform": {"localPosition": [-1, 2]}},
        {"name": "MissRight", "id": 21, "transform": {"localPosition": [1, 2]}},
        {"name": "Skeleton", "components": [
          {"type": "SkeletonAnimation"},
          {"type": "Animator"},
          {"type": "SpriteRenderer", "fields": {"sortingOrder": 4}},
          {"type": "CustomMaterial", "id": 33},
          {"type": "CustomMaterial", "id": 34},
          {"type": "EnemySettings", "fields": {
            "TotalAngerPoint": 1, "AngerSpeed": 1,
            "WeaponDamager": {"ref": 30}, "ProfileUpTransform": {"ref": 31}, "DamageFlyTransform": {"ref": 31},
            "PetPointBack": {"ref": 32}, "DamageCustomMaterial": {"ref": 33}, "DisolveCustomMaterial": {"ref": 34}}}],
          "children": [
            {"name": "Claw", "layer": 10, "transform": {"localPosition": [-1.5, 1]}, "components": [
              {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
              {"type": "WeaponDamager", "id": 30}]},
            {"name": "ProfileUp", "id": 31, "transform": {"localPosition": [0, 3]}},
            {"name": "PetPoint", "id": 32, "transform": {"localPosition": [2, 1]}}]}]}]})";

    // The doubles outlive the world, whose objects may still call them as they go.
    Runtime::LogCapture log;
    GameControllerDouble game;
    TicketHelperDouble tickets;
    // Members are destroyed in reverse order, so this one must stay below the log and the doubles.
    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> enemyTemplate;
    Engine::SceneObject* object = nullptr;
    EnemyController* enemy = nullptr;
    EnemySettings* settings = nullptr;
    Engine::Behaviour::BehaviorTree* tree = nullptr;
    HealthController* health = nullptr;
    Engine::Physics2D::Rigidbody2D* body = nullptr;
    Engine::Skeleton::SkeletonAnimation* skeleton = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Render::Renderer* renderer = nullptr;
    // Null until the first call of Target.
    HealthController* target = nullptr;
    std::shared_ptr<ChangeHPInfo> claw;
};

// GoogleTest makes a new fixture object for each TEST_F, so each test starts with its own enemy
// and empty lists. The world is a separate base so that a test can also create one by itself, for
// example in a loop.
class EnemyScene : public ::testing::Test, public EnemyWorld {};

} // namespace Game::Units::Enemies::Testing
