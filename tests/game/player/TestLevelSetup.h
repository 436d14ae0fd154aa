#pragma once

#include "game/player/Registration.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The hero's test level as the tests and the benchmarks load it; needs HALVO_SOURCE_DIR. See TestLevel.h for the
// level's layout.
namespace Game::Player::Testing {

inline std::filesystem::path FixturePath(std::string_view file) {
    return std::filesystem::path(HALVO_SOURCE_DIR) / "tests/game/player/fixtures" / file;
}

// Which layers touch, as the hero's sensors and the level use them; every other pair is ignored. Unit obstacles
// start apart (the hero's enemy-collision switch joins them).
inline void ApplyCollisionMatrix() {
    using Engine::Physics2D::LayerMask;
    const std::vector<std::pair<const char*, std::vector<const char*>>> touching = {
        {"Default", {"Default"}},
        {"Terrains", {"Player", "PlayerFoot", "PlayerHang", "Enemies", "Destructibles", "ThrowTraps"}},
        {"Platforms", {"Player", "PlayerFoot", "PlayerHang", "Enemies"}},
        {"Hooks", {"PlayerHang"}},
        {"Player", {"Enemies", "Traps", "EnemyWeapon", "Destructibles"}},
        {"PlayerWeapon", {"Enemies", "Destructibles"}},
    };
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Engine::Physics2D::SetLayerCollisionMask(layer, 0);
    for (const auto& [layer, others] : touching)
        for (const char* other : others)
            Engine::Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer(layer), LayerMask::NameToLayer(other),
                                                    false);
}

inline std::string ReadFixtureText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the level into the running world.
inline Runtime::Status<Engine::ContentStatus> LoadTestLevel() {
    ApplyCollisionMatrix();
    return Engine::SceneFile::Load(FixturePath("TestLevel.scene.json"));
}

inline Runtime::Result<std::unique_ptr<Engine::Template>, Engine::ContentStatus> ReadHeroTemplate() {
    return Engine::Template::Read(ReadFixtureText(FixturePath("Hero.prefab.json")), "Hero.prefab.json");
}

} // namespace Game::Player::Testing
