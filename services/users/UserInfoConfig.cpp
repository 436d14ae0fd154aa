#include "services/users/UserInfoConfig.h"

#include "services/users/CryptHelper.h"

#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

HALVO_JSON_INSTANTIATE(Halvo::Users::UserSaves::UserInfo)

namespace Halvo::Users::UserSaves {

UserInfoConfig::UserInfoConfig(std::weak_ptr<IAnalyticsUserIds> analytics, std::string adapterName)
    : _analytics(std::move(analytics)), _adapterName(std::move(adapterName)) {}

void UserInfoConfig::CreateUserId() {
    if (data().userId.empty()) {
        data().userId = CryptHelper::Encrypt(Engine::SystemInfo::deviceUniqueIdentifier());
        Save();
    }
    if (data().appMetricaId.empty()) {
        LoadAppMetricaId();
    }
}

Engine::Task<> UserInfoConfig::LoadAppMetricaId() {
    std::weak_ptr<UserInfoConfig> self = weak_from_this();
    std::shared_ptr<IAnalyticsUserIds> analytics = _analytics.lock();
    if (!analytics) {
        Runtime::Log::Error("UserInfoConfig: no analytics to ask for the " + _adapterName + " user id");
        co_return;
    }
    std::string userId;
    try {
        userId = co_await analytics->RequestUserIdByAdapter(_adapterName);
    } catch (const std::exception& error) {
        Runtime::Log::Exception(error);
        co_return;
    }
    if (std::shared_ptr<UserInfoConfig> model = self.lock()) {
        model->data().appMetricaId = std::move(userId);
        model->Save();
    }
}

} // namespace Halvo::Users::UserSaves
