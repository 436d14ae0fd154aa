#pragma once

#include "ui/framework/FullScreenUI.h"
#include "ui/framework/IFullScreenEventsListener.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"

#include <memory>
#include <vector>

namespace UI {

// Keeps only the topmost visible full-screen part switched on: the parts in the order they became visible, the last
// one on and every other one off. A part that is hidden leaves the list and keeps the state it had.
class FullScreenStack final
    : public Engine::Component,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<IFullScreenEventsListener>> {
public:
    // Listens to the bus once, however often it is injected.
    void Inject(std::shared_ptr<IFullScreenEventsListener> reference) override;

    std::vector<FullScreenUI*> screenUis() const;

protected:
    void OnDestroy() override;

private:
    void OnFullScreenChanged(FullScreenEvent e);
    IFullScreenEventsListener::Handler handler() {
        return IFullScreenEventsListener::Handler::Bind(this, &FullScreenStack::OnFullScreenChanged);
    }

    std::shared_ptr<IFullScreenEventsListener> _listener;
    std::vector<Engine::ObjectRef<FullScreenUI>> _screenUis;
};

} // namespace UI
