/*
 * Passes both queries straight to the configuration tables; the rows are returned by reference, so
 * the tables must outlive their use.
 */
#include "data/root/NotificationTables.h"

#include "data/tables/MetagameData.h"

namespace Data {

float NotificationTables::GetSettingFloatParametr(std::string_view paramId, float defaultValue) const {
    return _tables.GetSettingFloatParametr(paramId, defaultValue);
}

const std::vector<Halvo::LocalNotifications::NotificationData>& NotificationTables::NotificationsData() const {
    return _tables.NotificationsData;
}

} // namespace Data
