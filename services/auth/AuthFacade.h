#pragma once

#include "services/auth/HalvoAuthConfig.h"
#include "services/auth/IAuthProvider.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <vector>

namespace Halvo::Auth {

// Signs in through the provider of the request's type (Default: the configuration's default provider), made on
// first use of that type and reused after. A successful response carries the IdentityToken of its user. Errors a
// provider throws end the task. Frame thread only.
//
// The first facade to wake is the process-wide one (HalvoAuth, through Engine::ProcessWide), whether HalvoAuth made
// it or a file placed it.
class AuthFacade final : public Engine::Component, public IAuthFacade {
public:
    Engine::Task<AuthenticationResponse> Authenticate(AuthenticationRequest request) override;

    // May be null (no configuration asset): the default provider is then the dummy.
    Engine::ObjectRef<HalvoAuthConfig> config;

    // The providers made so far, one per type.
    const std::vector<ProviderProxy>& providers() const { return _providers; }

protected:
    void Awake() override;

private:
    friend class HalvoAuth;

    // On the first use through HalvoAuth: the asset at HalvoAuthConfig::defaultConfigPath, unless code set one.
    void LoadConfigOnce();
    std::shared_ptr<IAuthProvider> ProviderFor(AuthProviderType type);

    std::vector<ProviderProxy> _providers;
    bool _configLoaded = false;
};

// The process-wide facade, on the persistent scene object "HalvoAuthentication" made on first use, or the one a file
// placed; on first use it gets the asset at HalvoAuthConfig::defaultConfigPath unless code set a configuration.
class HalvoAuth {
public:
    static constexpr const char* ObjectName = "HalvoAuthentication";

    static IAuthFacade& facade();
    // The facade component; made on first use.
    static AuthFacade& instance();
};

} // namespace Halvo::Auth
