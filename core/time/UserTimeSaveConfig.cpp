/*
 * Stamps the store's record with the local time, then has the store write it.
 */
#include "core/time/UserTimeSaveConfig.h"

#include "platform/runtime/DateTime.h"

namespace Halvo::Core::TimeUtils {

void UserTimeSaveConfig::BeforeSave() {
    _store.data().Ticks = Runtime::DateTime::Now().Ticks();
}

bool UserTimeSaveConfig::Save() {
    // The new stamp stays in the record even if the write fails.
    BeforeSave();
    return _store.Save();
}

} // namespace Halvo::Core::TimeUtils
