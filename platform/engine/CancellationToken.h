#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
class CancellationState;
}

// Unregisters its callback when destroyed. Empty when the callback ran at once or the token cannot be canceled.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback now. A callback already running on another thread is not waited for.
    void Unregister();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// Observes a cancellation source. A default token is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    bool IsCancellationRequested() const;
    // Runs the callback on the thread that cancels, or at once when cancellation was already requested.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

// Copies share one source.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Runs the registered callbacks in registration order on the calling thread; later calls do nothing. A callback
    // that throws is logged and the others still run.
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Engine
