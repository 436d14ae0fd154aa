/*
 * Save puts the current time, in ticks, into the data first, then returns the store's own result.
 */
#include "core/UserTimeSaveConfig.h"

#include "platform/runtime/DateTime.h"

namespace Data::TimeUtils {

void UserTimeSaveConfig::BeforeSave() {
    _store.data().Ticks = Runtime::DateTime::Now().Ticks();
}

bool UserTimeSaveConfig::Save() {
    BeforeSave();
    return _store.Save();
}

} // namespace Data::TimeUtils
