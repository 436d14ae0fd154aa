#pragma once

#include "data/models/InventoryItemStatus.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {

// One holding of the player: a catalogue id, its count (the level for upgradable items) and four flags. Saved in
// the inventory list and authored in the starting-inventory table.
class InventoryItem {
public:
    InventoryItem() = default;
    InventoryItem(std::string id, std::int32_t count);
    virtual ~InventoryItem() = default;
    InventoryItem(const InventoryItem&) = default;
    InventoryItem& operator=(const InventoryItem&) = default;
    InventoryItem(InventoryItem&&) = default;
    InventoryItem& operator=(InventoryItem&&) = default;

    const std::string& ID() const { return _id; }
    virtual std::int32_t Count() const { return _count; }

    // Deleted by the inventory when a removal leaves its count below 1.
    bool Removable() const { return _removable; }
    void SetRemovable(bool value) { _removable = value; }
    // Worn or taken into battle by a hero.
    bool Equiped() const { return _equiped; }
    void SetEquiped(bool value) { _equiped = value; }
    bool Opened() const { return _opened; }
    void SetOpened(bool value) { _opened = value; }
    bool Unlock() const { return _unlock; }
    void SetUnlock(bool value) { _unlock = value; }

    // Takes id, count and flags of the other entry.
    void Copy(const InventoryItem& other);
    // Count 0; flags stay.
    void Clear() { _count = 0; }
    // No floor: a negative n lowers the count. Add and Remove hold at the 32-bit limits (AddAmount).
    void Add(std::int32_t n);
    // Never below 0.
    void Remove(std::int32_t n);
    // Nothing held and nothing set that matters: Removable alone still counts as empty.
    bool IsEmpty() const;

    InventoryItemStatus GetStatus() const;
    // Sets each flag from its bit; other bits are ignored.
    void SetStatus(InventoryItemStatus status);

    bool operator==(const InventoryItem&) const = default;

    HALVO_FIELDS(InventoryItem, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_count, "_count"),
                 HALVO_FIELD(_removable, "<Removable>k__BackingField"),
                 HALVO_FIELD(_equiped, "<Equiped>k__BackingField"), HALVO_FIELD(_opened, "<Opened>k__BackingField"),
                 HALVO_FIELD(_unlock, "<Unlock>k__BackingField"))

private:
    std::string _id;
    std::int32_t _count = 0;
    bool _removable = false;
    bool _equiped = false;
    bool _opened = false;
    bool _unlock = false;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
