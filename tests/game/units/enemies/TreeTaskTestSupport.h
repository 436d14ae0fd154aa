#pragma once

#include "game/units/HealthController.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/Registration.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Task.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace EnemyTasksTest {

using Engine::Behaviour::TaskStatus;
using Game::Units::TargetType;

constexpr TaskStatus Failure = TaskStatus::Failure;
constexpr TaskStatus Success = TaskStatus::Success;
constexpr TaskStatus Running = TaskStatus::Running;

// Frames of a quarter second: exact in binary, so wait ends fall between frames.
constexpr double Frame = 0.25;

// One enemy at the origin with a body and a tree holding the enemy's variables, and a tagged hero
// with health as the possible target. A test installs one task as the root, links its fields to the
// variables it needs, and ticks.
class TreeTaskTest : public ::testing::Test {
protected:
    TreeTaskTest() {
        Game::Units::Enemies::RegisterTypes();
        enemy = Engine::SceneObject::Create("enemy");
        body = enemy->AddComponent<Engine::Physics2D::Rigidbody2D>();
        // Not simulated: the tasks' velocities are read back, never moving the enemy off the origin.
        body->SetSimulated(false);
        tree = enemy->AddComponent<Engine::Behaviour::BehaviorTree>();
        stateId = tree->AddVariable<int>("stateId", 0);
        canMove = tree->AddVariable<int>("canMove", 3);
        flip = tree->AddVariable<bool>("flip", false);
        target = tree->AddVariable<Engine::Behaviour::TransformRef>("target");
        agressiveValue = tree->AddVariable<float>("agressiveValue", 0.0f);
        resetAgressiveValue = tree->AddVariable<bool>("resetAgressiveValue", false);
        seeTarget = tree->AddVariable<bool>("seeTarget", false);
        hasDamage = tree->AddVariable<bool>("hasDamage", false);
        targetType = tree->AddVariable<TargetType>("targetType", TargetType::Default);

        hero = Engine::SceneObject::Create("hero");
        hero->SetTag("Player");
        heroHealth = hero->AddComponent<Game::Units::HealthController>();
        heroHealth->SetHealthPoints(100.0f);
    }

    template <class T> T& Install(std::unique_ptr<T> task) {
        T& installed = *task;
        tree->SetRoot(std::move(task));
        return installed;
    }
    template <class V> static Engine::Behaviour::Shared<V> Link(const char* name) {
        return Engine::Behaviour::Shared<V>::Linked(name);
    }

    // The hero `dx`, `dy` away from the enemy, and the tree's target when `asTarget`.
    void PlaceHero(float dx, float dy = 0.0f, bool asTarget = true) {
        hero->transform().SetPosition(Engine::Vector3(dx, dy, 0.0f));
        if (asTarget)
            target->SetValue(&hero->transform());
    }

    void Tick(int frames = 1) { world.Tick(Frame, frames); }
    TaskStatus Status() const { return tree->executionStatus(); }
    float VelocityX() const { return body->velocity().x; }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::SceneObject* enemy = nullptr;
    Engine::SceneObject* hero = nullptr;
    Game::Units::HealthController* heroHealth = nullptr;
    Engine::Physics2D::Rigidbody2D* body = nullptr;
    Engine::Behaviour::BehaviorTree* tree = nullptr;
    std::shared_ptr<Engine::Behaviour::SharedVariable<int>> stateId, canMove;
    std::shared_ptr<Engine::Behaviour::SharedVariable<bool>> flip, resetAgressiveValue, seeTarget, hasDamage;
    std::shared_ptr<Engine::Behaviour::SharedVariable<Engine::Behaviour::TransformRef>> target;
    std::shared_ptr<Engine::Behaviour::SharedVariable<float>> agressiveValue;
    std::shared_ptr<Engine::Behaviour::SharedVariable<TargetType>> targetType;
};

} // namespace EnemyTasksTest
