#include "metagame/core/ControllerUtils.h"

namespace Metagame {

void ControllerUtils::CreateItem(const IMetagameData&, Inventory::Inventory&, std::string_view, std::int32_t) {}

void ControllerUtils::UpgradeItem(const IMetagameData&, Inventory::Inventory&, std::string_view) {}

void ControllerUtils::UnlockItem(Inventory::Inventory&, std::string_view, Reason) {}

void ControllerUtils::RefreshCurrencyCards(const IMetagameData&, Inventory::Inventory&, InventoryItem*, GameItem*) {}

void ControllerUtils::RefreshCurrencyCards(const IMetagameData&, Inventory::Inventory&, const BaseCounterInfo&) {}

void ControllerUtils::SetModified(const IMetagameData&, Inventory::Inventory&, ItemType) {}

} // namespace Metagame
