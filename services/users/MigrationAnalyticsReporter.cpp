/*
 * Obtains an event from the analytics facade by name, then adds the parameters one by one to the
 * object it returned.
 */
#include "services/users/MigrationAnalyticsReporter.h"

#include "services/analytics/HalvoAnalytics.h"

namespace Halvo::Users::Storage {

void MigrationAnalyticsReporter::Report(const MigrationAnalyticsEvent& event) {
    std::shared_ptr<Analytics::IAnalyticsEvent> reported = Analytics::HalvoAnalytics::facade().Report(event.name);
    for (const auto& [name, value] : event.parameters)
        reported->AddParam(name, value);
}

} // namespace Halvo::Users::Storage
