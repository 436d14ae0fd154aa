#pragma once

#include <functional>

namespace Runtime {

// Owns one subscription and removes it on destruction or Reset(). Move-only.
// Made by the events' SubscribeScoped; it holds only a weak handle on the event, so an event destroyed
// first leaves the subscription with nothing to do.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(std::function<void()> unsubscribe);
    ~ScopedSubscription();

    ScopedSubscription(ScopedSubscription&& other) noexcept;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

    // Unsubscribes now; later calls and the destructor do nothing.
    void Reset();

private:
    std::function<void()> _unsubscribe;
};

} // namespace Runtime
