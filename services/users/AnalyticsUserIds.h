#pragma once

#include "services/users/UserInfoConfig.h"

#include "platform/engine/Task.h"

#include <string>
#include <string_view>

namespace Halvo::Users::UserSaves {

// The user ids of the process-wide analytics facade (Analytics::HalvoAnalytics).
class AnalyticsUserIds final : public IAnalyticsUserIds {
public:
    // "" (with an error line from the facade) when no adapter of that name gave one.
    Engine::Task<std::string> RequestUserIdByAdapter(std::string_view adapterName) override;
};

} // namespace Halvo::Users::UserSaves
