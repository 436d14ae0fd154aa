#pragma once

#include "platform/sdk/auth/ScriptedSignIn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk::Auth {

struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
};

struct FacebookLoginResult {
    bool cancelled = false;
    // Empty on success.
    std::string error;
    std::optional<FacebookAccessToken> accessToken;
};

// The Facebook SDK on this machine. Init and log-in answer through their callbacks at a later drain of the
// main-thread context, as the SDK does: a scripted success gives an access token for the scripted id, a cancel a
// cancelled result with CancelledMessage, an error a result with the outermost error text. Unscripted log-ins
// cancel. Frame thread only.
class FacebookSdk {
public:
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    using LoginCallback = std::function<void(const FacebookLoginResult&)>;

    static constexpr const char* CancelledMessage = "User cancelled login";

    static FacebookSdk& Instance();
    // A fresh SDK: not initialised, logged out, nothing scripted. For tests.
    static void Reset();

    bool isInitialized() const { return _initialized; }
    void Init(InitCallback onInit, HideCallback onHide);
    // Throws std::logic_error before initialisation, as the SDK does.
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    void LogOut();
    void ActivateApp();
    bool isLoggedIn() const { return _loggedIn; }

    void Script(ScriptedSignIn answer) { _script.push_back(std::move(answer)); }
    // "Init", "LogIn(<permissions joined by ','>)", "LogOut", "ActivateApp" in the order called.
    const std::vector<std::string>& calls() const { return _calls; }

private:
    bool _initialized = false;
    bool _loggedIn = false;
    std::vector<ScriptedSignIn> _script;
    std::vector<std::string> _calls;
    // Posted answers check it, so a reset SDK gets none.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Engine::Sdk::Auth
