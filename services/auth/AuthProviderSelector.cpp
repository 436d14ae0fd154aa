/*
 * Creates the provider for a sign-in type and translates between types and their shortcuts. Both
 * lookups scan one table, so the two directions stay consistent. The shortcut also becomes the
 * provider's name, which it puts into the user it returns.
 */
#include "services/auth/AuthProviderSelector.h"

#include "services/auth/AuthProviders.h"

#include "platform/runtime/Log.h"

#include <array>
#include <utility>

namespace Halvo::Auth {

namespace {

// Changing a text here makes user ids stored with the old one resolve to Default. A new row needs
// the array size raised too.
constexpr std::array<std::pair<AuthProviderType, std::string_view>, 4> Shortcuts{{
    {AuthProviderType::MobileServices, "em"},
    {AuthProviderType::Vk, "Vk"},
    {AuthProviderType::Google, "G"},
    {AuthProviderType::Facebook, "Fb"},
}};

} // namespace

std::shared_ptr<IAuthProvider> AuthProviderSelector::SelectProvider(const HalvoAuthConfig* config,
                                                                    AuthProviderType provider) {
    const std::string shortcut = GetProviderShortcut(provider);
    switch (provider) {
    case AuthProviderType::Vk: {
        // GetOAuthConfig logs a missing entry itself, so only a null configuration is logged
        // below. Either way the provider is still made, and reports the failure at sign-in.
        HalvoOAuthConfig* oauth = config ? config->GetOAuthConfig(provider) : nullptr;
        if (!config)
            Runtime::Log::Error(std::string("no provider config for ") + ToString(provider));
        return std::make_shared<OAuthCommonProvider>(oauth, shortcut);
    }
    case AuthProviderType::Google:
        return std::make_shared<GoogleAuthProvider>(config ? config->googleAuthConfig() : nullptr, shortcut);
    case AuthProviderType::Facebook:
        return std::make_shared<HalvoFacebookAuthProvider>(shortcut);
    default:
        // MobileServices lands here too, although it has a shortcut.
        return std::make_shared<DummyProvider>();
    }
}

// The match is exact and case-sensitive: "Vk" gives Vk, "vk" gives Default.
AuthProviderType AuthProviderSelector::GetProviderByShortcut(std::string_view shortcut) {
    for (const auto& [type, text] : Shortcuts)
        if (text == shortcut)
            return type;
    return AuthProviderType::Default;
}

std::string AuthProviderSelector::GetProviderShortcut(AuthProviderType type) {
    for (const auto& [known, text] : Shortcuts)
        if (known == type)
            return std::string(text);
    return {};
}

} // namespace Halvo::Auth
