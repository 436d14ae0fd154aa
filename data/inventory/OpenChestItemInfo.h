/*
 * Carries one granted line of a chest from its generated contents to the code that adds the items.
 * The constructors without a sprite delegate to the one that takes it, and the longest also fills
 * in the card progress. Values are stored as given, without checks.
 */
#pragma once

#include "data/models/ItemType.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Metagame::Inventory {

enum class OpenChestItemType : std::int32_t {
    None = 0,
    Card = 1,
    Item = 2,
};

HALVO_ENUM(OpenChestItemType, None, Card, Item)

// One line of a chest's contents: the item and amount granted and, for cards, the progress the cards make.
struct OpenChestItemInfo {
    // The parameters start with invItemType, but the fields are declared with ItemType first; the
    // initializers follow the declaration, which is the order they run in.
    OpenChestItemInfo(OpenChestItemType invItemType, MetagameTablesData::ItemType itemType,
                      std::shared_ptr<Engine::Render::Sprite> sprite, std::string itemID, std::int32_t count)
        : ItemType(itemType)
        , InvItemType(invItemType)
        , Sprite(std::move(sprite))
        , ItemID(std::move(itemID))
        , AdditionalCount(count) {}
    OpenChestItemInfo(OpenChestItemType invItemType, MetagameTablesData::ItemType itemType, std::string itemID,
                      std::int32_t count)
        : OpenChestItemInfo(invItemType, itemType, nullptr, std::move(itemID), count) {}
    OpenChestItemInfo(OpenChestItemType invItemType, MetagameTablesData::ItemType itemType, std::string itemID,
                      std::int32_t count, std::int32_t curCount, std::int32_t maxCount,
                      MetagameTablesData::ItemType prodItemType, std::string prodItemID)
        : OpenChestItemInfo(invItemType, itemType, nullptr, std::move(itemID), count) {
        // A delegating constructor cannot initialize members in its list, so the progress is
        // assigned here.
        CurCount = curCount;
        MaxCount = maxCount;
        ProdItemType = prodItemType;
        ProdItemID = std::move(prodItemID);
    }

    // The fields ItemType and Sprite carry the names of their types, so the types are written with
    // their namespaces.
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    OpenChestItemType InvItemType = OpenChestItemType::None;
    // Null after the constructors that take no sprite.
    std::shared_ptr<Engine::Render::Sprite> Sprite;
    std::string ItemID;
    // The amount passed to AddItem when the chest is opened.
    std::int32_t AdditionalCount = 0;
    std::int32_t CurCount = 0;
    std::int32_t MaxCount = 0;
    MetagameTablesData::ItemType ProdItemType = MetagameTablesData::ItemType::Unknown;
    std::string ProdItemID;
};

} // namespace Metagame::Inventory
