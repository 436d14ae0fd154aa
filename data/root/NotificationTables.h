#pragma once

#include "data/tables/MetagameData.h"
#include "services/notifications/INotificationTables.h"

namespace Data {

// The notifications controller's view of the configuration tables: their settings and notification rows.
class NotificationTables final : public Halvo::LocalNotifications::INotificationTables {
public:
    explicit NotificationTables(const Metagame::MetagameTablesData::MetagameData& tables)
        : _tables(tables) {}

    float GetSettingFloatParametr(std::string_view paramId, float defaultValue) const override {
        return _tables.GetSettingFloatParametr(paramId, defaultValue);
    }
    const std::vector<Halvo::LocalNotifications::NotificationData>& NotificationsData() const override {
        return _tables.NotificationsData;
    }

private:
    const Metagame::MetagameTablesData::MetagameData& _tables;
};

} // namespace Data
