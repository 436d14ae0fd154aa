#pragma once

#include "data/tables/EquipmentType.h"
#include "data/tables/LoaderWrapper.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <utility>

namespace Game::Player {

// The look of one worn equipment item: the material of its slot and the item's texture. The texture comes from the
// item's table row when the item is worn, so a file gives only the rest.
struct Equipment {
    Equipment() = default;
    Equipment(std::string itemID, Metagame::EquipmentType equipmentType,
              std::shared_ptr<Engine::Render::Material> material,
              std::shared_ptr<Metagame::MetagameTablesData::TextureLoaderWrapper> texture)
        : ItemID(std::move(itemID))
        , EquipmentType(equipmentType)
        , Material(std::move(material))
        , Texture(std::move(texture)) {}

    std::string ItemID;
    Metagame::EquipmentType EquipmentType = Metagame::EquipmentType::Unknown;
    std::shared_ptr<Engine::Render::Material> Material;
    std::shared_ptr<Metagame::MetagameTablesData::TextureLoaderWrapper> Texture;

    HALVO_FIELDS(Equipment, HALVO_FIELD(ItemID, "ItemID"), HALVO_FIELD(EquipmentType, "EquipmentType"),
                 HALVO_FIELD(Material, "Material"))
};

} // namespace Game::Player
