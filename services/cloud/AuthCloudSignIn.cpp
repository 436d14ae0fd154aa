/*
 * Adapts the auth service to the cloud store's sign-in. SignInAsync sends the stored request
 * through the facade, and ToCloudResult reduces the answer to None, Failed or Succeeded. The token
 * verifier simply hands its check to Auth::IdentityToken.
 */
#include "services/cloud/AuthCloudSignIn.h"

#include "services/auth/IdentityToken.h"

namespace Halvo::Cloud {

AuthCloudSignIn::AuthCloudSignIn(Auth::IAuthFacade& facade, Auth::AuthenticationRequest request)
    : _facade(facade)
    , _request(std::move(request)) {}

Engine::Task<CloudSignInResult> AuthCloudSignIn::SignInAsync() {
    Auth::AuthenticationResponse response = co_await _facade.Authenticate(_request);
    co_return ToCloudResult(response);
}

CloudSignInResult AuthCloudSignIn::ToCloudResult(const Auth::AuthenticationResponse& response) {
    CloudSignInResult result;
    result.errorMessage = response.errorMessage;
    // A success without an identity or a token proves nothing to the store: it is a failure here.
    const bool proven = response.status == Auth::AuthStatus::Succeeded && !response.user.provider.empty() &&
                        !response.user.id.empty() && !response.token.empty();
    if (!proven) {
        // None stays None; everything else that lacks proof becomes Failed, including a reported
        // success with, say, an empty token.
        result.status = response.status == Auth::AuthStatus::None ? CloudSignInStatus::None : CloudSignInStatus::Failed;
        // Only such a success gets this text, and only if the service sent no message of its own.
        if (response.status == Auth::AuthStatus::Succeeded && result.errorMessage.empty())
            result.errorMessage = "sign-in gave no identity to save under";
        return result;
    }
    result.status = CloudSignInStatus::Succeeded;
    // Identity, email and token are filled in on success only; a failed result keeps their
    // defaults.
    result.identity = response.user.FormatWithProvider();
    result.email = response.user.email;
    result.token = response.token;
    return result;
}

bool IdentityTokenVerifier::Verify(std::string_view identity, std::string_view token) const {
    return Auth::IdentityToken::Verify(identity, token);
}

} // namespace Halvo::Cloud
