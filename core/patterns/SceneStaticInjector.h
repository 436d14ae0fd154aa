#pragma once

#include "core/patterns/IInject.h"
#include "core/patterns/InternalReference.h"
#include "platform/engine/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace Halvo::Game::Patterns::Injectors {

// A scene component that binds a few references; its Installer pushes them into the injectable components.
class SceneStaticInjector : public Engine::Component {
protected:
    // Calls Bind once per reference.
    virtual void Install() = 0;

    // Appends a reference under the bound type T (one object may be bound under several types).
    template <class T> void Bind(T reference) {
        _internalReferences.push_back(std::make_unique<InternalReferenceOf<T>>(std::move(reference)));
    }

private:
    friend class Installer;

    void InstallInternal() { Install(); }
    // Each reference, in bind order, to `item` when it accepts the reference's type.
    void InjectInternal(IInject<>& item);

    std::vector<std::unique_ptr<InternalReference>> _internalReferences;
};

} // namespace Halvo::Game::Patterns::Injectors
