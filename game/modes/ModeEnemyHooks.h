#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

#include <string>
#include <vector>

namespace Game {
class GameModifiers;
}
namespace Metagame::MetagameTablesData {
class EnemyData;
class MetagameData;
} // namespace Metagame::MetagameTablesData
namespace Runtime {
class Random;
}
namespace Game::Units::Enemies {
class EnemyController;
class EnemySettings;
class SpawnPoint;
} // namespace Game::Units::Enemies

namespace Game::GameModes {

struct CreateModeInfo;
class IModeGameController;

// What the modes share in setting up a level's enemies.

// The objects of the type active in the scene now.
template <class T> std::vector<Engine::ObjectRef<T>> FindSceneObjects() {
    std::vector<Engine::ObjectRef<T>> found;
    for (T* object : Engine::Object::FindObjectsOfType<T>())
        found.emplace_back(object);
    return found;
}

// The enemy row of an enemy template's name, or none.
const Metagame::MetagameTablesData::EnemyData* FindEnemyRow(const Metagame::MetagameTablesData::MetagameData* tables,
                                                            const std::string& prefabID);

// Gives the enemy its template's row under the mission's multipliers; without a row it logs and keeps the
// template's values.
void ApplyEnemyRow(const Metagame::MetagameTablesData::MetagameData* tables, const Game::GameModifiers* modifiers,
                   Units::Enemies::EnemySettings& settings, const std::string& prefabID);

// Marks as many distinct random spawn points as the mission has helper charges (at most all of them), when the
// player takes a helper whose ability the inventory holds.
void PlacePlayerHelperCharges(const CreateModeInfo& info,
                              const std::vector<Engine::ObjectRef<Units::Enemies::SpawnPoint>>& spawnPoints,
                              Runtime::Random& random);

// A spawned enemy: the level's enemy setting, its kill counted into the mission, and the mission controller's
// minimap and enemy callbacks where set.
void HookSpawnedEnemy(IModeGameController& host, Units::Enemies::EnemyController& enemy);

} // namespace Game::GameModes
