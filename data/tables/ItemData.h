#pragma once

#include "data/models/ItemType.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::MetagameTablesData::InventoryItems {

class IItemData {
public:
    virtual ~IItemData() = default;

    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual MetagameTablesData::ItemType GetItemType() const = 0;
    virtual void SetItemType(MetagameTablesData::ItemType itemType) = 0;
};

// The base of every per-level row of a catalogue item. It stores nothing: its id, name and type are empty and
// Unknown, and writes are ignored; the rows that carry them override these.
class ItemData : public IItemData {
public:
    const std::string& ID() const override;
    void SetID(std::string id) override;
    const std::string& Name() const override;
    void SetName(std::string name) override;
    MetagameTablesData::ItemType GetItemType() const override;
    void SetItemType(MetagameTablesData::ItemType itemType) override;

    HALVO_FIELDS(ItemData)
};

} // namespace Metagame::MetagameTablesData::InventoryItems
