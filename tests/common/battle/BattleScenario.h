#pragma once

#include "data/global/PlayerStatistics.h"
#include "game/player/Player.h"
#include "game/player/PlayerSettingsModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/GUIControllerDouble.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/common/battle/InventoryDouble.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace Halvo::Testing {

// Stamina of 100 points, of which a roll costs 50, starting at `start`.
void GiveStamina(::Game::Player::PlayerSettingsModel& settings, float start);

// A battle for a mission, enemy, HUD or hero test, or for a benchmark's set-up, in the test level
// (fixtures/TestLevel.scene.json; world units, the floor's top at y = 0):
//   Floor        solid path terrain from x = -20 to 80, sharp corners
//   Block        x 6..10, top y = 2; points counter-clockwise, so (6, 2) is a ledge facing right, (10, 2) facing left
//   OneWay       one-way platform edge from (14, 3) to (18, 3)
//   MovingPlatform  kinematic body with PlatformMover along its TweenPath (x 20 -> 22 -> 24 at 2 units/s, 2 s at
//                either end, and back) and PlatformAttacher; its child MovingEdge is the one-way edge from its position
//                to 4 to the right, at y = 1.5
//   Wall         x 30..32, up to y = 10
//   Beam         on the Default layer from (36, 5): level to x = 39, down to (42, 3), level to x = 45
//   HookRight, HookLeft, HookDouble, HookMirrored (a Right hook with x scale -1) at x = 50, 54, 58, 62, y = 4
//   Enemy        a 1 x 1 body with health at (70, 0.5) on Enemies, with a unit obstacle child
// The hero (the game's content/Battle/Heroes/Hero.prefab.json) has its root at the feet, 100 health points and fall
// damage from a landing at 15 on (a tenth of its health there); its sensors are children named after their role
// (GroundSensor, WallRightLow, HangRight, AttackLeft, RollRight, Units, BeamStopRight with its probes 0.5 and 0.9 ahead
// at beam height ...), and its skeleton (fixtures/HeroSkeleton.prefab.json) carries the scripted animator
// (ScriptedHeroAnimator.h), the receiver of its clips' events and the sword.
//
// On construction: a fresh Scenario, the log captured, the battle's component types registered, fixed steps of
// StepTime seconds, the shared random seeded, the level loaded and the hero's templates read; a perspective mission
// camera (the main camera); the mission controller double naming the hero template and the camera, with the HUD
// facade double and an inventory double without emeralds. The hero's settings are the asset
// fixtures/HeroSettings.asset.json: 100 stamina points (a roll costs 50), the skeleton template (by the path
// "Battle/HeroSkeleton") and one hit info (Attack, 10 points a blow); the mission chooses them in SpawnHero. A
// fixture that does not load throws std::runtime_error.
class BattleScenario {
public:
    static constexpr double StepTime = 0.02;

    BattleScenario()
        : BattleScenario(true) {}
    // Without the test level, for a test that loads a level of its own.
    explicit BattleScenario(bool loadTestLevel);
    BattleScenario(const BattleScenario&) = delete;
    BattleScenario& operator=(const BattleScenario&) = delete;

    // The hero as the mission puts it in: a spawn point of the level at `feet`, then the mission chooses the
    // settings and the point makes the hero with its skeleton. Its first listener stands in for the mission and the
    // hero's presentation: it hands the hero the statistics double and binds the skeleton's animation events (the
    // hero runs 5 units a second, jumps about 3.5 units high and walks beams at 8); `onSpawn` runs after it.
    // Null, with a test failure, when the hero is not there within 5 frames.
    ::Game::Player::Player* SpawnHero(Engine::Vector2 feet,
                                      const std::function<void(::Game::Player::Player&)>& onSpawn = {});
    // The hero's body from its template at `feet`, facing right, not initialised: for the hero's own tests and for
    // a hero that the test or benchmark initialises itself. Null when it cannot be made.
    Engine::SceneObject* PlaceHero(Engine::Vector2 feet);

    // Frames of the frame loop, each one fixed step and one update.
    void Step(int frames = 1);
    // Frames for `seconds` of game time, rounded up to whole steps.
    void StepSeconds(double seconds);
    // Steps until `done` holds, at most `limit` frames; a test failure when it still fails then. The frames it took.
    int StepUntil(const std::function<bool()>& done, int limit = 200);

    // A level object by name and its component, or null with a test failure.
    template <class T> static T* LevelObject(std::string_view name) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Engine::Physics2D::Collider2D* LevelCollider(std::string_view name) {
        return LevelObject<Engine::Physics2D::Collider2D>(name);
    }

    // Engine callbacks log what they throw: fails the test on any error or exception logged so far, listing the log.
    void ExpectNoErrors() const;

    Scenario& scenario() { return _scenario; }
    Runtime::LogCapture& log() { return _log; }
    GameControllerDouble& game() { return _game; }
    GUIControllerDouble& hud() { return _game.gui; }
    InventoryDouble& inventory() { return *_game.inventoryDouble; }
    ::Game::Statistics::PlayerStatistics& statistics() { return _statistics; }
    ::Game::Player::PlayerSettingsModel& settings() { return *_settings; }
    const Engine::Template& heroTemplate() const { return *_heroTemplate; }
    Engine::Render::Camera& camera() { return *_camera; }

private:
    Scenario _scenario;
    Runtime::LogCapture _log;
    std::unique_ptr<Engine::Template> _heroTemplate;
    std::unique_ptr<::Game::Player::PlayerSettingsModel> _settings;
    GameControllerDouble _game;
    ::Game::Statistics::PlayerStatistics _statistics;
    Engine::Render::Camera* _camera = nullptr;
};

} // namespace Halvo::Testing
