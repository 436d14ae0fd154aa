#pragma once

#include "core/patterns/IInject.h"
#include "core/patterns/InjectExtension.h"

#include <utility>

namespace Halvo::Game::Patterns::Injectors {

// One reference bound by a scene injector, under the type given to Bind.
class InternalReference {
public:
    virtual ~InternalReference() = default;
    // Injects the reference when `item` accepts its bound type.
    virtual void Inject(IInject<>& item) = 0;
};

template <class T> class InternalReferenceOf final : public InternalReference {
public:
    explicit InternalReferenceOf(T reference)
        : _reference(std::move(reference)) {}

    void Inject(IInject<>& item) override { InjectExtension::Inject(item, _reference); }

private:
    T _reference;
};

} // namespace Halvo::Game::Patterns::Injectors
