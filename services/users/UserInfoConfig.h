#pragma once

#include "services/users/HalvoUserModel.h"

#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::Users::UserSaves {

// Support identifiers of the player.
struct UserInfo {
    std::string userId;
    std::string appMetricaId;
    std::string email;
    std::string message;

    HALVO_FIELDS(UserInfo,
                 HALVO_FIELD(userId, "userId"),
                 HALVO_FIELD(appMetricaId, "appMetricaId"),
                 HALVO_FIELD(email, "email"),
                 HALVO_FIELD(message, "message"))
};

// The analytics facade's answer to "which user id does this adapter report".
class IAnalyticsUserIds {
public:
    virtual ~IAnalyticsUserIds() = default;
    virtual Engine::Task<std::string> RequestUserIdByAdapter(std::string_view adapterName) = 0;
};

// The user model of UserInfo. Own it by std::shared_ptr: the analytics id arrives later and is stored only while
// the model is still alive.
class UserInfoConfig final : public HalvoUserModel<UserInfo>, public std::enable_shared_from_this<UserInfoConfig> {
public:
    explicit UserInfoConfig(std::weak_ptr<IAnalyticsUserIds> analytics, std::string adapterName = "AppMetrica");

    // Fills the identifiers still empty: userId from the device identifier enciphered with the user-file cipher
    // (saved at once), appMetricaId by LoadAppMetricaId, not awaited.
    void CreateUserId();
    // Asks the analytics facade for the adapter's user id, then stores and saves it. A failed request is logged
    // and stores nothing.
    Engine::Task<> LoadAppMetricaId();

private:
    std::weak_ptr<IAnalyticsUserIds> _analytics;
    std::string _adapterName;
};

} // namespace Halvo::Users::UserSaves

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Halvo::Users::UserSaves::UserInfo)
