#pragma once

#include "services/auth/HalvoAuthConfig.h"
#include "services/auth/IAuthProvider.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::Auth {

// Providers by type, and the shortcuts that begin a stored user id: MobileServices "em", Vk "Vk", Google "G",
// Facebook "Fb"; any other type has none.
class AuthProviderSelector {
public:
    // A new provider: Vk the OAuth provider over the configuration's Vk entry, Google and Facebook theirs, any other
    // type the dummy. `config` may be null (no configuration asset).
    static std::shared_ptr<IAuthProvider> SelectProvider(const HalvoAuthConfig* config, AuthProviderType provider);
    static AuthProviderType GetProviderByShortcut(std::string_view shortcut);
    static AuthProviderType GetProviderByUser(const HalvoUser& user) { return GetProviderByShortcut(user.provider); }
    static std::string GetProviderShortcut(AuthProviderType type);
};

} // namespace Halvo::Auth
