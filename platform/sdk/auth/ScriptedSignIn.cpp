/*
 * Builds scripted sign-in errors and turns their message lists into nested exceptions.
 */
#include "platform/sdk/auth/ScriptedSignIn.h"

namespace Engine::Sdk::Auth {

ScriptedSignIn ScriptedSignIn::Error(std::vector<std::string> outermostFirst) {
    if (outermostFirst.empty())
        throw std::invalid_argument("ScriptedSignIn::Error: pass at least one error message");
    return {Kind::Error, {}, {}, std::move(outermostFirst)};
}

std::exception_ptr MakeNestedError(const std::vector<std::string>& outermostFirst) {
    std::exception_ptr error;
    // Goes from the innermost message outwards: for "a", "b" it makes b first, then a with b
    // nested in it. An empty list gives a null pointer.
    for (auto it = outermostFirst.rbegin(); it != outermostFirst.rend(); ++it) {
        try {
            if (!error)
                throw SignInException(*it);
            try {
                // Rethrown so that it is the exception being handled, which is what
                // throw_with_nested captures.
                std::rethrow_exception(error);
            } catch (...) {
                std::throw_with_nested(SignInException(*it));
            }
        } catch (...) {
            error = std::current_exception();
        }
    }
    return error;
}

} // namespace Engine::Sdk::Auth
