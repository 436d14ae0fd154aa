#pragma once

#include "services/auth/AuthTypes.h"

#include "platform/engine/Task.h"

#include <memory>

namespace Halvo::Auth {

// One way to sign in. A failed or cancelled sign-in is a response with status Failed and an errorMessage.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;
    virtual Engine::Task<AuthenticationResponse> Authenticate(AuthArgs e) = 0;
};

struct ProviderProxy {
    AuthProviderType providerType = AuthProviderType::Default;
    std::shared_ptr<IAuthProvider> providerInstance;
};

class IAuthFacade {
public:
    virtual ~IAuthFacade() = default;
    virtual Engine::Task<AuthenticationResponse> Authenticate(AuthenticationRequest request) = 0;
};

} // namespace Halvo::Auth
