/*
 * Answers sign-ins from a script through tasks that complete at a main-thread drain.
 * SetConfiguration has to come first. The signed-in state changes during the SignIn call itself,
 * before its task completes.
 */
#include "platform/sdk/auth/GoogleSignIn.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/ResetHooks.h"

#include <memory>

namespace Engine::Sdk::Auth {

namespace {

std::unique_ptr<GoogleSignIn>& Current() {
    static std::unique_ptr<GoogleSignIn> instance = std::make_unique<GoogleSignIn>();
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Auth::GoogleSignIn", &GoogleSignIn::Reset);
    return instance;
}

} // namespace

GoogleSignIn& GoogleSignIn::DefaultInstance() {
    return *Current();
}

void GoogleSignIn::Reset() {
    Current() = std::make_unique<GoogleSignIn>();
}

void GoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration) {
    _calls.emplace_back("SetConfiguration");
    _configuration = std::move(configuration);
}

Engine::Task<GoogleSignInUser> GoogleSignIn::SignIn() {
    // Checked before anything is recorded, so a refused call neither appears in calls() nor uses
    // up a scripted answer.
    if (!_configuration)
        throw std::logic_error("GoogleSignIn::SignIn: call SetConfiguration first");
    _calls.emplace_back("SignIn");
    ScriptedSignIn answer = ScriptedSignIn::Cancel();
    if (!_script.empty()) {
        answer = std::move(_script.front());
        _script.erase(_script.begin());
    }
    // Has to read the answer before it is moved into the lambda below. A cancel or an error leaves
    // an earlier sign-in in place.
    if (answer.kind == ScriptedSignIn::Kind::Success)
        _signedIn = true;
    Engine::TaskCompletionSource<GoogleSignInUser> source;
    // Captures the source and the answer but not this, so the task still completes when the SDK
    // object is reset before the drain.
    Engine::MainThreadContext::Main().Post([source, answer = std::move(answer)] {
        switch (answer.kind) {
        case ScriptedSignIn::Kind::Success:
            source.SetResult(GoogleSignInUser{answer.id, answer.email});
            break;
        case ScriptedSignIn::Kind::Cancel:
            source.SetException(std::make_exception_ptr(SignInException(CanceledMessage)));
            break;
        case ScriptedSignIn::Kind::Error:
            // The task carries the outermost message, with the inner errors nested inside it.
            source.SetException(MakeNestedError(answer.errors));
            break;
        }
    });
    return source.Task();
}

void GoogleSignIn::SignOut() {
    _calls.emplace_back("SignOut");
    _signedIn = false;
}

} // namespace Engine::Sdk::Auth
