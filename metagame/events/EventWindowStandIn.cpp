/*
 * Registers one refresher per recorded type with the UI controller and appends what each receives
 * to that type's list. Premium offers take the same path whether they come through the
 * subscription or a direct Refresh call. The callbacks hold a raw this, so the subscriptions are
 * dropped in OnDestroy; the records already kept stay.
 */
#include "metagame/events/EventWindowStandIn.h"

#include "metagame/events/PremiumAccessInfo.h"

#include "ui/metagame/MetaGameUIController.h"

#include <array>

namespace Metagame::Events {

namespace {

constexpr std::array RecordedEntityTypes{EntityType::EnableEnents, EntityType::BigRacingWheelsEvent,
                                         EntityType::BigRacingWheelsRewards, EntityType::PremiumAccessEvents};

} // namespace

std::span<const EntityType> EventWindowStandIn::RecordedTypes() {
    return RecordedEntityTypes;
}

std::shared_ptr<BaseRefreshInfo> EventWindowStandIn::Last(EntityType entityType) const {
    const auto found = _records.find(entityType);
    return found == _records.end() || found->second.empty() ? nullptr : found->second.back();
}

int EventWindowStandIn::PushCount(EntityType entityType) const {
    const auto found = _records.find(entityType);
    return found == _records.end() ? 0 : static_cast<int>(found->second.size());
}

void EventWindowStandIn::SetMetagameUIController(UI::Metagame::MetaGameUIController* controller) {
    // Register does nothing while subscriptions exist, so the old ones go first; otherwise the new
    // controller would not be listened to.
    _subscriptions.clear();
    _metagameUIController = controller;
    Register();
}

void EventWindowStandIn::Refresh(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info) {
    Keep(EntityType::PremiumAccessEvents, info);
}

// Awake, not Start: the events controller looks for listeners when the map's frames make it.
void EventWindowStandIn::Awake() {
    Register();
}

void EventWindowStandIn::OnDestroy() {
    _subscriptions.clear();
}

void EventWindowStandIn::Keep(EntityType entityType, const std::shared_ptr<BaseRefreshInfo>& info) {
    _records[entityType].push_back(info);
}

void EventWindowStandIn::Register() {
    auto* ui = _metagameUIController.Get();
    // When Awake runs after SetMetagameUIController the list is already filled, and this keeps the
    // types from being registered twice.
    if (!ui || !_subscriptions.empty())
        return;
    for (const EntityType entityType : RecordedEntityTypes)
        _subscriptions.push_back(ui->RegisterEntityRefresherScoped(
            entityType, [this, entityType](const std::shared_ptr<BaseRefreshInfo>& info) {
                // A record of another class fails the cast and is kept as null, which PushCount
                // still counts.
                if (entityType == EntityType::PremiumAccessEvents)
                    Refresh(std::dynamic_pointer_cast<::Metagame::PremiumAccessInfo>(info));
                else
                    Keep(entityType, info);
            }));
}

} // namespace Metagame::Events
