#pragma once

#include "services/auth/HalvoOAuthConfig.h"
#include "services/auth/IAuthProvider.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/sdk/auth/FacebookSdk.h"

#include <exception>
#include <string>

namespace Halvo::Auth {

// The innermost error that `error` wraps (std::nested_exception), or `error` itself.
std::exception_ptr GetInner(std::exception_ptr error);
// what() of the error, or "unknown error".
std::string MessageOf(const std::exception_ptr& error);

// Sign-in through the OAuth flow in a native web view. Errors the flow throws end the task.
class OAuthCommonProvider final : public IAuthProvider {
public:
    // `config` may be null (none configured): every sign-in then fails with "no provider config".
    OAuthCommonProvider(HalvoOAuthConfig* config, std::string providerName);
    Engine::Task<AuthenticationResponse> Authenticate(AuthArgs e) override;

private:
    Engine::ObjectRef<HalvoOAuthConfig> _oathConfig;
    std::string _providerName;
};

// Sign-in with Google. Made, it configures the SDK when it has no configuration yet (the Android client id, e-mail
// requested) and turns on its debug logging. Each sign-in starts and ends signed out of the SDK.
class GoogleAuthProvider final : public IAuthProvider {
public:
    // `config` may be null: the client id is then empty.
    GoogleAuthProvider(const GoogleAuthConfig* config, std::string providerName);
    Engine::Task<AuthenticationResponse> Authenticate(AuthArgs e) override;

private:
    std::string _providerName;
};

// Completes its task from the Facebook SDK's init callback.
class FacebookInitCallback {
public:
    void InitCallback() const { _completionSource.TrySetResult(); }
    Engine::Task<> task() const { return _completionSource.Task(); }

private:
    Engine::TaskCompletionSource<> _completionSource;
};

// Completes its task with the Facebook SDK's login result.
class FacebookLoginCallback {
public:
    void LoginCallback(const Engine::Sdk::Auth::FacebookLoginResult& result) const {
        _completionSource.TrySetResult(result);
    }
    Engine::Task<Engine::Sdk::Auth::FacebookLoginResult> task() const { return _completionSource.Task(); }

private:
    Engine::TaskCompletionSource<Engine::Sdk::Auth::FacebookLoginResult> _completionSource;
};

// Sign-in with Facebook ("gaming_profile"). Each sign-in starts and, when it succeeds, ends logged out of the SDK.
class HalvoFacebookAuthProvider final : public IAuthProvider {
public:
    static constexpr const char* ReadPermission = "gaming_profile";

    explicit HalvoFacebookAuthProvider(std::string providerName);
    Engine::Task<AuthenticationResponse> Authenticate(AuthArgs e) override;

private:
    static Engine::Task<> InitIfNot();

    std::string _providerName;
};

// Where no real provider is configured: sign-in is unavailable.
class DummyProvider final : public IAuthProvider {
public:
    static constexpr const char* Unavailable = "sign-in unavailable";
    Engine::Task<AuthenticationResponse> Authenticate(AuthArgs e) override;
};

} // namespace Halvo::Auth
