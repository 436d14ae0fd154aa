#pragma once

#include <string>
#include <utility>

namespace Halvo::Users {

// Outcome of a storage or user-file operation: ok, or a readable reason (naming the entry, never its content).
struct Status {
    bool ok = true;
    std::string error;

    explicit operator bool() const noexcept { return ok; }

    static Status Success() { return {}; }
    static Status Failure(std::string error) { return {false, std::move(error)}; }
};

// A value with the outcome that produced it. Unless an operation says otherwise, `value` is meaningful only when
// the status is ok.
template <typename T>
struct Result {
    T value{};
    Status status;

    explicit operator bool() const noexcept { return status.ok; }
};

} // namespace Halvo::Users
