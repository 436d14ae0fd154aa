/*
 * Signs users in by picking a provider for the request, running it and adding a token on success.
 * HalvoAuth finds or creates the process-wide facade and has it load its configuration before
 * handing it out. Providers are cached by type, so a later change of config doesn't rebuild one
 * already made.
 */
#include "services/auth/AuthFacade.h"

#include "services/auth/AuthProviderSelector.h"
#include "services/auth/IdentityToken.h"

#include "platform/engine/ProcessWide.h"

#include <utility>

namespace Halvo::Auth {

namespace {

// Keeps the provider alive until it answered, even if the facade goes meanwhile.
Engine::Task<AuthenticationResponse> Run(std::shared_ptr<IAuthProvider> provider) {
    AuthenticationResponse response = co_await provider->Authenticate(AuthArgs{});
    // Any other status leaves the token empty.
    if (response.status == AuthStatus::Succeeded)
        response.token = IdentityToken::Issue(response.user.FormatWithProvider());
    co_return response;
}

} // namespace

void AuthFacade::Awake() {
    Engine::ProcessWide<AuthFacade>::Claim(*this);
}

void AuthFacade::LoadConfigOnce() {
    // The exchange sets the flag before config is tested, so the asset is tried at most once, even
    // when it is missing.
    if (!std::exchange(_configLoaded, true) && !config)
        config = HalvoAuthConfig::LoadDefault();
}

Engine::Task<AuthenticationResponse> AuthFacade::Authenticate(AuthenticationRequest request) {
    AuthProviderType type = request.providerType;
    // If the configured default is itself Default, the type stays Default and the selector returns
    // the dummy.
    if (type == AuthProviderType::Default && config)
        type = config->defaultProvider;
    return Run(ProviderFor(type));
}

std::shared_ptr<IAuthProvider> AuthFacade::ProviderFor(AuthProviderType type) {
    for (const auto& proxy : _providers)
        if (proxy.providerType == type)
            return proxy.providerInstance;
    auto provider = AuthProviderSelector::SelectProvider(config.Get(), type);
    _providers.push_back({type, provider});
    return provider;
}

IAuthFacade& HalvoAuth::facade() {
    return instance();
}

AuthFacade& HalvoAuth::instance() {
    AuthFacade& facade = Engine::ProcessWide<AuthFacade>::GetOrCreate(ObjectName);
    facade.LoadConfigOnce();
    return facade;
}

} // namespace Halvo::Auth
