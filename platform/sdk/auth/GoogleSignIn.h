#pragma once

#include "platform/engine/Task.h"
#include "platform/sdk/auth/ScriptedSignIn.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk::Auth {

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
};

struct GoogleSignInUser {
    std::string userId;
    std::string email;
};

// The Google Sign-In SDK on this machine: it keeps its configuration and signed-in state and answers sign-ins as
// scripted. A sign-in answers at a later drain of the main-thread context, as the device's account screen would:
// a success with the scripted user, a cancel or an error as a faulted task (errors nest their inner errors).
// Unscripted sign-ins cancel. Frame thread only.
class GoogleSignIn {
public:
    static constexpr const char* CanceledMessage = "The sign-in was canceled";

    // The process-wide SDK object.
    static GoogleSignIn& DefaultInstance();
    // A fresh SDK object: no configuration, signed out, nothing scripted. For tests.
    static void Reset();

    const std::optional<GoogleSignInConfiguration>& configuration() const { return _configuration; }
    void SetConfiguration(GoogleSignInConfiguration configuration);
    void EnableDebugLogging(bool enabled) { _debugLogging = enabled; }
    bool debugLogging() const { return _debugLogging; }

    // Throws std::logic_error before SetConfiguration, as the SDK does.
    Engine::Task<GoogleSignInUser> SignIn();
    void SignOut();
    bool isSignedIn() const { return _signedIn; }

    // Answers for the next sign-ins, in order.
    void Script(ScriptedSignIn answer) { _script.push_back(std::move(answer)); }
    // "SetConfiguration", "SignIn", "SignOut" in the order called.
    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::optional<GoogleSignInConfiguration> _configuration;
    bool _debugLogging = false;
    bool _signedIn = false;
    std::vector<ScriptedSignIn> _script;
    std::vector<std::string> _calls;
};

} // namespace Engine::Sdk::Auth
