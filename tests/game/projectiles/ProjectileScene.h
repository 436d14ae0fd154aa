/*
 * Sets up the scene that the projectile tests share: a test world, an arrow template, the pools,
 * and helpers that put units and boxes in the line of fire. Template builds a live object from
 * JSON text, Spawn draws a copy of it from the pools, and a fired copy that meets a Unit leaves an
 * entry in hits. Flying and Pooled read a projectile's stage from its collider and its active
 * flag.
 */
#pragma once

#include "game/projectiles/Projectile.h"
#include "game/projectiles/ProjectilePools.h"
#include "game/projectiles/Registration.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Projectiles::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Units::ChangeHPInfo;
using Units::HealthController;

// Frames of the default length, at most `limit` of them.
inline Halvo::Testing::Frames Within(int limit) {
    Halvo::Testing::Frames frames;
    frames.limit = limit;
    return frames;
}

// A level with an arrow template (a dynamic body without gravity, a small trigger, a 0.5 s explosion) and the
// mission's pools. Time moves in fixed frames of 0.02 s, each with one physics step.
class ProjectileScene : public ::testing::Test {
protected:
    ProjectileScene() {
        // The template text names component types as strings, so the types have to be registered
        // before the Template call that ends this constructor.
        Projectiles::RegisterTypes();
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystem>("ParticleSystem");
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystemRenderer>("ParticleSystemRenderer");
        thrown = &Engine::SceneObject::Create("Thrown")->transform();
        pools.emplace(thrown);
        proto = Template("Arrow", R"({"UseRandom": false, "ChangeHP": 10})");
    }

    // A template placed far below the level, with these authored damage fields.
    Projectile* Template(const std::string& name, const std::string& damage, const std::string& more = "") {
        // The damage argument must be a whole JSON object. The optional last argument is spliced
        // in behind the _explosion field, so it has to begin with a comma, as in: ,
        // "_ignoreLayers": 2. The id 7 on the child's ParticleSystem is what _explosion refers to.
        const std::string text = R"({"objects": [{"name": ")" + name + R"(", "components": [
          {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
          {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.25}},
          {"type": "Projectile", "fields": {"_damageInfo": )" +
                                 damage + R"(, "_explosion": {"ref": 7})" + more + R"(}}],
          "children": [{"name": "Boom", "components": [{"type": "ParticleSystem", "id": 7}]}]}]})";
        auto read = Engine::Template::Read(text, name + ".prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        // EXPECT_TRUE records the failure and carries on, and the ASSERT macros cannot be used in
        // a function that returns a value. This check keeps value() from being called on a failed
        // read; the caller gets null.
        if (!read.Ok())
            return nullptr;
        Engine::SceneObject* object = Engine::Object::Instantiate(read.value().get());
        object->SetName(name);
        // The template is an active object with a collider of its own. A 0.5 s shot straight down
        // at 40 units a second falls 20 units, far short of y = -100.
        object->transform().SetPosition(Engine::Vector2{0.0f, -100.0f});
        auto* projectile = object->GetComponent<Projectile>();
        Explosion(*projectile)->main().playOnAwake = false;
        return projectile;
    }

    // A projectile from the pools with a 0.5 s explosion.
    Projectile* Spawn(Projectile* from = nullptr) {
        // Without an argument the arrow template is copied. A null from the pools is passed on, so
        // a test can check for it.
        Projectile* projectile = pools->SpawnProjectile(from ? *from : *proto);
        if (projectile) {
            // Particle settings are not copied with the template: a copy gets them as a level file would give.
            Explosion(*projectile)->main().duration = 0.5;
            Explosion(*projectile)->main().playOnAwake = false;
        }
        return projectile;
    }

    // The argument true takes in inactive objects, so the explosion can still be read after its
    // projectile has gone back to the pool.
    static Engine::Render::ParticleSystem* Explosion(const Projectile& projectile) {
        return projectile.GetComponentInChildren<Engine::Render::ParticleSystem>(true);
    }

    // A solid static box with health, listing its own collider, centred at x.
    HealthController* Unit(const std::string& name, float x, GameLayer layer = GameLayer::Player) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetLayer(PhysicsUtils::GetLayer(layer));
        object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        object->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        auto* health = object->AddComponent<HealthController>();
        // Far more than the tests take away, so a single hit of 10 reads as 990 and a unit
        // outlasts six hits of up to 20.
        health->SetHealthPoints(1000.0f);
        // The name is captured by value because the parameter is gone once Unit returns. A blocked
        // hit does not reach this listener, so hits counts applied damage.
        health->RegisterReceiveDamageAction(HealthController::ReceiveDamageAction(
            [this, name](Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) {
                hits.push_back({name, change.ChangeHP});
            }));
        return health;
    }

    // Has no health, so stopping a shot adds nothing to hits. With trigger set, shots pass through
    // it.
    Engine::SceneObject* Box(const std::string& name, float x, bool trigger = false,
                             GameLayer layer = GameLayer::Terrains) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetLayer(PhysicsUtils::GetLayer(layer));
        object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
        box->SetSize({1.0f, 1.0f});
        box->SetIsTrigger(trigger);
        return object;
    }

    // The collider goes off at the hit, while the object stays active until the explosion ends. In
    // between, Flying and Pooled are both false, and a copy that waits for its launch looks the
    // same.
    static bool Flying(const Projectile& projectile) {
        return projectile.GetComponent<Engine::Physics2D::Collider2D>()->enabled();
    }
    static bool Pooled(const Projectile& projectile) { return !projectile.sceneObject().activeSelf(); }

    // One applied change of health: the unit's name and the amount it was dealt.
    struct Hit {
        std::string unit;
        float amount;
    };

    // Members are built from the top down and destroyed from the bottom up. The world therefore
    // exists before the constructor creates its first object, and it outlives the pools.
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::Transform* thrown = nullptr;
    // Optional because the pools need the container, which the constructor creates first, and
    // because a test can drop them early with reset().
    std::optional<ProjectilePools> pools;
    Projectile* proto = nullptr;
    std::vector<Hit> hits;
};

} // namespace Game::Projectiles::Testing
