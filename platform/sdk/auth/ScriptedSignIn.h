#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Sdk::Auth {

// What a sign-in SDK reports, as errors do: a message, possibly wrapping the error that caused it.
class SignInException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The next answer a sign-in stand-in gives, scripted by tests and local runs.
struct ScriptedSignIn {
    enum class Kind { Success, Cancel, Error };

    Kind kind = Kind::Success;
    std::string id;
    std::string email;
    // Error: outermost first; each wraps the next (std::nested_exception).
    std::vector<std::string> errors;

    static ScriptedSignIn Success(std::string id, std::string email = {}) {
        return {Kind::Success, std::move(id), std::move(email), {}};
    }
    static ScriptedSignIn Cancel() { return {Kind::Cancel, {}, {}, {}}; }
    // Throws std::invalid_argument without a message.
    static ScriptedSignIn Error(std::vector<std::string> outermostFirst);
};

// A SignInException chain: the first message outermost, each nesting the next.
std::exception_ptr MakeNestedError(const std::vector<std::string>& outermostFirst);

} // namespace Engine::Sdk::Auth
