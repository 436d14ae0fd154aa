#pragma once

#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/battle/BattleScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace Game::Player::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Engine::Physics2D::RigidbodyType2D;

// A hero that only game code moves: hanging, or put in place by a test.
inline constexpr RigidbodyType2D kKinematic = RigidbodyType2D::Kinematic;

// The battle scenario's test level (its layout is in tests/common/battle/BattleScenario.h) for the hero's own
// tests; every step is one fixed physics step of kStep seconds, and a test fails on any error of its run.
class TestLevel : public ::testing::Test {
protected:
    static constexpr double kStep = Halvo::Testing::BattleScenario::StepTime;

    void TearDown() override { battle.ExpectNoErrors(); }

    // Steps the frame loop: each frame one fixed step and one update.
    void Step(int frames = 1) { battle.Step(frames); }

    // Steps until `done` holds, at most `limit` frames; the frames it took.
    int StepUntil(const std::function<bool()>& done, int limit = 200) { return battle.StepUntil(done, limit); }

    // The hero at `feet`, facing right, not initialised. Without gravity it stays where it is put.
    Player* SpawnHero(Engine::Vector2 feet, float gravityScale = 0.0f,
                      Engine::Physics2D::RigidbodyType2D type = Engine::Physics2D::RigidbodyType2D::Dynamic) {
        Engine::SceneObject* hero = battle.PlaceHero(feet);
        EXPECT_NE(hero, nullptr) << ::testing::PrintToString(log.Messages());
        if (!hero)
            return nullptr;
        auto* player = hero->GetComponent<Player>();
        player->RigidBody->SetGravityScale(gravityScale);
        player->RigidBody->SetBodyType(type);
        return player;
    }

    static PhysicsController& Body(const Player& player) { return *PhysicsControllerOf(player); }

    // The hero's sensor component on its child `name`.
    template <class T> static T* Sensor(const Player& player, std::string_view name) {
        Engine::Transform* child = player.transform().Find(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? child->GetComponent<T>() : nullptr;
    }

    template <class T> static T* LevelObject(std::string_view name) {
        return Halvo::Testing::BattleScenario::LevelObject<T>(name);
    }

    static Engine::Physics2D::Collider2D* LevelCollider(std::string_view name) {
        return Halvo::Testing::BattleScenario::LevelCollider(name);
    }

    // Puts the hero (its feet) at `feet` at once, as a teleport at the next step.
    static void Teleport(Player& player, Engine::Vector2 feet) {
        player.transform().SetPosition(Engine::Vector3(feet));
    }

    Halvo::Testing::BattleScenario battle;
    Runtime::LogCapture& log = battle.log();
};

} // namespace Game::Player::Testing
