#pragma once

#include "platform/runtime/VoidType.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Runtime {

// The generic code for modules whose failures need no more than "it failed, and why".
enum class Failure { Ok, Failed };

// The outcome of a data or I/O operation: a value, or the module's failure code with a readable message (naming
// the file or entry, never secret content). Each module keeps its own code enum, whose `Ok` member means
// success; programming errors still throw. Check Ok() before value(): asking a failure for its value throws.
//
//   Runtime::Result<Json, JsonStatus> r = ReadSettings(path);
//   if (!r.Ok()) { Log::Error(r.message()); return r.code(); }
template <class T, class Code = Failure>
requires std::is_enum_v<Code> && requires {
    Code::Ok;
}
class [[nodiscard]] Result {
public:
    using Value = T;

    // Success with a default value (mostly for Result<VoidType, Code>).
    Result() requires std::default_initializable<T> : _value{} {}
    // Success.
    Result(T value)
        : _value(std::move(value)) {}
    // Failure: a code other than Ok, and why. The value is default-constructed where it can be, so that callers
    // that keep "what was read so far" on failure have a place to find it.
    Result(Code code, std::string message)
        : _code(code)
        , _message(std::move(message)) {
        if (code == Code::Ok)
            throw std::invalid_argument("Result: a failure needs a code other than Ok; return the value instead");
    }
    // Failure that keeps what the operation made before it failed (a dump with its unreadable entries empty, the
    // stored text that would not read), for callers that use it anyway.
    Result(Code code, std::string message, T partial)
        : Result(code, std::move(message)) {
        _value = std::move(partial);
    }
    // A failure of another module's result, with its message kept; the value type may differ.
    template <class U> static Result FailureOf(const Result<U, Code>& other) {
        return Result(other.code(), other.message());
    }

    bool Ok() const noexcept { return _code == Code::Ok; }
    explicit operator bool() const noexcept { return Ok(); }
    Code code() const noexcept { return _code; }
    // Empty on success.
    const std::string& message() const noexcept { return _message; }

    const T& value() const& {
        Check();
        return _value;
    }
    T& value() & {
        Check();
        return _value;
    }
    T&& value() && {
        Check();
        return std::move(_value);
    }
    // The value, or the fallback on failure.
    T ValueOr(T fallback) const& { return Ok() ? _value : std::move(fallback); }
    // The value whatever the outcome: on failure, what the operation kept (see above), else the default value.
    const T& partial() const& noexcept { return _value; }
    T& partial() & noexcept { return _value; }
    T&& partial() && noexcept { return std::move(_value); }

private:
    void Check() const {
        if (!Ok())
            throw std::logic_error("Result: value() of a failure (" + _message + "); check Ok() first");
    }

    T _value{};
    Code _code = Code::Ok;
    std::string _message;
};

// The outcome of an operation that returns nothing but success or a failure.
template <class Code = Failure> using Status = Result<VoidType, Code>;

} // namespace Runtime
