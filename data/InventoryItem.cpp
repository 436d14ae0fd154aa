/*
 * Keeps one stack of an inventory item: its id, its count and four state flags. Add and Remove
 * change the count in 64-bit arithmetic and narrow it through Saturate, while GetStatus and
 * SetStatus convert the flags to and from a single status value.
 */
#include "data/InventoryItem.h"

#include <algorithm>
#include <limits>

namespace Metagame::MetagameTablesData::InventoryItems {
namespace {

// Counts saturate instead of wrapping: a wrapped count would turn a large holding negative.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// The count is stored as given, with no lower limit applied.
InventoryItem::InventoryItem(std::string id, std::int32_t count)
    : _id(std::move(id))
    , _count(count) {}

void InventoryItem::Copy(const InventoryItem& other) {
    _id = other._id;
    _count = other.Count();
    _removable = other._removable;
    _equiped = other._equiped;
    _opened = other._opened;
    _unlock = other._unlock;
}

void InventoryItem::Add(std::int32_t n) {
    // Widened before adding, so the sum itself can't overflow: 2147483647 plus 1 stays 2147483647.
    // There is no floor at zero here: 3 plus -5 gives -2.
    _count = Saturate(static_cast<std::int64_t>(_count) + n);
}

void InventoryItem::Remove(std::int32_t n) {
    // Taking more than is held leaves zero: 3 less 5 gives 0, with no sign to the caller that it
    // fell short.
    _count = Saturate(std::max<std::int64_t>(static_cast<std::int64_t>(_count) - n, 0));
}

bool InventoryItem::IsEmpty() const {
    // _removable doesn't count: an item with no units and only that flag set is still empty.
    return _count == 0 && !_equiped && !_opened && !_unlock;
}

InventoryItemStatus InventoryItem::GetStatus() const {
    InventoryItemStatus status = InventoryItemStatus::None;
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Removable, _removable);
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Equipped, _equiped);
    status = InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Opened, _opened);
    return InventoryItemStatusExtension::AddFlag(status, InventoryItemStatus::Unlock, _unlock);
}

// Replaces all four flags, so one missing from status is cleared rather than kept.
void InventoryItem::SetStatus(InventoryItemStatus status) {
    _removable = HasFlag(status, InventoryItemStatus::Removable);
    _equiped = HasFlag(status, InventoryItemStatus::Equipped);
    _opened = HasFlag(status, InventoryItemStatus::Opened);
    _unlock = HasFlag(status, InventoryItemStatus::Unlock);
}

} // namespace Metagame::MetagameTablesData::InventoryItems
