/*
 * Builds a complete boss from a JSON template in a small test world and records what it asks of
 * its surroundings. The BossWorld constructor prepares the types, clock, random seed, game double
 * and templates; Make then creates the boss and fills in the pointers that the other helpers use,
 * so it has to come first. From there a test changes tree variables or calls components directly,
 * runs frames with Step and looks at the objects or at the recorded calls. One double stands in
 * for the mission, the HUDs, the damage numbers and the sound player, so calls to different
 * services keep their order in a single list.
 */
#pragma once

#include "core/adapters/SoundManager.h"
#include "game/shared/IBossHUD.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/shared/IEnemyHUD.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EntBossController.h"
#include "game/units/enemies/IBossGameController.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/common/TestWorld.h"
#include "tests/common/battle/OneStateController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game::Units::Enemies::Testing {

// The mission controller and HUD as the boss uses them, every call a line of `calls`; and the scene's sound
// player, which names each sound by its Value (the scene's inline sounds have no names).
class BossGameDouble : public Engine::Component,
                       public EntBoss::IBossGameController,
                       public UI::IEnemyHUD,
                       public UI::IBossHUD,
                       public UI::Effects::IDamageFlyManager,
                       public Sound::SoundManager {
public:
    // Neither the template nor Make hands the double to the boss. It is created in the BossWorld
    // constructor, so it is registered before a boss exists.
    BossGameDouble() { SetInstance(this); }

    // No projectile is made, so code that launches one gets null back.
    Projectiles::Projectile* SpawnProjectile(Projectiles::Projectile&) override { return nullptr; }
    void DesroyProjectile(Projectiles::Projectile*) override {}
    // Returning the double itself sends HUD calls into the same list as the mission's, which lets
    // a test compare their order.
    UI::IEnemyHUD* GetEnemyHUD() override { return this; }
    MissAttackAction GetMissAttackAction() override { return {}; }
    void IncrementPlayerHelperCharge(Engine::Vector3) override {}
    UI::IBossHUD* GetBossHUD() override { return this; }
    // The flag answers for the boss's own step; any other step counts as unfinished whatever the
    // flag says.
    bool IsTutorialStepFinished(Metagame::TutorialStepType step) const override {
        return step == Metagame::TutorialStepType::Step_Ent_boss_1 && tutorialFinished;
    }
    void PlayBossMusic(const std::string& musicId) override { calls.push_back("music " + musicId); }
    void StopBossMusic() override { calls.push_back("level music"); }

    void AddEnemyProfileShowing(IEnemyProfileInfo*) override { calls.push_back("enemy profile"); }
    // Removal leaves no line in the list, so a test can't observe it through Take.
    void RemoveEnemyProfileShowing(IEnemyProfileInfo*) override {}
    UI::Effects::IDamageFlyManager* GetDamageFlyManager() override { return this; }
    // A null profile is how the boss's panel is cleared, so it gets a line of its own.
    void SetBossEnemyProfile(EntBoss::IBossEnemyProfileInfo* info) override {
        calls.push_back(info ? "boss profile" : "boss profile cleared");
    }
    // The cast drops the fraction, so a change of 12.9 is recorded as "number 12".
    void ApplyChangeHP(Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) override {
        calls.push_back("number " + std::to_string(static_cast<int>(change.ChangeHP)));
    }
    void ApplyMessage(Engine::Vector3, Engine::Vector3, const std::string&, ReasonChangeHP) override {}

    // to_string writes six decimals and the first three characters are kept: 0.3 becomes
    // "0.300000" and then "sound 0.3". Sounds in a template therefore need values below 10 that
    // differ in the first decimal; 0.25 would read as 0.2. A null model records nothing, and the
    // caller gets no audio source back.
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3, const Sound::SoundModel* model, bool) override {
        if (model)
            calls.push_back("sound " + std::to_string(model->Value).substr(0, 3));
        return nullptr;
    }
    void Release(Engine::Audio::AudioSource*) override {}
    void Clear() override { calls.push_back("sounds cleared"); }

    // Returns the lines since the previous Take and leaves the list empty, so each comparison
    // covers one stretch of the test.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Has to be set before the boss asks about the step.
    bool tutorialFinished = false;
    std::vector<std::string> calls;
};

// One Ent boss at the origin: a kinematic body, its health with one part (the Arm, a 2 x 2 box at (-3, 2)) and
// its tree; under it the skeleton (skins "1" and "ArmOpen", the animator with the four parameters) with one
// fake renderer, the melee attack of AttackLeft_1 (a fist weapon) and the trap attack of AttackScream (two sets
// of one 1 x 1 trap each, at x 0 and 10, the first with its marker, view and effect; the cast effect). The Arm is the
// part of AttackLeft_1 and of AttackScream. Sounds: spawn 0.1, death 0.2, fist 0.3 after 0.5 s, cast 0.4 after 1 s; the
// music model is named "BossTheme".
class BossWorld {
public:
    BossWorld() {
        // The templates name components by type, so the types are registered before a template is
        // read or instantiated.
        RegisterTypes();
        // Matches the frame length that Step uses, which keeps physics steps and frames in line.
        Engine::Time::SetFixedDeltaTime(0.02);
        // A fixed seed makes the random picks, such as the trap set, repeat from run to run.
        Runtime::Random::Shared().InitState(5);
        game = Engine::SceneObject::Create("Mission")->AddComponent<BossGameDouble>();
        std::string error;
        // Both skins fill the same slot under the same attachment name but with different paths,
        // so a change of skin really swaps what the arm shows.
        skeletonData = Engine::Skeleton::SkeletonData::FromJson(R"({
          "bones": [{"name": "root"}],
          "slots": [{"name": "arm", "bone": "root", "attachment": "arm"}],
          "skins": [{"name": "1", "attachments": [{"slot": "arm", "name": "arm", "path": "bark"}]},
                    {"name": "ArmOpen", "attachments": [{"slot": "arm", "name": "arm", "path": "heart"}]}]})",
                                                                error);
        // A constructor can't use ASSERT, so a failure is noted here and the run goes on; Make
        // checks the boss template again before using it.
        EXPECT_NE(skeletonData, nullptr) << error;
        auto read = Engine::Template::Read(BossTemplate, "EntBoss.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        bossTemplate = std::move(read.value());
    }

    // Makes the boss; `declare` adds the tree's variables and root before it starts.
    void Make(const std::function<void(Engine::Behaviour::BehaviorTree&)>& declare = {}) {
        // Throws because Make may run in a fixture's constructor, where ASSERT is not available.
        // GoogleTest reports the exception as a failure of that test.
        if (!bossTemplate)
            throw std::runtime_error("the boss template did not read");
        object = Engine::Object::Instantiate(bossTemplate.get());
        if (!object) {
            // Adds the captured log to the exception, since that is where the reason for a failed
            // instantiation is likely to be found.
            std::string messages;
            for (const std::string& message : log.Messages())
                messages += message + "\n";
            throw std::runtime_error("the boss did not instantiate:\n" + messages);
        }
        boss = object->GetComponent<EntBoss::EntBossController>();
        tree = object->GetComponent<Engine::Behaviour::BehaviorTree>();
        health = object->GetComponent<HealthController>();
        body = object->GetComponent<Engine::Physics2D::Rigidbody2D>();
        skeleton = object->GetComponentInChildren<Engine::Skeleton::SkeletonAnimation>();
        // The skeleton and the animator get their data here, before the first frame, so the boss
        // finds both ready when it starts.
        skeleton->Initialize(*skeletonData);
        animator = skeleton->GetComponent<Engine::Animator>();
        using Type = Engine::AnimatorControllerParameterType;
        // The parameters need these exact names and types, an int for the two ids and a trigger
        // for the other two.
        animator->SetController(Halvo::Testing::OneStateController({{"stateId", Type::Int},
                                                                    {"lastStateId", Type::Int},
                                                                    {"hasNewState", Type::Trigger},
                                                                    {"resetAttack", Type::Trigger}}));
        // A given `declare` replaces the default variables instead of adding to them, so it has to
        // declare whatever the boss and the test will use. It may call DeclareVariables itself.
        if (declare)
            declare(*tree);
        else
            DeclareVariables(*tree);
        arm = Find("Arm");
        // The first frame comes last on purpose: the tree's variables, the skeleton and the
        // animator are all in place before anything starts.
        Step();
    }

    // Declares each variable under one type, and Get and Set have to ask for that same type: an
    // int for the state, bool for the flags, float for speeds, distances and times, and a
    // transform reference for the target.
    static void DeclareVariables(Engine::Behaviour::BehaviorTree& tree) {
        using Names = EntBoss::EntBossController::Variables;
        tree.AddVariable<int>(std::string(Names::StateId));
        for (std::string_view name : {Names::ReadyAttack, Names::ResetAttack, Names::Appeared, Names::NeedShowTutorial})
            tree.AddVariable<bool>(std::string(name));
        for (std::string_view name : {Names::Speed, Names::TargetDistance, Names::AttackDistance, Names::SeeRadius,
                                      Names::DelayAfterAttack, Names::AppearanceTime})
            tree.AddVariable<float>(std::string(name));
        tree.AddVariable<Engine::Behaviour::TransformRef>(std::string(Names::Target));
    }

    Engine::SceneObject* Find(std::string_view name) const {
        // Passing true includes inactive objects, so a hidden child is found as well. The first
        // match wins and an unknown name gives null.
        for (Engine::Transform* t : object->GetComponentsInChildren<Engine::Transform>(true))
            if (t->name() == name)
                return &t->sceneObject();
        return nullptr;
    }
    // The variable has to be declared with type T, because the result is used without a check.
    template <class T> T Get(std::string_view name) const { return tree->GetVariable<T>(name)->Value(); }
    template <class T> void Set(std::string_view name, T value) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test carries
        // on with the old value.
        ASSERT_TRUE(tree->SetVariableValue<T>(name, std::move(value))) << name;
    }
    // The tree's state, sent on the next frame.
    void Enter(EntBoss::AnimationState state) {
        // The tree keeps the state as a plain number, so the enum is converted. The frame that
        // follows lets the boss notice the change before the test looks.
        Set<int>("stateId", static_cast<int>(state));
        Step();
    }
    // The hero with 100 health points at `position`: a kinematic box on the Player layer.
    HealthController* Hero(Engine::Vector2 position) {
        // The hero is made on the first call. Later calls move the same one and keep its health,
        // so damage adds up: after a hit of 25 it stays at 75 wherever it is put next.
        if (!hero) {
            // This local hides the member `object`, which is the boss.
            Engine::SceneObject* object = Engine::SceneObject::Create("Hero");
            object->SetLayer(Engine::Physics2D::LayerMask::NameToLayer("Player"));
            // A kinematic body isn't moved by gravity or contacts, so the hero stays where the
            // test puts it.
            object->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
                Engine::Physics2D::RigidbodyType2D::Kinematic);
            object->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            hero = object->AddComponent<HealthController>();
            hero->SetHealthPoints(100.0f);
        }
        hero->transform().SetPosition(position);
        return hero;
    }
    std::string ArmLayer() const { return std::string(Engine::Physics2D::LayerMask::LayerToName(arm->layer())); }
    std::string Skin() const {
        // A skeleton may have no skin set, which reads as "none" here.
        const Engine::Skeleton::Skin* skin = skeleton->skeleton()->skin();
        return skin ? skin->name() : "none";
    }
    void Step(int frames = 1) { world.Tick(0.02, frames); }

    // Objects refer to each other by id. Animation state 10 leads to Fists (20) and 90 to Roots
    // (30), and both name the Arm's part (3). The first fist entry is for another state with a
    // window of 0.1 to 0.2 s, so taking an entry by position would give the wrong times. Each
    // damage range has equal ends, which makes hits exact. The fake renderer starts at order 5,
    // unlike either of its states, 1 and 9. The second trap has no marker, view or effect, so
    // traps must work without them.
    static constexpr const char* BossTemplate = R"({"objects": [{"name": "EntBoss", "layer": 6, "components": [
      {"type": "Rigidbody2D", "fields": {"gravityScale": 0, "freezeRotation": true}},
      {"type": "HealthController", "fields": {"_healthOnbjects": [{"Collider": {"ref": 2}}]}},
      {"type": "BehaviorTree", "id": 4},
      {"type": "EntBossController", "fields": {
        "_behaviorTree": {"ref": 4}, "_tutorialStep": 102, "_defaultSkinName": "1",
        "_spawnSound": {"Value": 0.1}, "_deathSound": {"Value": 0.2},
        "_settings": {"Speed": 15, "HealthPoints": 300, "Name": "ent_boss_name",
          "AttackInfos": [{"AnimationState": 10, "BossAttackTransform": {"ref": 20}},
                          {"AnimationState": 90, "BossAttackTransform": {"ref": 30}}],
          "HealthObjectInfos": [
            {"AnimationState": 10, "HPBossObject": {"ref": 3}, "SkinName": "ArmOpen",
             "_fakeRenderStates": [{"State": false, "SortLayerName": "Default", "SortOrder": 1},
                                   {"State": true, "SortLayerName": "Front", "SortOrder": 9}],
             "_fakeRenderers": [{"ref": 11}]},
            {"AnimationState": 90, "HPBossObject": {"ref": 3}, "SkinName": "ArmOpen"}]}}}],
      "children": [
        {"name": "Arm", "layer": 6, "transform": {"localPosition": [-3, 2]}, "components": [
          {"type": "BoxCollider2D", "id": 2, "fields": {"size": [2, 2]}},
          {"type": "HPBossObject", "id": 3, "fields": {"_collider": {"ref": 2}}}]},
        {"name": "Skeleton", "components": [{"type": "SkeletonAnimation"}, {"type": "Animator"}],
         "children": [{"name": "Bark", "components": [{"type": "SpriteRenderer", "id": 11, "fields": {"sortingOrder": 5}}]}]},
        {"name": "Fists", "id": 20, "components": [
          {"type": "MeleeBossAttack", "fields": {"_weapon": {"ref": 21}, "_fistAttackInfos": [
            {"AnimationState": 20, "StartTime": 0.1, "EndTime": 0.2},
            {"AnimationState": 10, "StartTime": 0.4, "EndTime": 1.0,
             "ChangeHPInfo": {"MinChangeHP": 40, "MaxChangeHP": 40}, "AttackSound": {"Value": 0.3},
             "SpawnSoundTime": 0.5}]}}],
         "children": [{"name": "Fist", "layer": 10, "components": [
           {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
           {"type": "WeaponDamager", "id": 21}]}]},
        {"name": "Roots", "id": 30, "components": [
          {"type": "ParticleSystem", "id": 31, "fields": {"main": {"playOnAwake": false}}},
          {"type": "TrapBossAttack", "fields": {
            "_castEffect": {"ref": 31}, "AttackSound": {"Value": 0.4}, "AttackSoundTime": 1,
            "_changeHPInfo": {"MinChangeHP": 25, "MaxChangeHP": 25},
            "_bossTrapWeaponSets": [{"_bossTrapWeapons": [{"ref": 41}]}, {"_bossTrapWeapons": [{"ref": 42}]}]}}],
         "children": [
           {"name": "RootA", "components": [
             {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "WeaponDamager", "id": 43},
             {"type": "BossTrapWeapon", "id": 41, "fields": {"_weapon": {"ref": 43}, "_marker": {"ref": 45},
               "_view": {"ref": 46}, "_effect": {"ref": 47}}},
             {"type": "ParticleSystem", "id": 47, "fields": {"main": {"playOnAwake": false}}}],
            "children": [{"name": "MarkA", "components": [{"type": "SpriteRenderer", "id": 45}]},
                         {"name": "ViewA", "components": [{"type": "SpriteRenderer", "id": 46}]}]},
           {"name": "RootB", "transform": {"localPosition": [10, 0]}, "components": [
             {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "WeaponDamager", "id": 44},
             {"type": "BossTrapWeapon", "id": 42, "fields": {"_weapon": {"ref": 44}}}]}]}]}]})";

    // Declared first, so it already captures while the world is being built and Make can quote its
    // messages.
    Runtime::LogCapture log;
    // Built before the constructor's body runs, since that body creates scene objects.
    Halvo::Testing::TestWorld world;
    BossGameDouble* game = nullptr;
    // Kept for the fixture's whole life, because the skeleton is initialized from a reference to
    // it.
    std::unique_ptr<Engine::Skeleton::SkeletonData> skeletonData;
    std::unique_ptr<Engine::Template> bossTemplate;
    // The pointers from here on own nothing. They are null until Make, or until the first call of
    // Hero for the hero, and go stale if their object is destroyed.
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* arm = nullptr;
    EntBoss::EntBossController* boss = nullptr;
    Engine::Behaviour::BehaviorTree* tree = nullptr;
    HealthController* health = nullptr;
    Engine::Physics2D::Rigidbody2D* body = nullptr;
    Engine::Skeleton::SkeletonAnimation* skeleton = nullptr;
    Engine::Animator* animator = nullptr;
    HealthController* hero = nullptr;
};

// GoogleTest makes a new fixture object for each test, so every test has its own world, call list
// and freshly seeded random numbers. Make is left to the derived fixture or the test, which can
// then choose the tree.
class BossScene : public ::testing::Test, public BossWorld {};

} // namespace Game::Units::Enemies::Testing
