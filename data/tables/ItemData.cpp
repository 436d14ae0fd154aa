/*
 * Gives rows without their own id, name or type a neutral answer to each read and drops each write
 * without an error.
 */
#include "data/tables/ItemData.h"

namespace Metagame::MetagameTablesData::InventoryItems {
namespace {

const std::string& EmptyText() {
    // The getters return references, so the text must outlive the call; ID and Name share this
    // one.
    static const std::string empty;
    return empty;
}

} // namespace

const std::string& ItemData::ID() const {
    return EmptyText();
}

void ItemData::SetID(std::string) {}

const std::string& ItemData::Name() const {
    return EmptyText();
}

void ItemData::SetName(std::string) {}

MetagameTablesData::ItemType ItemData::GetItemType() const {
    return MetagameTablesData::ItemType::Unknown;
}

void ItemData::SetItemType(MetagameTablesData::ItemType) {}

} // namespace Metagame::MetagameTablesData::InventoryItems
