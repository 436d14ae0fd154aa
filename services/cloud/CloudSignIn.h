#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Cloud {

// What cloud saves take of sign-in. Sign-in lives in its own library; these mirror its response so the two meet
// through a small adapter.
enum class CloudSignInStatus { None = 0, Succeeded = 1, Failed = 2 };

struct CloudSignInResult {
    CloudSignInStatus status = CloudSignInStatus::None;
    std::string identity; // "provider shortcut:provider id", the cloud document id
    std::string email;
    std::string token; // proves `identity` to the document store
    std::string errorMessage;
};

// The sign-in flow with the configured provider.
class ICloudSignIn {
public:
    virtual ~ICloudSignIn() = default;
    virtual Engine::Task<CloudSignInResult> SignInAsync() = 0;
};

} // namespace Halvo::Cloud
