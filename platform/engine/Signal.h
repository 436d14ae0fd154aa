#pragma once

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
class SignalSlots {
public:
    virtual ~SignalSlots() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace Detail

// A connection to a Signal; disconnects when destroyed. Outliving the signal is safe.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SignalSlots> slots, std::uint64_t id)
        : _slots(std::move(slots))
        , _id(id) {}
    Subscription(Subscription&& other) noexcept
        : _slots(std::move(other._slots))
        , _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slots = std::move(other._slots);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Disconnect(); }

    void Disconnect() {
        if (auto slots = _slots.lock())
            slots->Remove(_id);
        _slots.reset();
        _id = 0;
    }

private:
    std::weak_ptr<Detail::SignalSlots> _slots;
    std::uint64_t _id = 0;
};

// An engine event with scoped listeners. Main thread only.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal()
        : _slots(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{_slots->nextId++, std::move(listener), true});
        _slots->slots.push_back(slot);
        return Subscription(_slots, slot->id);
    }

    // Calls the listeners connected before the call, in connection order; one disconnected meanwhile is skipped.
    // A listener that throws is logged and the others still run, as for any engine callback.
    void Emit(Args... args) const {
        auto snapshot = _slots->slots;
        for (auto& slot : snapshot) {
            if (!slot->connected)
                continue;
            try {
                slot->listener(args...);
            } catch (...) {
                Runtime::Log::Exception(std::current_exception());
            }
        }
    }

    std::size_t listenerCount() const { return _slots->slots.size(); }

private:
    struct Slot {
        std::uint64_t id;
        Listener listener;
        bool connected;
    };
    struct Slots : Detail::SignalSlots {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) override {
            auto it = std::find_if(slots.begin(), slots.end(), [id](const auto& s) { return s->id == id; });
            if (it == slots.end())
                return;
            (*it)->connected = false;
            slots.erase(it);
        }
    };
    std::shared_ptr<Slots> _slots;
};

} // namespace Engine
