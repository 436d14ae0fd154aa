#pragma once

#include "services/auth/HalvoUser.h"

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Auth {

enum class AuthProviderType { Default = 0, MobileServices = 1, Vk = 2, Google = 3, Facebook = 4 };

HALVO_ENUM(AuthProviderType, Default, MobileServices, Vk, Google, Facebook)

enum class AuthStatus { None = 0, Succeeded = 1, Failed = 2 };

struct AuthenticationRequest {
    AuthProviderType providerType = AuthProviderType::Default;
};

// Arguments of a provider call; none so far.
struct AuthArgs {};

struct AuthenticationResponse {
    AuthStatus status = AuthStatus::None;
    std::string errorMessage;
    HalvoUser user;
    // On success, IdentityToken::Issue of user.FormatWithProvider(): what the cloud store checks with Verify.
    std::string token;
};

} // namespace Halvo::Auth
