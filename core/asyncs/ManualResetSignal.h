#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>

namespace Halvo::Core::Asyncs::Internal {

// A signal that stays set once set; Wait returns (or rethrows the error it was set with) from then on.
// Thread-safe.
class ManualResetSignal {
public:
    void Set(std::exception_ptr error = nullptr) {
        {
            std::lock_guard lock(_mutex);
            if (_set) return;
            _set = true;
            _error = std::move(error);
        }
        _changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _set; });
        if (_error) std::rethrow_exception(_error);
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _set = false;
    std::exception_ptr _error;
};

} // namespace Halvo::Core::Asyncs::Internal
