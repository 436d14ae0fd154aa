#include "services/users/AnalyticsUserIds.h"

#include "services/analytics/HalvoAnalytics.h"

namespace Halvo::Users::UserSaves {

Engine::Task<std::string> AnalyticsUserIds::RequestUserIdByAdapter(std::string_view adapterName) {
    return Analytics::HalvoAnalytics::facade().RequestUserIdByAdapter(std::string(adapterName));
}

} // namespace Halvo::Users::UserSaves
