/*
 * Holds the settings sign-in providers read, as one asset type for an OAuth service and one for
 * Google client ids. HALVO_FIELDS lists the stored fields of each, and the member initializers
 * give the values a new object starts with. An OAuth asset is picked by its provider type and then
 * converted for the web flow.
 */
#pragma once

#include "services/auth/AuthTypes.h"
#include "services/webui/OAthConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Auth {

// The settings of one OAuth provider.
class HalvoOAuthConfig final : public Engine::DataAsset {
public:
    AuthProviderType providerType() const { return _providerType; }
    // HalvoAuthConfig::GetOAuthConfig selects by this, so of two assets with the same type only
    // the earlier is used.
    bool Match(AuthProviderType provider) const { return _providerType == provider; }
    // Every field but the provider type.
    WebUI::OAth::OAthConfig ToOAthConfig() const;

    // Each string is the field's key in the stored form; keep it when renaming a member, so that
    // existing assets still match.
    HALVO_FIELDS(HalvoOAuthConfig, HALVO_FIELD(_providerType, "_providerType"), HALVO_FIELD(_authUrl, "_authUrl"),
                 HALVO_FIELD(_redirectUrl, "_redirectUrl"), HALVO_FIELD(_clientID, "_clientID"),
                 HALVO_FIELD(_scope, "_scope"), HALVO_FIELD(_display, "_display"),
                 HALVO_FIELD(_paramNameAccessToken, "_paramNameAccessToken"),
                 HALVO_FIELD(_paramNameExpiresIn, "_paramNameExpiresIn"),
                 HALVO_FIELD(_paramNameUserId, "_paramNameUserId"),
                 HALVO_FIELD(_paramNameValidationSuccess, "_paramNameValidationSuccess"),
                 HALVO_FIELD(_paramNameValidationCancel, "_paramNameValidationCancel"),
                 HALVO_FIELD(_paramNameEmail, "_paramNameEmail"))

    AuthProviderType _providerType = AuthProviderType::Vk;
    // Both default URLs belong to VK, in line with the default provider type; an asset for another
    // service must replace them.
    std::string _authUrl = "https://oauth.vk.com/authorize";
    std::string _redirectUrl = "https://oauth.vk.com/blank.html";
    // Empty unless the asset sets it, and passed on without a check.
    std::string _clientID;
    std::string _scope;
    std::string _display = "mobile";
    std::string _paramNameAccessToken = "access_token";
    std::string _paramNameExpiresIn = "expires_in";
    std::string _paramNameUserId = "user_id";
    std::string _paramNameValidationSuccess = "success";
    std::string _paramNameValidationCancel = "cancel";
    std::string _paramNameEmail = "email";
};

// The Google client ids.
class GoogleAuthConfig final : public Engine::DataAsset {
public:
    // GoogleAuthProvider configures the SDK with this Android id; the other two ids don't affect
    // it.
    const std::string& clientId() const { return _androidClientId; }

    HALVO_FIELDS(GoogleAuthConfig, HALVO_FIELD(_clientId, "_clientId"), HALVO_FIELD(_iosClientId, "_iosClientId"),
                 HALVO_FIELD(_androidClientId, "_androidClientId"))

    std::string _clientId;
    std::string _iosClientId;
    std::string _androidClientId;
};

} // namespace Halvo::Auth
