#pragma once

#include "ui/framework/FullScreenEventsRouter.h"

#include "core/patterns/SceneStaticInjector.h"

#include <memory>

namespace UI {

// Makes one full-screen bus when the scene installs its injectors and hands it to the components of its scope
// that inject std::shared_ptr<IFullScreenEventsSender> (the triggers) or std::shared_ptr<IFullScreenEventsListener>
// (the stack).
class FullScreenEventsInjector final : public Halvo::Game::Patterns::Injectors::SceneStaticInjector {
protected:
    void Install() override {
        auto router = std::make_shared<FullScreenEventsRouter>();
        Bind<std::shared_ptr<IFullScreenEventsSender>>(router);
        Bind<std::shared_ptr<IFullScreenEventsListener>>(router);
    }
};

} // namespace UI
