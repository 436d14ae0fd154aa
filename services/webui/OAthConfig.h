#pragma once

#include <string>

namespace Halvo::WebUI::OAth {

// What an OAuth implicit-grant sign-in needs to know about its provider.
struct OAthConfig {
    std::string authUrl;     // the authorisation endpoint
    std::string redirectUrl; // the page the provider sends the result to
    std::string clientID;
    std::string scope;
    std::string display;
    // Names of the redirect fragment's parameters.
    std::string paramNameAccessToken;
    std::string paramNameExpiresIn;
    std::string paramNameUserId;
    std::string paramNameEmail;
    // Carried for the providers' sake; the flow does not read them.
    std::string paramNameValidationSuccess;
    std::string paramNameValidationCancel;
};

} // namespace Halvo::WebUI::OAth
