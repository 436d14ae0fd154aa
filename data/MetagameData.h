#pragma once

#include "data/SettingData.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// The configuration asset: every authored table plus the settings table of named tunables. Loaded once, then only
// read. Settings getters never fail: a missing table, row or unreadable value gives the caller's default.
class MetagameData {
public:
    // Setting ids the game reads through these constants.
    static constexpr std::string_view MaxBombCountInBattle = "MaxBombCountInBattle";
    static constexpr std::string_view MaxHealCountInBattle = "MaxHealCountInBattle";
    static constexpr std::string_view MapSoundModelName = "MapSoundModelName";
    static constexpr std::string_view LoadSoundModelName = "LoadSoundModelName";
    static constexpr std::string_view ChestSpeedupPerMinutePrice = "ChestSpeedupPerMinutePrice";
    static constexpr std::string_view RaidSpeedupPerMinutePrice = "RaidSpeedupPerMinutePrice";
    static constexpr std::string_view EventsRequirements = "EventsRequirements";
    static constexpr std::string_view AdditinalCurrencyEventsReward = "AdditinalCurrencyEventsReward";
    static constexpr std::string_view MultiplierGoldAdsReward = "MultiplierGoldAdsReward";
    static constexpr std::string_view MaxPlayerLevel = "MaxPlayerLevel";
    static constexpr std::string_view LotteryOneSpinPrice = "LotteryOneSpinPrice";
    static constexpr std::string_view LotteryTenSpinPrice = "LotteryTenSpinPrice";

    MetagameData() = default;
    virtual ~MetagameData() = default;
    MetagameData(const MetagameData&) = default;
    MetagameData& operator=(const MetagameData&) = default;
    MetagameData(MetagameData&&) = default;
    MetagameData& operator=(MetagameData&&) = default;

    // The first row with exactly this id (later rows of the same id are never read), or null.
    const SettingData* FindSetting(std::string_view paramID) const;

    virtual std::int32_t GetSettingIntParametr(std::string_view paramID, std::int32_t value) const;
    virtual float GetSettingFloatParametr(std::string_view paramID, float value) const;
    virtual std::vector<std::int32_t> GetSettingIntArrayParametr(std::string_view paramID,
                                                                 std::vector<std::int32_t> value) const;
    // The raw value; empty text when no row has the id, nothing when the asset has no settings table.
    virtual std::optional<std::string> GetSettingStringParametr(std::string_view paramID) const;

    // Absent (as opposed to empty) when the asset holds no settings table.
    std::optional<std::vector<SettingData>> Settings;

    HALVO_FIELDS(MetagameData, HALVO_FIELD(Settings, "Settings"))
};

// A table that may be absent from the asset is written and read as null. Templates, so that only an optional table
// takes this form and a plain table never converts to one.
template <typename Row> void WriteJsonValue(Runtime::Json& out, const std::optional<std::vector<Row>>& table) {
    if (table) {
        Runtime::WriteValue(out, *table);
    } else {
        out = nullptr;
    }
}

template <typename Row>
bool ReadJsonValue(const Runtime::Json& in, std::optional<std::vector<Row>>& table, std::string& error) {
    if (in.is_null()) {
        table.reset();
        return true;
    }
    std::vector<Row> rows;
    if (!Runtime::ReadValue(in, rows, error)) {
        return false;
    }
    table = std::move(rows);
    return true;
}

} // namespace Metagame::MetagameTablesData
