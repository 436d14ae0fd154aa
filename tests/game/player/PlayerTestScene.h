#pragma once

#include "data/global/PlayerStatistics.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/game/player/PlayerTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace Game::Player::Testing {

// The hero template: a body, its health and the body driver double.
inline constexpr const char* HeroTemplateJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "PlayerController"},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_normalGravity": 2, "_slideOnWallGravity": 0.5}}]}]})";

// The player library's types and the body driver double; defined in the .cpp, so the registration templates compile
// once for these tests.
void RegisterHeroTypes();

// A hero from the template at `healthPoints`, woken by Init with the mission double and settings and counting into
// `statistics`; null (failing the test) when the template does not instantiate.
inline Player* InitHero(const Engine::Template& hero, Halvo::Testing::GameControllerDouble& game,
                        PlayerSettingsModel& settings, ::Game::Statistics::PlayerStatistics& statistics,
                        float healthPoints = 100.0f) {
    Engine::SceneObject* object = Engine::Object::Instantiate(&hero);
    EXPECT_NE(object, nullptr) << hero.file();
    if (!object)
        return nullptr;
    object->GetComponent<Units::HealthController>()->SetHealthPoints(healthPoints);
    auto* player = object->GetComponent<Player>();
    player->Init(game, nullptr, &settings);
    player->SetGameStatistics(&statistics);
    return player;
}

inline std::unique_ptr<Engine::Template> ReadTemplate(const char* json, const char* file) {
    auto read = Engine::Template::Read(json, file);
    EXPECT_TRUE(read.Ok()) << read.message();
    return read.Ok() ? std::move(read.value()) : nullptr;
}

} // namespace Game::Player::Testing
