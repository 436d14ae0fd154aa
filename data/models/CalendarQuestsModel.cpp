/*
 * Extends the quest section's JSON with the calendar's two forms of the last check date, and
 * resolves them into one date on request.
 */
#include "data/models/CalendarQuestsModel.h"

#include "data/models/SavedDateTime.h"
#include "platform/runtime/Json.h"

namespace Metagame {

Runtime::DateTime CalendarQuestsModel::LastCheckDateTime() {
    return TakeLaterDateTime(LastDate, _lastSaveTime);
}

void WriteJsonValue(Runtime::Json& out, const CalendarQuestsModel& model) {
    model.WriteSection(out);
    out["LastDate"] = model.LastDate.ToBinary();
    out["_lastSaveTime"] = model._lastSaveTime;
}

bool ReadJsonValue(const Runtime::Json& in, CalendarQuestsModel& model, std::string& error) {
    // The base section is read first; if it fails, both dates keep their earlier values. The two
    // date reads below also stop at the first failure.
    if (!model.ReadSection(in, error)) {
        return false;
    }
    return CalendarQuestsModel::ReadDateTimeCopy(in, "LastDate", model.LastDate, error) &&
           CalendarQuestsModel::ReadPackedTime(in, "_lastSaveTime", model._lastSaveTime, error);
}

} // namespace Metagame
