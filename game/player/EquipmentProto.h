#pragma once

#include "data/tables/EquipmentType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureAsset.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Game::Player {

// One equipment slot of the hero: the material it dresses and the slot's look without an item.
struct EquipmentProto {
    Metagame::EquipmentType EquipmentType = Metagame::EquipmentType::Unknown;
    std::shared_ptr<Engine::Render::Material> Material;
    Engine::ObjectRef<Engine::Render::TextureAsset> DefaultTexture;

    // The default look's texture; none without one.
    std::shared_ptr<Engine::Render::Texture2D> defaultTexture() const {
        return DefaultTexture ? DefaultTexture->texture() : nullptr;
    }

    HALVO_FIELDS(EquipmentProto, HALVO_FIELD(EquipmentType, "EquipmentType"), HALVO_FIELD(Material, "Material"),
                 HALVO_FIELD(DefaultTexture, "DefaultTexture"))
};

} // namespace Game::Player
