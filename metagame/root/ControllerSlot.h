#pragma once

#include <functional>
#include <memory>

namespace Metagame {

// One controller the map root owns. It is created once, in the first check at which it has a factory and its gate
// holds, and kept until the scene goes even when the gate closes again. Without a factory (its controller is not
// built yet) the slot stays empty and every query of it answers none.
class IControllerSlot {
public:
    virtual ~IControllerSlot() = default;
    // True when this call created the controller.
    virtual bool TryCreate() = 0;
    // Disposes and drops the controller, when there is one.
    virtual void Dispose() = 0;
};

// `T` is the controller's type or the narrow base the root asks it through; it has Dispose.
template <class T> class ControllerSlot final : public IControllerSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // No gate: created at the first check.
    std::function<bool()> gate;
    Factory factory;
    // Runs once, right after the creation.
    std::function<void(T&)> created;

    T* get() const { return _controller.get(); }

    bool TryCreate() override {
        if (_controller || !factory || (gate && !gate()))
            return false;
        _controller = factory();
        if (!_controller)
            return false;
        if (created)
            created(*_controller);
        return true;
    }

    void Dispose() override {
        if (!_controller)
            return;
        _controller->Dispose();
        _controller.reset();
    }

private:
    std::unique_ptr<T> _controller;
};

} // namespace Metagame
