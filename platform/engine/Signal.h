#pragma once

#include "platform/runtime/Log.h"
#include "platform/runtime/ScopedSubscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Connections are the runtime's scoped subscriptions: one owner type for every subscription in the code base.
using Subscription = Runtime::ScopedSubscription;

// An engine event with scoped listeners. Main thread only. Unlike Runtime::Event, a listener that throws is
// logged and the others still run: the engine never lets a callback's error stop a frame.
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
        return Subscription([weak = std::weak_ptr<Slots>(_slots), id = slot->id] {
            if (auto slots = weak.lock()) slots->Remove(id);
        });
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
    struct Slots {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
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
