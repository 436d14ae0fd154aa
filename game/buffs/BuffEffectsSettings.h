#pragma once

#include "data/tables/BuffType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Buffs {

// One ability's entry: its type and its own effect-settings record (a settings asset of the ability's record type).
struct BuffEffectSetting {
    Metagame::MetagameTablesData::PlayerHelpers::BuffType BuffType =
        Metagame::MetagameTablesData::PlayerHelpers::BuffType::Unknown;
    Engine::ObjectRef<Engine::DataAsset> Setting;

    HALVO_FIELDS(BuffEffectSetting, HALVO_FIELD(BuffType, "BuffType"), HALVO_FIELD(Setting, "Setting"))
};

// The effect settings of every ability, authored on the mission controller. Entries are searched in order.
class BuffEffectsSettings : public Engine::DataAsset {
public:
    std::vector<BuffEffectSetting> Settings;

    // The record of the first entry of that type; none when no entry has it.
    Engine::DataAsset* GetSetting(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType) const;

    HALVO_FIELDS(BuffEffectsSettings, HALVO_FIELD(Settings, "Settings"))
};

} // namespace Game::Buffs
