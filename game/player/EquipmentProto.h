#pragma once

#include "data/tables/EquipmentType.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

#include <memory>

namespace Game::Player {

// One equipment slot of the hero: the material it dresses and the slot's look without an item.
struct EquipmentProto {
    Metagame::EquipmentType EquipmentType = Metagame::EquipmentType::Unknown;
    std::shared_ptr<Engine::Render::Material> Material;
    std::shared_ptr<Engine::Render::Texture2D> DefaultTexture;
};

} // namespace Game::Player
