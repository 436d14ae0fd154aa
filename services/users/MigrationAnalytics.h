#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvo::Users::Storage {

// The names of the migration's analytics.
struct HalvoStorageAnalytics {
    static constexpr std::string_view startMigration = "start_migration";
    static constexpr std::string_view finishMigration = "finish_migration";
    static constexpr std::string_view migrationException = "migration_exception";
    static constexpr std::string_view migrationSource = "migration_source";
    static constexpr std::string_view migrationTarget = "migration_target";
    static constexpr std::string_view exception = "exception";
};

struct MigrationAnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters; // in the order they are sent
};

// Where the migration reports its events; the analytics facade stands behind it in the game.
class IMigrationAnalytics {
public:
    virtual ~IMigrationAnalytics() = default;
    virtual void Report(const MigrationAnalyticsEvent& event) = 0;
};

} // namespace Halvo::Users::Storage
