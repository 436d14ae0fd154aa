#include "services/auth/AuthFacade.h"

#include "services/auth/AuthProviderSelector.h"
#include "services/auth/IdentityToken.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace Halvo::Auth {

namespace {

// Keeps the provider alive until it answered, even if the facade goes meanwhile.
Engine::Task<AuthenticationResponse> Run(std::shared_ptr<IAuthProvider> provider) {
    AuthenticationResponse response = co_await provider->Authenticate(AuthArgs{});
    if (response.status == AuthStatus::Succeeded)
        response.token = IdentityToken::Issue(response.user.FormatWithProvider());
    co_return response;
}

// Empty until a facade wakes; the engine empties it when that one goes (a test world's reset, the app's quit).
Engine::ObjectRef<AuthFacade>& Current() {
    static Engine::ObjectRef<AuthFacade> facade;
    return facade;
}

} // namespace

AuthFacade* AuthFacade::current() {
    return Current().Get();
}

void AuthFacade::Awake() {
    Claim();
}

void AuthFacade::Claim() {
    Engine::ObjectRef<AuthFacade>& current = Current();
    if (current && current.Get() != this) {
        Runtime::Log::Warning("AuthFacade on '" + sceneObject().name() + "' is not used: the one on '" +
                              current->sceneObject().name() + "' signs in");
        return;
    }
    current = this;
}

void AuthFacade::LoadConfigOnce() {
    if (!std::exchange(_configLoaded, true) && !config)
        config = HalvoAuthConfig::LoadDefault();
}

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
    AuthFacade* facade = AuthFacade::current();
    if (!facade) {
        Engine::SceneObject* object = Engine::SceneObject::Create(ObjectName);
        Engine::Object::DontDestroyOnLoad(object);
        facade = object->AddComponent<AuthFacade>();
        facade->Claim(); // also when its wake waits for a scene being built
    }
    facade->LoadConfigOnce();
    return *facade;
}

} // namespace Halvo::Auth
