/*
 * Records what is pushed to the store's slots: each recorded entity type gets a callback that
 * replaces the type's last record and raises its count. Registration happens on waking or when a
 * UI controller is set, and the subscriptions are dropped on destruction or before a change of
 * controller. Records already received stay readable after that.
 */
#include "metagame/store/StoreWindowStandIn.h"

#include "ui/metagame/MetaGameUIController.h"

#include <array>

namespace Metagame::Store {

namespace {

constexpr std::array RecordedEntityTypes{
    EntityType::StoreStashPlace_1,   EntityType::StoreStashPlace_2,   EntityType::StoreStashPlace_3,
    EntityType::StoreStashPlace_4,   EntityType::StoreStashPlace_5,   EntityType::StoreStashPlace_6,
    EntityType::StoreStashPlace_7,   EntityType::StoreStashPlace_8,   EntityType::StoreJewelryPlace_1,
    EntityType::StoreJewelryPlace_2, EntityType::StoreJewelryPlace_3, EntityType::StoreJewelryPlace_4,
    EntityType::StoreJewelryPlace_5, EntityType::StoreMarketPlace_1,  EntityType::StoreMarketPlace_2,
    EntityType::StoreMarketPlace_3,  EntityType::StoreMarketPlace_4,  EntityType::StoreMarketPlace_5,
    EntityType::StoreMarketPlace_6,  EntityType::IAPStoreWindow,
};

} // namespace

std::span<const EntityType> StoreWindowStandIn::RecordedTypes() {
    return RecordedEntityTypes;
}

std::shared_ptr<BaseRefreshInfo> StoreWindowStandIn::Last(EntityType entityType) const {
    const auto found = _records.find(entityType);
    return found == _records.end() ? nullptr : found->second.last;
}

int StoreWindowStandIn::PushCount(EntityType entityType) const {
    const auto found = _records.find(entityType);
    return found == _records.end() ? 0 : found->second.pushes;
}

void StoreWindowStandIn::SetMetagameUIController(UI::Metagame::MetaGameUIController* controller) {
    // Cleared first because Register does nothing while subscriptions exist. Records and counts
    // carry over to the new controller.
    _subscriptions.clear();
    _metagameUIController = controller;
    Register();
}

// Awake, not Start: the store controllers take the slot callbacks when they are made, on the map's first frames.
void StoreWindowStandIn::Awake() {
    Register();
}

void StoreWindowStandIn::OnDestroy() {
    // The callbacks hold a bare this, so they must go before the component does.
    _subscriptions.clear();
}

void StoreWindowStandIn::Register() {
    auto* ui = _metagameUIController.Get();
    // Keeps Awake from registering a second time when the controller was set before it.
    if (!ui || !_subscriptions.empty())
        return;
    for (const EntityType entityType : RecordedEntityTypes)
        _subscriptions.push_back(ui->RegisterEntityRefresherScoped(
            entityType, [this, entityType](const std::shared_ptr<BaseRefreshInfo>& info) {
                // The slot is created by the first push, which is why FilledCount can simply take
                // the size of the map.
                Slot& slot = _records[entityType];
                slot.last = info;
                ++slot.pushes;
            }));
}

} // namespace Metagame::Store
