/*
 * Translates between layer names and indices through one fixed table and folds names into bit
 * masks.
 */
#include "platform/physics2d/LayerMask.h"

#include <array>

namespace Engine::Physics2D {
namespace {

// An entry's position is its layer index, so reordering the table renumbers the layers.
constexpr std::array<std::string_view, 14> kNames = {
    "Default", "Destructibles", "Terrains",     "Player",      "PlayerFoot", "Platforms",  "Enemies",
    "Traps",   "ThrowTraps",    "UnitObstacle", "EnemyWeapon", "Hooks",      "PlayerHang", "PlayerWeapon"};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size()))
        return {};
    return kNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

} // namespace Engine::Physics2D
