#pragma once

#include "services/auth/HalvoOAuthConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Halvo::Auth {

// The sign-in configuration asset.
class HalvoAuthConfig final : public Engine::DataAsset {
public:
    static constexpr const char* defaultConfigPath = "Halvo.Auth/HalvoAuthConfig";

    // The asset at defaultConfigPath; nullptr (logged by Resources) when missing.
    static HalvoAuthConfig* LoadDefault();

    // The first OAuth configuration of that type; nullptr with the error "no provider config for <type>" logged.
    HalvoOAuthConfig* GetOAuthConfig(AuthProviderType provider) const;
    GoogleAuthConfig* googleAuthConfig() const { return _googleAuthConfig.Get(); }

    HALVO_FIELDS(HalvoAuthConfig, HALVO_FIELD(defaultProvider, "defaultProvider"),
                 HALVO_FIELD(_oauthConfigs, "_oauthConfigs"), HALVO_FIELD(_googleAuthConfig, "_googleAuthConfig"))

    // Used for requests of type Default.
    AuthProviderType defaultProvider = AuthProviderType::Default;
    std::vector<Engine::ObjectRef<HalvoOAuthConfig>> _oauthConfigs;
    Engine::ObjectRef<GoogleAuthConfig> _googleAuthConfig;
};

// The type's name, as logs write it ("Vk").
const char* ToString(AuthProviderType type);

} // namespace Halvo::Auth
