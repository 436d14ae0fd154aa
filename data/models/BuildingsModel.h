#pragma once

#include "data/models/BuildingType.h"
#include "data/models/OptionalJson.h"
#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Metagame {

// The saved state of one production building. The last take is kept in two forms: `LastTakeTime`, the date-time
// of older saves, and `_lastTakeTime`, its binary form; the effective one is the later of the two.
struct BuildingModel {
    Metagame::BuildingType Type = Metagame::BuildingType::Unknown;
    // Saved under "LastTakeTime" (binary form) only while it holds a time.
    Runtime::DateTime LastTakeTime;
    // Binary date-time form of the last take.
    std::int64_t _lastTakeTime = 0;
    bool Unlocked = false;
    OtherSavedKeys otherSavedKeys;

    BuildingModel() = default;
    // Locked, last taken at `lastTakeTime`.
    BuildingModel(Metagame::BuildingType type, Runtime::DateTime lastTakeTime)
        : Type(type)
        , _lastTakeTime(lastTakeTime.ToBinary()) {}

    bool operator==(const BuildingModel&) const = default;

    // The later of the two forms, written back into the binary one.
    Runtime::DateTime LastTookTime();
    // Stored in the binary form only.
    void SetLastTookTime(Runtime::DateTime time) { _lastTakeTime = time.ToBinary(); }

    HALVO_FIELDS(BuildingModel, HALVO_FIELD(Type, "Type"), HALVO_FIELD(_lastTakeTime, "_lastTakeTime"),
                 HALVO_FIELD(Unlocked, "Unlocked"))
};

// The listed fields, "LastTakeTime" and every other saved key.
void WriteJsonValue(Runtime::Json& out, const BuildingModel& model);
bool ReadJsonValue(const Runtime::Json& in, BuildingModel& model, std::string& error);

// The saved production buildings.
struct BuildingsModel {
    // None until the buildings are created.
    std::optional<std::vector<BuildingModel>> Buildings;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const BuildingsModel&) const = default;

    // The first model of the type; a missing one is added, locked and last taken now (device clock). The reference
    // holds until the next model is added.
    BuildingModel& GetBuildingModel(Metagame::BuildingType type);
    // The developer tools' restart: no buildings.
    void Clear();

    HALVO_FIELDS(BuildingsModel, HALVO_FIELD(Buildings, "Buildings"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(BuildingsModel)

} // namespace Metagame
