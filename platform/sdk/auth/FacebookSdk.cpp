/*
 * Plays scripted log-in answers and logs the calls made to it. Init must be answered at a
 * main-thread drain before a log-in is allowed. Each log-in takes the oldest scripted answer and
 * changes the logged-in state at once, while its callback waits for a drain.
 */
#include "platform/sdk/auth/FacebookSdk.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/ResetHooks.h"

#include <memory>
#include <stdexcept>

namespace Engine::Sdk::Auth {

namespace {

// The slot is filled from the start and Reset replaces its content, so Instance can dereference it
// without a check.
std::unique_ptr<FacebookSdk>& Current() {
    static std::unique_ptr<FacebookSdk> instance = std::make_unique<FacebookSdk>();
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Auth::FacebookSdk", &FacebookSdk::Reset);
    return instance;
}

FacebookLoginResult ResultOf(const ScriptedSignIn& answer) {
    FacebookLoginResult result;
    switch (answer.kind) {
    case ScriptedSignIn::Kind::Success:
        // An id of "42" gives the token "fb-token-42".
        result.accessToken = FacebookAccessToken{answer.id, "fb-token-" + answer.id};
        break;
    case ScriptedSignIn::Kind::Cancel:
        result.cancelled = true;
        result.error = FacebookSdk::CancelledMessage;
        break;
    case ScriptedSignIn::Kind::Error:
        // ScriptedSignIn::Error refuses an empty list, so answers built with it have a first
        // message.
        result.error = answer.errors.front();
        break;
    }
    return result;
}

} // namespace

FacebookSdk& FacebookSdk::Instance() {
    return *Current();
}

void FacebookSdk::Reset() {
    Current() = std::make_unique<FacebookSdk>();
}

void FacebookSdk::Init(InitCallback onInit, HideCallback onHide) {
    (void)onHide; // nothing here hides the game
    _calls.emplace_back("Init");
    Engine::MainThreadContext::Main().Post([this, alive = std::weak_ptr<bool>(_alive), onInit = std::move(onInit)] {
        if (alive.expired())
            return;
        // Set before the callback runs, so that onInit may already log in.
        _initialized = true;
        if (onInit)
            onInit();
    });
}

void FacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    if (!_initialized)
        throw std::logic_error("FacebookSdk::LogInWithReadPermissions: call Init and wait for its callback first");
    std::string joined;
    // The comma goes before each name but the first: "email" and "user_friends" are logged as
    // LogIn(email,user_friends).
    for (const auto& permission : permissions)
        joined += (joined.empty() ? "" : ",") + permission;
    _calls.push_back("LogIn(" + joined + ")");
    ScriptedSignIn answer = ScriptedSignIn::Cancel();
    if (!_script.empty()) {
        answer = std::move(_script.front());
        _script.erase(_script.begin());
    }
    FacebookLoginResult result = ResultOf(answer);
    // A cancel or an error also ends an earlier log-in, because only a success carries a token.
    _loggedIn = result.accessToken.has_value();
    Engine::MainThreadContext::Main().Post([callback = std::move(callback), result = std::move(result)] {
        if (callback)
            callback(result);
    });
}

void FacebookSdk::LogOut() {
    _calls.emplace_back("LogOut");
    _loggedIn = false;
}

void FacebookSdk::ActivateApp() {
    _calls.emplace_back("ActivateApp");
}

} // namespace Engine::Sdk::Auth
