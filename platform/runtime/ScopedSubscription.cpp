#include "platform/runtime/ScopedSubscription.h"

#include <utility>

namespace Runtime {

ScopedSubscription::ScopedSubscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}

ScopedSubscription::~ScopedSubscription() { Reset(); }

ScopedSubscription::ScopedSubscription(ScopedSubscription&& other) noexcept
    : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _unsubscribe = std::exchange(other._unsubscribe, nullptr);
    }
    return *this;
}

void ScopedSubscription::Reset() {
    // Taken out first so that an unsubscribe that ends up here again finds nothing to do.
    auto unsubscribe = std::exchange(_unsubscribe, nullptr);
    if (unsubscribe) unsubscribe();
}

} // namespace Runtime
