#pragma once

#include "platform/sdk/cloudstore/IIdentityVerifier.h"
#include "services/auth/IAuthProvider.h"
#include "services/cloud/CloudSignIn.h"

namespace Halvo::Cloud {

// Cloud saves signed in through the sign-in facade: the facade's response becomes the cloud's result, its identity
// the cloud document id and its identity token the proof the document store checks.
class AuthCloudSignIn final : public ICloudSignIn {
public:
    // The facade must outlive this object (the persistent sign-in facade does).
    explicit AuthCloudSignIn(Auth::IAuthFacade& facade, Auth::AuthenticationRequest request = {});

    Engine::Task<CloudSignInResult> SignInAsync() override;

    static CloudSignInResult ToCloudResult(const Auth::AuthenticationResponse& response);

private:
    Auth::IAuthFacade& _facade;
    Auth::AuthenticationRequest _request;
};

// The document store's verifier for tokens issued at sign-in.
class IdentityTokenVerifier final : public Engine::Sdk::CloudStore::IIdentityVerifier {
public:
    bool Verify(std::string_view identity, std::string_view token) const override;
};

} // namespace Halvo::Cloud
