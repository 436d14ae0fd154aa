#pragma once

namespace Halvo::Game::Patterns::Injectors {

template <class T = void> class IInject;

// The marker of every component that accepts scene injection.
template <> class IInject<void> {
public:
    virtual ~IInject() = default;
};

// Accepts references of type T. A component may accept several types; they share one marker.
template <class T> class IInject : public virtual IInject<> {
public:
    virtual void Inject(T reference) = 0;
};

} // namespace Halvo::Game::Patterns::Injectors
