#pragma once

#include "ui/framework/FullScreenUI.h"
#include "ui/framework/IFullScreenEventsSender.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <optional>

namespace UI {

// Reports its full-screen part visible when the component is enabled and hidden when it is disabled. What it
// reports is its own enabled flag, and a repeat of the last report is dropped: deactivating its object while the
// component stays enabled reports nothing.
class FullScreenTrigger final
    : public Engine::Component,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<IFullScreenEventsSender>> {
public:
    void Inject(std::shared_ptr<IFullScreenEventsSender> reference) override;
    void SetFullScreenUI(FullScreenUI* fullScreenUI) { _fullScreenUI = fullScreenUI; }

    HALVO_FIELDS(FullScreenTrigger, HALVO_FIELD(_fullScreenUI, "_fullScreenUI"))

protected:
    void OnEnable() override { Report(true); }
    void OnDisable() override { Report(false); }

private:
    void Report(bool visible);

    Engine::ObjectRef<FullScreenUI> _fullScreenUI;
    std::shared_ptr<IFullScreenEventsSender> _fullScreenEvents;
    // The last state reported; empty until the first report.
    std::optional<bool> _isEnabled;
};

} // namespace UI
