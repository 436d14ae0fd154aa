#pragma once

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTraits.h"

#include <functional>
#include <utility>

namespace Engine::Tween::Detail {

// A value read through a getter when the tween starts and written through a setter each frame.
template <Tweenable T> class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the end value once the start value is known (shortest way round for rotations).
    using Prepare = std::function<T(T start, T end)>;

    ValueTween(Getter getter, Setter setter, T endValue, Prepare prepare = {})
        : _getter(std::move(getter))
        , _setter(std::move(setter))
        , _end(endValue)
        , _prepare(std::move(prepare)) {}

protected:
    void Capture() override {
        _start = _getter();
        if (_prepare)
            _end = _prepare(_start, _end);
    }

    bool RenderLoop(long long /*loop*/, double local, bool /*forward*/) override {
        const double progress = duration > 0.0 ? local / duration : 1.0;
        T value = ValueTraits<T>::Lerp(_start, _end, static_cast<float>(Eased(progress)));
        if (snapping)
            value = ValueTraits<T>::Snap(value);
        _setter(value);
        return true;
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    Prepare _prepare;
};

} // namespace Engine::Tween::Detail
