/*
 * Hands the stored OAuth settings to the web sign-in flow.
 */
#include "services/auth/HalvoOAuthConfig.h"

namespace Halvo::Auth {

WebUI::OAth::OAthConfig HalvoOAuthConfig::ToOAthConfig() const {
    // Values are matched by position: swapping two strings would still compile but send the wrong
    // settings.
    return {_authUrl,
            _redirectUrl,
            _clientID,
            _scope,
            _display,
            _paramNameAccessToken,
            _paramNameExpiresIn,
            _paramNameUserId,
            _paramNameEmail,
            _paramNameValidationSuccess,
            _paramNameValidationCancel};
}

} // namespace Halvo::Auth
