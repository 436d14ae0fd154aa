#pragma once

#include "data/models/BuildingType.h"
#include "data/models/OptionalJson.h"
#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Metagame {

// The saved state of one production building.
struct BuildingModel {
    Metagame::BuildingType Type = Metagame::BuildingType::Unknown;
    // Binary date-time form of the last take.
    std::int64_t _lastTakeTime = 0;
    bool Unlocked = false;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const BuildingModel&) const = default;

    // The last take as stored; the zero date when the stored value decodes to no time.
    Runtime::DateTime LastTookTime() const {
        return Runtime::DateTime::TryFromBinary(_lastTakeTime).value_or(Runtime::DateTime());
    }

    HALVO_FIELDS(BuildingModel, HALVO_FIELD(Type, "Type"), HALVO_FIELD(_lastTakeTime, "_lastTakeTime"),
                 HALVO_FIELD(Unlocked, "Unlocked"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(BuildingModel)

// The saved production buildings.
struct BuildingsModel {
    // None until the buildings are created.
    std::optional<std::vector<BuildingModel>> Buildings;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const BuildingsModel&) const = default;

    HALVO_FIELDS(BuildingsModel, HALVO_FIELD(Buildings, "Buildings"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(BuildingsModel)

} // namespace Metagame
