#pragma once

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Tween::Detail {

// A timeline of nested tweens and callbacks. Each frame it renders the nested tweens at the sequence's time in
// start order (reverse order when playing backwards), each only when its own time changed, so a tween placed
// after another on the same property takes over from the value the first one left.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Places a tween (its own delay included) at `position` seconds; the sequence takes it over from the
    // manager. Throws when the sequence already started or the tween cannot be nested.
    void Insert(double position, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double position, std::function<void()> callback);
    void Extend(double seconds);
    // Start of the element added last (where a join goes).
    double lastStart() const { return _lastStart; }

    bool TargetLost() const override;

protected:
    bool RenderLoop(long long loop, double local, bool forward) override;
    void OnRewound() override;
    void OnKilled() override;

private:
    struct Element {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
        double full = 0.0;
        double rendered = -1.0; // time last rendered at; -1 before its first render
        bool fired = false;
    };

    void Place(Element element);
    bool RenderElements(double local, bool forward);
    bool RenderElement(Element& element, double local, bool forward);
    void RewindElements();

    std::vector<Element> _elements; // sorted by start, stable
    double _lastStart = 0.0;
    long long _renderedLoop = 0;
};

} // namespace Engine::Tween::Detail
