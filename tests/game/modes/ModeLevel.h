#pragma once

#include "game/level/traps/BaseTrap.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
class Template;
} // namespace Engine
namespace Game::Units::Enemies {
class SpawnPoint;
}

namespace Game::GameModes::Testing {

// What a mode case places, under one "Level" object: content templates, plain children, enemy spawn points and the
// routines the mode runs. Clear() destroys it all for the next case; the skeleton templates live as long as this.
class ModeLevel {
public:
    ModeLevel() = default;
    ModeLevel(const ModeLevel&) = delete;
    ModeLevel& operator=(const ModeLevel&) = delete;
    ~ModeLevel();

    // Made on first use.
    Engine::SceneObject& root();
    Engine::SceneObject& Child(const std::string& name);
    // An instance of the content template at `path`, `x` along the level; null (failing the test) when none loads.
    Engine::SceneObject* Place(const std::string& path, float x);
    // A template of one "Skeleton" object, named `name` as an enemy row's prefab id names it.
    Engine::Template* Template(const std::string& name);
    // A spawn point whose skeleton template is named `id` (none when empty), disabled: the test raises its spawns.
    Units::Enemies::SpawnPoint* EnemyPoint(const std::string& id);
    // Starts the routine on the level, which stops it when cleared.
    void Run(Engine::Routine routine);
    void Clear();

private:
    Engine::SceneObject* _root = nullptr;
    Engine::Component* _runner = nullptr;
    std::vector<std::unique_ptr<Engine::Template>> _templates;
};

// A trap that keeps the damage a mode hands it (-1 until then).
class RecordingTrap : public Traps::BaseTrap {
public:
    void SetInfo(Traps::TrapInfo info) override { damage = info.Damage; }
    float damage = -1.0f;
};

} // namespace Game::GameModes::Testing
