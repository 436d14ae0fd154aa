#pragma once

#include "services/notifications/INotificationTables.h"

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Data {

// The notifications controller's view of the configuration tables: their settings and notification rows.
class NotificationTables final : public Halvo::LocalNotifications::INotificationTables {
public:
    explicit NotificationTables(const Metagame::MetagameTablesData::MetagameData& tables)
        : _tables(tables) {}

    float GetSettingFloatParametr(std::string_view paramId, float defaultValue) const override;
    const std::vector<Halvo::LocalNotifications::NotificationData>& NotificationsData() const override;

private:
    const Metagame::MetagameTablesData::MetagameData& _tables;
};

} // namespace Data
