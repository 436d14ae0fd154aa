// The configuration asset as the game loads it from its content package: the asset file read into the tables, then
// the start-up linking of their rows into the catalogue and the lookups the game makes over them.
#include "fuzz/FuzzSupport.h"

#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "ui/utils/PriceUtils.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>

using Metagame::MetagameTablesData::MetagameData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    static const bool registered = [] {
        Metagame::MetagameTablesData::RegisterTypes();
        UI::Utils::InstallPriceParsers();
        return true;
    }();
    (void)registered;

    std::string error;
    const auto read =
        Engine::Detail::ReadDataAsset<MetagameData>(Runtime::Bytes(data, data + size), "MetagameData", error);
    if (!read)
        return 0;
    auto& tables = static_cast<MetagameData&>(*read);
    tables.InitBaseData(nullptr);
    tables.SetResearchModifier(nullptr);
    for (const auto* item : tables.GetGameItems())
        (void)tables.GetGameItem(item->ID());
    for (std::int32_t level = -1; level <= static_cast<std::int32_t>(tables.PlayerLevels.size()) + 1; ++level)
        (void)tables.GetPlayerLevelData(level);
    for (std::int32_t index = -1; index <= static_cast<std::int32_t>(tables.Levels.size()); ++index)
        (void)tables.GetLevelData(index);
    for (const auto& mission : tables.StorylineMissions) {
        (void)tables.GetLevelData(mission.LevelIndex());
        (void)tables.GetRewardData(mission.RewardIndex());
    }
    for (const Metagame::CurrencyType card : tables.CardTypes)
        for (const std::int32_t count : {-1, 0, 1, 1000, INT32_MAX})
            (void)tables.GetCardPoolID(card, count);
    return 0;
}
