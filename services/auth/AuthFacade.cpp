#include "services/auth/AuthFacade.h"

#include "services/auth/AuthProviderSelector.h"
#include "services/auth/IdentityToken.h"

#include "platform/engine/SceneObject.h"

namespace Halvo::Auth {

namespace {

// Keeps the provider alive until it answered, even if the facade goes meanwhile.
Engine::Task<AuthenticationResponse> Run(std::shared_ptr<IAuthProvider> provider) {
    AuthenticationResponse response = co_await provider->Authenticate(AuthArgs{});
    if (response.status == AuthStatus::Succeeded)
        response.token = IdentityToken::Issue(response.user.FormatWithProvider());
    co_return response;
}

} // namespace

Engine::Task<AuthenticationResponse> AuthFacade::Authenticate(AuthenticationRequest request) {
    AuthProviderType type = request.providerType;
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
    // Empty until first use; the engine empties it when the object goes (a test world's reset, the app's quit).
    static Engine::ObjectRef<AuthFacade> current;
    if (current)
        return *current;
    Engine::SceneObject* object = Engine::SceneObject::Create(ObjectName);
    Engine::Object::DontDestroyOnLoad(object);
    AuthFacade* facade = object->AddComponent<AuthFacade>();
    facade->config = HalvoAuthConfig::LoadDefault();
    current = facade;
    return *facade;
}

} // namespace Halvo::Auth
