/*
 * Implements sign-in through OAuth, Google and Facebook, plus a dummy that fails at once. Each
 * provider turns its service's answer into a response holding either a user or an error message.
 * Facebook reports through callbacks, so completion sources turn those into tasks that the
 * coroutines can await. Two helpers dig out the innermost exception and its text for Google's
 * errors.
 */
#include "services/auth/AuthProviders.h"

#include "services/webui/OAthProvider.h"

#include "platform/runtime/Log.h"
#include "platform/sdk/auth/GoogleSignIn.h"

namespace Halvo::Auth {

namespace {

AuthenticationResponse Failed(std::string message) {
    AuthenticationResponse response;
    response.status = AuthStatus::Failed;
    response.errorMessage = std::move(message);
    return response;
}

AuthenticationResponse Succeeded(HalvoUser user) {
    AuthenticationResponse response;
    response.status = AuthStatus::Succeeded;
    response.user = std::move(user);
    return response;
}

} // namespace

// Unwraps one level per pass: a "sign-in failed" error wrapping "timeout" ends as "timeout". A
// null error comes back as null.
std::exception_ptr GetInner(std::exception_ptr error) {
    while (error) {
        try {
            // An exception_ptr can't be inspected directly, so it is rethrown to see its type.
            // Errors from std::throw_with_nested also derive from std::nested_exception and match
            // the first handler.
            std::rethrow_exception(error);
        } catch (const std::nested_exception& nested) {
            // A nested_exception created while no exception was being handled holds null;
            // returning the wrapper keeps its message.
            if (!nested.nested_ptr())
                return error;
            error = nested.nested_ptr();
        } catch (...) {
            return error;
        }
    }
    return error;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    // Reached for a null error and for thrown values that don't derive from std::exception.
    return "unknown error";
}

OAuthCommonProvider::OAuthCommonProvider(HalvoOAuthConfig* config, std::string providerName)
    : _oathConfig(config)
    , _providerName(std::move(providerName)) {}

Engine::Task<AuthenticationResponse> OAuthCommonProvider::Authenticate(AuthArgs) {
    const HalvoOAuthConfig* config = _oathConfig.Get();
    if (!config)
        co_return Failed("no provider config");
    // Copied into the coroutine frame, so nothing after the co_await reads this provider's
    // members.
    const std::string providerName = _providerName;
    WebUI::OAth::OAthProvider provider;
    const WebUI::OAth::OAthResponse oauth = co_await provider.Authorize(config->ToOAthConfig());
    // The token alone decides success; a missing user id or e-mail only becomes an empty string.
    if (!oauth.token)
        co_return Failed(oauth.errorMessage.value_or(""));
    co_return Succeeded(HalvoUser(providerName, oauth.token->userId.value_or(""), oauth.token->email.value_or("")));
}

GoogleAuthProvider::GoogleAuthProvider(const GoogleAuthConfig* config, std::string providerName)
    : _providerName(std::move(providerName)) {
    try {
        auto& sdk = Engine::Sdk::Auth::GoogleSignIn::DefaultInstance();
        // The SDK instance is shared, so a configuration set earlier stays and this client id is
        // then ignored.
        if (!sdk.configuration())
            sdk.SetConfiguration({config ? config->clientId() : std::string(), true});
        sdk.EnableDebugLogging(true);
    } catch (...) {
        // The error stops here, so the provider is still constructed when SDK setup throws.
        Runtime::Log::Error(MessageOf(GetInner(std::current_exception())));
    }
}

Engine::Task<AuthenticationResponse> GoogleAuthProvider::Authenticate(AuthArgs) {
    const std::string providerName = _providerName;
    auto& sdk = Engine::Sdk::Auth::GoogleSignIn::DefaultInstance();
    // Holds the failure so that the sign-out below runs on both paths before the response is
    // built.
    std::exception_ptr error;
    Engine::Sdk::Auth::GoogleSignInUser user;
    try {
        // Clears any earlier session first; a throw from here also becomes a Failed response.
        sdk.SignOut();
        user = co_await sdk.SignIn();
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().SignOut();
    if (error) {
        const std::string message = MessageOf(GetInner(error));
        Runtime::Log::Error(message);
        co_return Failed(message);
    }
    co_return Succeeded(HalvoUser(providerName, user.userId, user.email));
}

HalvoFacebookAuthProvider::HalvoFacebookAuthProvider(std::string providerName)
    : _providerName(std::move(providerName)) {}

Engine::Task<> HalvoFacebookAuthProvider::InitIfNot() {
    auto& sdk = Engine::Sdk::Auth::FacebookSdk::Instance();
    if (sdk.isInitialized())
        co_return;
    FacebookInitCallback callback;
    // The lambda captures a copy of the callback, so copies must share one completion source for
    // the task awaited below to finish.
    sdk.Init([callback] { callback.InitCallback(); }, [](bool) {});
    co_await callback.task();
}

Engine::Task<AuthenticationResponse> HalvoFacebookAuthProvider::Authenticate(AuthArgs) {
    const std::string providerName = _providerName;
    // Must come first: the log-out and login below need an initialized SDK.
    co_await InitIfNot();
    auto& sdk = Engine::Sdk::Auth::FacebookSdk::Instance();
    sdk.LogOut();
    FacebookLoginCallback callback;
    sdk.LogInWithReadPermissions({ReadPermission}, [callback](const Engine::Sdk::Auth::FacebookLoginResult& result) {
        callback.LoginCallback(result);
    });
    sdk.ActivateApp();
    const Engine::Sdk::Auth::FacebookLoginResult result = co_await callback.task();
    // A result without an access token counts as a failure even when it isn't marked cancelled.
    if (result.cancelled || !result.accessToken) {
        Runtime::Log::Error(result.error);
        co_return Failed(result.error);
    }
    Engine::Sdk::Auth::FacebookSdk::Instance().LogOut();
    // Only the user id is passed; this login supplies no e-mail.
    co_return Succeeded(HalvoUser(providerName, result.accessToken->userId));
}

Engine::Task<AuthenticationResponse> DummyProvider::Authenticate(AuthArgs) {
    // No coroutine is needed: the task is already complete when returned.
    return Engine::Task<AuthenticationResponse>::FromResult(Failed(Unavailable));
}

} // namespace Halvo::Auth
