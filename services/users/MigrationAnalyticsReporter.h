#pragma once

#include "services/users/MigrationAnalytics.h"

namespace Halvo::Users::Storage {

// Sends the migration's events through the process-wide analytics facade (Analytics::HalvoAnalytics), every
// parameter as text, in the order the migration gave them.
class MigrationAnalyticsReporter final : public IMigrationAnalytics {
public:
    void Report(const MigrationAnalyticsEvent& event) override;
};

} // namespace Halvo::Users::Storage
