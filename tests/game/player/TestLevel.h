#pragma once

#include "game/player/OnGroundChecker.h"
#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"
#include "tests/game/player/TestLevelSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Player::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Engine::Physics2D::RigidbodyType2D;

// A hero that only game code moves: hanging, or put in place by a test.
inline constexpr RigidbodyType2D kKinematic = RigidbodyType2D::Kinematic;

// The test level of the hero (fixtures/TestLevel.scene.json), world units, the floor's top at y = 0:
//   Floor        solid path terrain from x = -20 to 80, sharp corners
//   Block        x 6..10, top y = 2; points counter-clockwise, so (6, 2) is a ledge facing right, (10, 2) facing left
//   OneWay       one-way platform edge from (14, 3) to (18, 3)
//   MovingPlatform  kinematic body with PlatformMover (x 20 -> 24 and back, 2 s a leg) and PlatformAttacher;
//                its child MovingEdge is the one-way edge from its position to 4 to the right, at y = 1.5
//   Wall         x 30..32, up to y = 10
//   Beam         on the Default layer from (36, 5): level to x = 39, down to (42, 3), level to x = 45
//   HookRight, HookLeft, HookDouble, HookMirrored (a Right hook with x scale -1) at x = 50, 54, 58, 62, y = 4
//   Enemy        a 1 x 1 body with health at (70, 0.5) on Enemies, with a unit obstacle child
// The hero (fixtures/Hero.prefab.json) has its root at the feet, 100 health points and fall damage from a landing at
// 15 on (a tenth of its health there); its sensors are children named after their role (GroundSensor, WallRightLow,
// HangRight, AttackLeft, RollRight, Units, BeamStopRight with its probes 0.5 and 0.9 ahead at beam height ...).

// A fresh world with the test level loaded and the hero's template read; every step is one fixed physics step of
// kStep seconds.
class TestLevel : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    TestLevel() {
        RegisterTypes();
        Engine::Time::SetFixedDeltaTime(kStep);
        const auto loaded = LoadTestLevel();
        EXPECT_TRUE(loaded.Ok()) << loaded.message();
        auto read = ReadHeroTemplate();
        EXPECT_TRUE(read.Ok()) << read.message();
        if (read.Ok())
            _hero = std::move(read.value());
    }

    // Engine callbacks log what they throw: a hero test fails on any error of its run.
    void TearDown() override {
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error) + log.Count(Runtime::LogLevel::Exception), 0u)
            << ::testing::PrintToString(log.Messages());
    }

    // Steps the frame loop: each frame one fixed step and one update.
    void Step(int frames = 1) { world.Tick(kStep, frames); }

    // Steps until `done` holds, at most `limit` frames; the frames it took.
    int StepUntil(const std::function<bool()>& done, int limit = 200) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(done()) << "not within " << limit << " frames";
        return frames;
    }

    // The hero at `feet`, facing right. Without gravity it stays where it is put.
    Player* SpawnHero(Engine::Vector2 feet, float gravityScale = 0.0f,
                      Engine::Physics2D::RigidbodyType2D type = Engine::Physics2D::RigidbodyType2D::Dynamic) {
        Engine::SceneObject* hero =
            Engine::Object::Instantiate(_hero.get(), Engine::Vector3(feet), Engine::Quaternion::identity());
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
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }

    static Engine::Physics2D::Collider2D* LevelCollider(std::string_view name) {
        return LevelObject<Engine::Physics2D::Collider2D>(name);
    }

    // Puts the hero (its feet) at `feet` at once, as a teleport at the next step.
    static void Teleport(Player& player, Engine::Vector2 feet) {
        player.transform().SetPosition(Engine::Vector3(feet));
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;

private:
    std::unique_ptr<Engine::Template> _hero;
};

} // namespace Game::Player::Testing
