#pragma once

#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/OperationType.h"

#include "data/global/FromScreen.h"
#include "data/global/MapScreenState.h"
#include "data/models/EntityType.h"
#include "data/models/ItemType.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <string>

// The serialisable events through which the map screen's views reach the UI controller and the controllers reach
// the views. Components hold them as fields; the scene data binds their listeners.
//
// Their argument types are declared here only as far as the events need them. The view records are defined by the
// metagame controllers that push them (laboratory, smithy, raids, heroes, chests, timed events).
namespace Metagame {
class LaboratoryItemInfo;
class EquipmentLaboratoryItemInfo;
class EquipmentItemInfo;
class RaidMissionsInfo;
class HeroInfo;
class InitHeroInfo;
class PremiumAccessInfo;
} // namespace Metagame
namespace Metagame::Inventory {
struct InventoryItemSet;
} // namespace Metagame::Inventory

namespace UI::Metagame {

class RefreshLaboratoryItemEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::LaboratoryItemInfo>> {};
class RefreshEquipmentLaboratoryItemEvent final
    : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::EquipmentLaboratoryItemInfo>> {};
class RefreshEquipmentItemEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::EquipmentItemInfo>> {};
class UseEntityEvent final : public Engine::UI::UIEvent<::Metagame::EntityType> {};
class OpenWindowWithFromEvent final : public Engine::UI::UIEvent<Data::MapScreenState, Data::FromScreen> {};
class OpenWindowEvent final : public Engine::UI::UIEvent<Data::MapScreenState> {};
// Bound by the scene to the refresh registry's RegisterEntityRefresher. Its scoped forms invoke Register now and
// Unregister with the same callback when the subscription ends; the subscription refers to this event, so the
// event's owner keeps it.
class RegisterRefreshEvent final : public Engine::UI::UIEvent<OperationType, ::Metagame::EntityType, EntityRefresher> {
public:
    [[nodiscard]] Runtime::ScopedSubscription RegisterEntityRefresherScoped(::Metagame::EntityType entityType,
                                                                            const EntityRefresher& refresher) {
        Invoke(OperationType::Register, entityType, refresher);
        return Runtime::ScopedSubscription(
            [this, entityType, refresher] { Invoke(OperationType::Unregister, entityType, refresher); });
    }
    // See MakeEntityRefresher.
    template <class T, class View>
    [[nodiscard]] Runtime::ScopedSubscription RegisterEntityRefresher(::Metagame::EntityType entityType, View* view,
                                                                      void (View::*refresh)(const T&)) {
        return RegisterEntityRefresherScoped(entityType, MakeEntityRefresher(entityType, view, refresh));
    }
};
class RegisterRefreshByEntityIDEvent final : public Engine::UI::UIEvent<OperationType, std::string, EntityRefresher> {};
class RefreshRaidInfoEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::RaidMissionsInfo>> {};
class RefreshHeroInfoEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::HeroInfo>> {};
class InitHeroInfoEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::InitHeroInfo>> {};
class OpenWindowByItemEvent final : public Engine::UI::UIEvent<::Metagame::MetagameTablesData::ItemType, std::string> {
};
class OpenChestEvent final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::Inventory::InventoryItemSet>> {};
class RefreshPremiumAccessWindowEvent final
    : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::PremiumAccessInfo>> {};
class SetInteractiveWindowEvent final : public Engine::UI::UIEvent<bool> {};

} // namespace UI::Metagame
