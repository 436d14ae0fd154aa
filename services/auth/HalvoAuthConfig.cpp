/*
 * Loads the sign-in configuration asset and finds the OAuth entry for a provider type within it.
 */
#include "services/auth/HalvoAuthConfig.h"

#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"

#include <string>

namespace Halvo::Auth {

HalvoAuthConfig* HalvoAuthConfig::LoadDefault() {
    return Engine::Resources::Load<HalvoAuthConfig>(defaultConfigPath);
}

HalvoOAuthConfig* HalvoAuthConfig::GetOAuthConfig(AuthProviderType provider) const {
    // Null references in the list are skipped, so an unassigned entry doesn't end the search.
    for (const auto& config : _oauthConfigs)
        if (config && config->Match(provider))
            return config.Get();
    Runtime::Log::Error(std::string("no provider config for ") + ToString(provider));
    return nullptr;
}

// Gives "Unknown" for an unlisted value; callers don't own the returned text.
const char* ToString(AuthProviderType type) {
    // The listed names are string literals, so the view's data is terminated.
    return Runtime::FindEnumName(type).value_or("Unknown").data();
}

} // namespace Halvo::Auth
