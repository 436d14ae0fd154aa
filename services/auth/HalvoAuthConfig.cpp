#include "services/auth/HalvoAuthConfig.h"

#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"

#include <string>

namespace Halvo::Auth {

HalvoAuthConfig* HalvoAuthConfig::LoadDefault() {
    return Engine::Resources::Load<HalvoAuthConfig>(defaultConfigPath);
}

HalvoOAuthConfig* HalvoAuthConfig::GetOAuthConfig(AuthProviderType provider) const {
    for (const auto& config : _oauthConfigs)
        if (config && config->Match(provider))
            return config.Get();
    Runtime::Log::Error(std::string("no provider config for ") + ToString(provider));
    return nullptr;
}

const char* ToString(AuthProviderType type) {
    switch (type) {
    case AuthProviderType::Default:
        return "Default";
    case AuthProviderType::MobileServices:
        return "MobileServices";
    case AuthProviderType::Vk:
        return "Vk";
    case AuthProviderType::Google:
        return "Google";
    case AuthProviderType::Facebook:
        return "Facebook";
    }
    return "Unknown";
}

} // namespace Halvo::Auth
