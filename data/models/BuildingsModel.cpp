/*
 * Finds or creates the saved state of a building and converts it to and from JSON. The older
 * date-time form of the last take travels outside the listed fields: writing adds it as an extra
 * key, and reading picks it out of the keys that no field claimed.
 */
#include "data/models/BuildingsModel.h"

#include "data/models/NearDateTime.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/Json.h"

#include <algorithm>

namespace Metagame {

namespace {

constexpr const char* LastTakeTimeKey = "LastTakeTime";

} // namespace

Runtime::DateTime BuildingModel::LastTookTime() {
    return TakeNearDateTime(LastTakeTime, _lastTakeTime);
}

void WriteJsonValue(Runtime::Json& out, const BuildingModel& model) {
    WriteKeepingOtherKeys(out, model, model.otherSavedKeys);
    // A zero date is left out, so a building that never had the older form does not gain the key
    // by being saved.
    if (model.LastTakeTime != Runtime::DateTime())
        out[LastTakeTimeKey] = model.LastTakeTime.ToBinary();
}

bool ReadJsonValue(const Runtime::Json& in, BuildingModel& model, std::string& error) {
    if (!ReadKeepingOtherKeys(in, model, model.otherSavedKeys, error))
        return false;
    Runtime::Json& keys = model.otherSavedKeys.keys();
    const auto found = keys.find(LastTakeTimeKey);
    // Older saves hold the date-time as its binary form; anything else stays among the other keys.
    if (found != keys.end() && found->is_number_integer()) {
        // A number that encodes no date becomes the zero date instead of failing the load.
        model.LastTakeTime = Runtime::DateTime::TryFromBinary(found->get<std::int64_t>()).value_or(Runtime::DateTime());
        // The field now owns the value. Left among the other keys, the old number would be written
        // back even after the field had returned to the zero date.
        keys.erase(found);
    }
    return true;
}

BuildingModel& BuildingsModel::GetBuildingModel(Metagame::BuildingType type) {
    // Clear empties the list without removing it, so this creates one only where none was ever
    // made or loaded.
    if (!Buildings)
        Buildings.emplace();
    const auto found = std::find_if(Buildings->begin(), Buildings->end(),
                                    [type](const BuildingModel& building) { return building.Type == type; });
    if (found != Buildings->end())
        return *found;
    return Buildings->emplace_back(type, Halvo::Core::TimeUtils::GameDateTime::Now());
}

void BuildingsModel::Clear() {
    if (Buildings)
        Buildings->clear();
}

} // namespace Metagame
