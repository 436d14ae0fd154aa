#pragma once

#include "platform/engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvo::Ads {

// Which request of a module is the live one: the SDK shows one advert at a time, so only the request started last
// takes callbacks. An older request still waiting stops listening and answers with what it has.
class LiveRequestGate {
public:
    std::uint64_t Open() { return ++_live; }
    bool IsLive(std::uint64_t serial) const { return serial == _live; }

private:
    std::uint64_t _live = 0;
};

// The ticket of one request and its subscriptions to the SDK's global callbacks, dropped with it. Its handlers run
// only while the request is live. Not movable: the handlers refer to it.
class LiveRequest {
public:
    explicit LiveRequest(std::shared_ptr<LiveRequestGate> gate)
        : _gate(std::move(gate))
        , _serial(_gate->Open()) {}
    LiveRequest(const LiveRequest&) = delete;
    LiveRequest& operator=(const LiveRequest&) = delete;

    bool isLive() const { return _gate->IsLive(_serial); }

    template <class... Args>
    void Listen(Engine::Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> handler) {
        _subscriptions.push_back(signal.Connect([this, handler = std::move(handler)](Args... args) {
            if (isLive())
                handler(args...);
        }));
    }

private:
    std::shared_ptr<LiveRequestGate> _gate;
    std::uint64_t _serial;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Halvo::Ads
