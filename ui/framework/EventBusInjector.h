#pragma once

#include "ui/framework/EventRouter.h"

#include "core/patterns/SceneStaticInjector.h"

#include <memory>

namespace UI {

// Makes one event bus of T when the scene installs its injectors and hands it to every component of its scope
// that injects std::shared_ptr<IEventSender<T>> or std::shared_ptr<IEventListener<T>>. The components share the
// bus; it lives as long as one of them (or the injector) holds it.
template <class T> class EventBusInjector : public Halvo::Game::Patterns::Injectors::SceneStaticInjector {
protected:
    void Install() override {
        auto router = std::make_shared<EventRouter<T>>();
        Bind<std::shared_ptr<IEventSender<T>>>(router);
        Bind<std::shared_ptr<IEventListener<T>>>(router);
    }
};

} // namespace UI
