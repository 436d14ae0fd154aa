/*
 * Checks that a sign-in response turns into a cloud identity the document store will honour. The
 * scripted facade answers with a finished task, so the first test can read the result at once and
 * carry its identity and token into a store guarded by IdentityTokenVerifier. The second test
 * skips the facade and feeds prepared responses straight to ToCloudResult.
 */
#include "services/cloud/AuthCloudSignIn.h"

#include "platform/engine/Application.h"
#include "platform/sdk/cloudstore/DocumentStore.h"
#include "services/auth/IdentityToken.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Halvo;

namespace {

class ScriptedFacade final : public Auth::IAuthFacade {
public:
    // Fill this in before starting a sign-in, because Authenticate reads it at the moment of the
    // call.
    Auth::AuthenticationResponse answer;
    Engine::Task<Auth::AuthenticationResponse> Authenticate(Auth::AuthenticationRequest) override {
        return Engine::Task<Auth::AuthenticationResponse>::FromResult(answer);
    }
};

Auth::AuthenticationResponse SignedIn(const std::string& provider, const std::string& id) {
    Auth::AuthenticationResponse response;
    response.status = Auth::AuthStatus::Succeeded;
    response.user = Auth::HalvoUser(provider, id, "player@example.com");
    // The token is issued for the provider-qualified name, so "G" and "1234" give a token for
    // "G:1234". That same text serves below as the store identity and the document name.
    response.token = Auth::IdentityToken::Issue(response.user.FormatWithProvider());
    return response;
}

} // namespace

TEST(AuthCloudSignIn, ASignedInPlayerReadsAndWritesOnlyTheirOwnDocument) {
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    ScriptedFacade facade;
    facade.answer = SignedIn("G", "1234");
    Cloud::AuthCloudSignIn signIn(facade);
    auto task = signIn.SignInAsync();
    ASSERT_TRUE(task.IsCompleted());
    const Cloud::CloudSignInResult result = task.GetResult();
    ASSERT_EQ(result.status, Cloud::CloudSignInStatus::Succeeded);
    EXPECT_EQ(result.identity, "G:1234");
    EXPECT_EQ(result.email, "player@example.com");

    auto opened =
        Engine::Sdk::CloudStore::DocumentStore::Open(":memory:", std::make_shared<Cloud::IdentityTokenVerifier>());
    ASSERT_TRUE(opened.Ok());
    const Engine::Sdk::CloudStore::Credentials mine{result.identity, result.token};
    EXPECT_EQ(opened.value()->Set(mine, "Saves", "G:1234", {{"Content", "dump"}}).code(),
              Engine::Sdk::CloudStore::StoreStatus::Ok);
    EXPECT_EQ(opened.value()->Get(mine, "Saves", "G:1234").code(), Engine::Sdk::CloudStore::StoreStatus::Ok);
    // The credentials are valid here but the document belongs to another user, so access is denied
    // after the identity has been accepted.
    EXPECT_EQ(opened.value()->Get(mine, "Saves", "G:999").code(),
              Engine::Sdk::CloudStore::StoreStatus::PermissionDenied);
    // This pairs another user's name with the token issued for "G:1234". The document name matches
    // the claimed identity, so the refusal can come only from checking the token against that
    // identity.
    const Engine::Sdk::CloudStore::Credentials forged{"G:999", result.token};
    EXPECT_EQ(opened.value()->Get(forged, "Saves", "G:999").code(),
              Engine::Sdk::CloudStore::StoreStatus::Unauthenticated);
}

TEST(AuthCloudSignIn, FailuresAndUnprovenSuccessesGiveNoIdentity) {
    Auth::AuthenticationResponse failed;
    failed.status = Auth::AuthStatus::Failed;
    failed.errorMessage = "sign-in unavailable";
    // This response reports success and names a user but has no token, so it must still end as
    // Failed. It sets no error message either, yet the result must carry one.
    Auth::AuthenticationResponse tokenless;
    tokenless.status = Auth::AuthStatus::Succeeded;
    tokenless.user = Auth::HalvoUser("G", "1");
    const Auth::AuthenticationResponse cases[] = {failed, tokenless};
    for (const auto& response : cases) {
        const auto result = Cloud::AuthCloudSignIn::ToCloudResult(response);
        EXPECT_EQ(result.status, Cloud::CloudSignInStatus::Failed);
        EXPECT_TRUE(result.identity.empty());
        EXPECT_TRUE(result.token.empty());
        EXPECT_FALSE(result.errorMessage.empty());
    }
}
