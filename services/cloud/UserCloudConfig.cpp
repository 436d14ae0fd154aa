/*
 * Keeps the signed-in user: the id and e-mail in the saved record change together with the token
 * in memory, and the provider is read back from the id's prefix.
 */
#include "services/cloud/UserCloudConfig.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

HALVO_JSON_INSTANTIATE(Halvo::Cloud::UserCloudInfo)
HALVO_JSON_INSTANTIATE(Halvo::Cloud::UserCloudStatus)
HALVO_JSON_INSTANTIATE(Halvo::Cloud::UserCloudCompareInfo)

namespace Halvo::Cloud {

namespace {

// "G:12" gives "G"; an id without a colon gives an empty view. The result points into userId's
// characters.
std::string_view ShortcutOf(std::string_view userId) {
    const std::size_t colon = userId.find(':');
    return colon == std::string_view::npos ? std::string_view() : userId.substr(0, colon);
}

// Only the first colon counts: "G:12" and "G:1:2" pass, ":12" and "G:" do not.
bool IsQualifiedIdentity(std::string_view identity) {
    const std::size_t colon = identity.find(':');
    return colon != std::string_view::npos && colon > 0 && colon + 1 < identity.size();
}

} // namespace

bool UserCloudConfig::SignIn(const CloudSignInResult& user) {
    if (user.status != CloudSignInStatus::Succeeded || !IsQualifiedIdentity(user.identity)) {
        Runtime::Log::Warning("UserCloudConfig.SignIn: refused a sign-in without a provider-qualified identity");
        return false;
    }
    data().userId = user.identity;
    data().userMail = user.email;
    _token = user.token;
    Save();
    return true;
}

void UserCloudConfig::SignOut() {
    data().userId.clear();
    data().userMail.clear();
    _token.clear();
    Save();
}

bool UserCloudConfig::IsSignedIn(std::string_view providerShortcut) const {
    // Without the isSignedIn test an empty shortcut would match a signed-out user, whose id is
    // empty too.
    return isSignedIn() && ShortcutOf(data().userId) == providerShortcut;
}

} // namespace Halvo::Cloud
