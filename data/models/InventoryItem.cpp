/*
 * Changes one inventory entry and packs its four flags into a bit mask and back. Amounts go
 * through AddAmount, so they stop at the 32-bit limits. GetStatus and SetStatus mirror each other,
 * and a further flag would have to be handled in both and in Copy.
 */
#include "data/models/InventoryItem.h"

#include "data/models/Amount.h"

#include <algorithm>

namespace Metagame::MetagameTablesData::InventoryItems {

InventoryItem::InventoryItem(std::string id, std::int32_t count)
    : _id(std::move(id))
    , _count(count) {}

void InventoryItem::Copy(const InventoryItem& other) {
    _id = other._id;
    // Read through the virtual Count(), so a subclass's own answer is what gets stored.
    _count = other.Count();
    _removable = other._removable;
    _equiped = other._equiped;
    _opened = other._opened;
    _unlock = other._unlock;
}

void InventoryItem::Add(std::int32_t n) {
    _count = AddAmount(_count, n);
}

void InventoryItem::Remove(std::int32_t n) {
    // Widened before negating, because the lowest 32-bit value has no 32-bit opposite. Removing 5
    // from 3 gives -2, stored as 0.
    _count = std::max<std::int32_t>(AddAmount(_count, -static_cast<std::int64_t>(n)), 0);
}

// A count below 0, which Add can leave, is not empty.
bool InventoryItem::IsEmpty() const {
    return _count == 0 && !_equiped && !_opened && !_unlock;
}

InventoryItemStatus InventoryItem::GetStatus() const {
    InventoryItemStatus status = InventoryItemStatus::None;
    // Removable and Opened together give 1 | 4 = 5.
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Removable, _removable);
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Equipped, _equiped);
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Opened, _opened);
    return InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Unlock, _unlock);
}

void InventoryItem::SetStatus(InventoryItemStatus status) {
    _removable = HasFlag(status, InventoryItemStatus::Removable);
    _equiped = HasFlag(status, InventoryItemStatus::Equipped);
    _opened = HasFlag(status, InventoryItemStatus::Opened);
    _unlock = HasFlag(status, InventoryItemStatus::Unlock);
}

} // namespace Metagame::MetagameTablesData::InventoryItems
