/*
 * Lets a source, its tokens and, through weak pointers, its registrations share one
 * CancellationState. Register files a callback under an id, Unregister takes it out by that id,
 * and Cancel sets the flag and runs what is left. Both the list and the change of the flag are
 * guarded by the mutex, so a callback either enters the list before Cancel takes it or is run by
 * Register itself.
 */
#include "platform/engine/CancellationToken.h"

#include "platform/runtime/Log.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

class CancellationState {
public:
    // Needs no lock, so it can be polled. The acquire pairs with the release in Cancel: a thread
    // that sees true also sees what was written before the cancellation.
    bool IsCanceled() const { return _canceled.load(std::memory_order_acquire); }

    // Returns 0 when cancellation was already requested: the caller runs the callback itself.
    std::uint64_t Add(std::function<void()> callback) {
        std::lock_guard lock(_mutex);
        if (IsCanceled()) return 0;
        // Ids start at 1, which leaves 0 free to mean "not registered".
        _callbacks.emplace_back(++_lastId, std::move(callback));
        return _lastId;
    }

    void Remove(std::uint64_t id) {
        std::function<void()> removed; // destroyed outside the lock: it may own what unregisters elsewhere
        // Must stay below the declaration of removed: locals are destroyed in reverse order, so
        // the mutex is released first.
        std::lock_guard lock(_mutex);
        for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
            if (it->first != id) continue;
            removed = std::move(it->second);
            _callbacks.erase(it);
            break;
        }
    }

    void Cancel() {
        std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
        {
            std::lock_guard lock(_mutex);
            if (IsCanceled()) return;
            _canceled.store(true, std::memory_order_release);
            // Taking the list out lets the callbacks run without the lock, so they may register or
            // unregister without deadlocking. From here on Remove no longer finds them.
            callbacks.swap(_callbacks);
        }
        for (auto& [id, callback] : callbacks) {
            try {
                callback();
            } catch (...) {
                Runtime::Log::Exception(std::current_exception());
            }
        }
    }

private:
    std::mutex _mutex;
    std::atomic<bool> _canceled = false;
    std::uint64_t _lastId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
};

} // namespace Detail

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
    : _state(std::move(state))
    , _id(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state))
    , _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this == &other) return *this;
    // Drops the callback held so far before taking over the other one; without the self check
    // above, a self-move would unregister its own callback.
    Unregister();
    _state = std::move(other._state);
    _id = std::exchange(other._id, 0);
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Unregister(); }

void CancellationRegistration::Unregister() {
    if (auto state = _state.lock(); state && _id != 0) state->Remove(_id);
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->IsCanceled(); }

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    // Add receives a copy, so callback is still usable below when it returns 0. An exception
    // thrown there reaches the caller of Register, while Cancel logs it.
    if (auto id = _state->Add(callback); id != 0) return CancellationRegistration(_state, id);
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<Detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->IsCanceled(); }

void CancellationTokenSource::Cancel() { _state->Cancel(); }

} // namespace Engine
