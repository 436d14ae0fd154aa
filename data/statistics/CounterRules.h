#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/inventory/InventoryOperationType.h"
#include "data/models/BaseCounterInfo.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/ItemType.h"
#include "data/statistics/MissionCounterInfo.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// What the counting hubs (quests, tournament) share: the hooked item groups, the counting rules and the channels.
// Included by the hubs' sources only.
namespace Metagame::Counting {

using ItemType = MetagameTablesData::ItemType;
using CounterAction = Runtime::Delegate<void(const BaseCounterInfo&)>;
using Channel = Runtime::Event<const BaseCounterInfo&>;

inline constexpr std::initializer_list<ItemType> ChestItems = {
    ItemType::CurrencyCommonChest, ItemType::CurrencyUncommonChest, ItemType::CurrencyRareChest,
    ItemType::CurrencyEpicChest, ItemType::CurrencyLegendaryChest};
// Each hero's sword, armour and shoulders.
inline constexpr std::initializer_list<ItemType> EquipmentItems = {
    ItemType::AleshaWeaponItem,   ItemType::AleshaArmorItem,   ItemType::AleshaShouldersItem,
    ItemType::DobrynyaWeaponItem, ItemType::DobrynyaArmorItem, ItemType::DobrynyaShouldersItem,
    ItemType::IlyaWeaponItem,     ItemType::IlyaArmorItem,     ItemType::IlyaShouldersItem};

// The amount an info of one kind adds, or nothing when the counter doesn't count it.
template <class Info> using Amount = std::function<std::optional<std::int32_t>(const Info&)>;

// A rule that adds to `model` (anything with AddCount) what `amount` gives, for infos of its kind only.
template <class Info, class Model> CounterAction CountingRule(Model& model, Amount<Info> amount) {
    return [&model, amount = std::move(amount)](const BaseCounterInfo& info) {
        const auto* event = dynamic_cast<const Info*>(&info);
        if (!event) {
            return;
        }
        if (const std::optional<std::int32_t> added = amount(*event)) {
            model.AddCount(*added);
        }
    };
}

// The amount a won mission adds, or nothing.
using MissionAmount = std::function<std::optional<std::int32_t>(const Game::Statistics::PlayerStatistics&)>;

// A rule that adds to `model` what `amount` gives for a won mission's statistics.
template <class Model> CounterAction MissionRule(Model& model, MissionAmount amount) {
    return CountingRule<MissionCounterInfo>(model, [amount = std::move(amount)](const MissionCounterInfo& event) {
        return amount(event.PlayerStatistics);
    });
}

// The operation's amount, whatever its reason.
inline Amount<IncrementCounterInfo> AnyReason() {
    return [](const IncrementCounterInfo& event) { return std::optional<std::int32_t>(event.Count); };
}

// Register adds the callback; Unregister removes one equal callback, nothing when none is there.
inline void Register(Channel& channel, Inventory::OperationType operationType, const CounterAction& action) {
    if (operationType == Inventory::OperationType::Register) {
        channel.Subscribe(action);
    } else {
        channel.Unsubscribe(action);
    }
}

} // namespace Metagame::Counting
