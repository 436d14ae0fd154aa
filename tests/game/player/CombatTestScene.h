#pragma once

#include "data/global/PlayerStatistics.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/common/battle/ScriptedHeroAnimator.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Player::Testing {

// The hero template with a weapon child that the hero names.
inline constexpr const char* ArmedHeroTemplateJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_weaponDamager": {"ref": 4},
                                "_fallDamageSpeed": 12}}],
  "children": [{"name": "Weapon", "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
    {"type": "WeaponDamager", "id": 4}]}]}]})";

// Clip length of every tagged state of the scripted animator.
inline constexpr double kClip = Halvo::Testing::HeroClipLength;
inline constexpr double kFrame = 0.02;

// A hero made by Init with the recording doubles, an armed weapon and the scripted animator; hit infos Attack
// (10 points) and SuperAttack (40 points); falls faster than 12 land hard. Frames are fixed steps of kFrame
// seconds. Unless told otherwise the hero's machine is parked, so that a test steps the states itself.
class CombatTest : public ::testing::Test {
protected:
    // Defined in the .cpp, which reads the hit infos with the JSON parser.
    explicit CombatTest(bool parkMachine = true);

    void Spawn() {
        player = InitHero(*heroTemplate, game, settings, statistics);
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<BodyDouble>();
        health = player->GetComponent<Units::HealthController>();
        if (_parkMachine)
            ParkStateMachine(*player, steps);
        player->IsOnGround = true;
        animator = player->sceneObject().AddComponent<Engine::Animator>();
        animator->SetController(Halvo::Testing::HeroAnimatorController());
        player->PlayerAnimator = animator;
        player->StateIdParametrId = Engine::Animator::StringToHash("stateId");
        player->LastStateIdParametrId = Engine::Animator::StringToHash("lastStateId");
        player->IndexParametrId = Engine::Animator::StringToHash("index");
        player->StartStateParametrId = Engine::Animator::StringToHash("startState");
        player->FinishStateParametrId = Engine::Animator::StringToHash("finishState");
    }

    // A unit with 100 health points on its own object, touching through a collider on a child.
    Engine::Physics2D::Collider2D* Enemy(const std::string& name, Units::HealthController** enemyHealth = nullptr,
                                         float health = 100.0f) {
        Engine::SceneObject* enemy = Engine::SceneObject::Create(name);
        Engine::SceneObject* part = Engine::SceneObject::Create(name + "Body");
        part->SetLayer(Assets::Sources::Game::Utilites::PhysicsUtils::GetLayer(
            Assets::Sources::Game::Utilites::GameLayer::Enemies));
        part->transform().SetParent(&enemy->transform());
        auto* collider = part->AddComponent<Engine::Physics2D::BoxCollider2D>();
        auto* unit = enemy->AddComponent<Units::HealthController>(); // takes the collider as its hittable part
        unit->SetHealthPoints(health);
        if (enemyHealth)
            *enemyHealth = unit;
        return collider;
    }

    void Frame(int frames = 1) { scenario.Tick(kFrame, frames); }
    double Now() const { return Engine::Time::time(); }

    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::Template> heroTemplate;
    PlayerSettingsModel settings;
    Halvo::Testing::GameControllerDouble game;
    ::Game::Statistics::PlayerStatistics statistics;
    Player* player = nullptr;
    BodyDouble* body = nullptr;
    Units::HealthController* health = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> steps;

private:
    bool _parkMachine = true;
};

} // namespace Game::Player::Testing
