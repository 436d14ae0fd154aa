/*
 * Carries one notification row as plain values. The setters store what they are given without
 * checking it, so a row can hold empty terms or the Unknown kind, and code that reads it must
 * allow for both.
 */
#pragma once

#include "data/GameNotificationType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One kind of local notification (table `NotificationsData`): title and body are localisation terms.
class NotificationData {
public:
    MetagameTablesData::GameNotificationType NotificationType() const { return _notificationType; }
    void SetNotificationType(MetagameTablesData::GameNotificationType value) { _notificationType = value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    // Handed to the notification service as it stands.
    std::int32_t Priority() const { return _priority; }
    void SetPriority(std::int32_t value) { _priority = value; }

    // The quoted names are the record's field names, separate from the C++ members; changing one
    // changes which stored field is matched.
    HALVO_FIELDS(NotificationData, HALVO_FIELD(_notificationType, "_notificationType"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_text, "_text"), HALVO_FIELD(_priority, "_priority"))

private:
    // A row whose kind was never set stays Unknown.
    MetagameTablesData::GameNotificationType _notificationType = MetagameTablesData::GameNotificationType::Unknown;
    std::string _name;
    std::string _text;
    std::int32_t _priority = 0;
};

} // namespace Metagame::MetagameTablesData
