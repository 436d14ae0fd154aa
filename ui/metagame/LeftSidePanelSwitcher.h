#pragma once

#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/IEventListener.h"
#include "ui/framework/LeftPanelVisibleEvent.h"

#include <memory>

namespace UI::Metagame::View {

// Shows or hides the map screen's left panel on the scene's left-panel event.
class LeftSidePanelSwitcher
    : public Engine::Component,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<IEventListener<LeftPanelVisibleEvent>>> {
public:
    void Inject(std::shared_ptr<IEventListener<LeftPanelVisibleEvent>> listener) override;
    void OnSmithyItemsNavigationEvent(LeftPanelVisibleEvent e);

    void SetCanvas(Engine::UI::Canvas* canvas) { _canvas = canvas; }

    HALVO_FIELDS(LeftSidePanelSwitcher, HALVO_FIELD(_canvas, "_canvas"))

private:
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    // Ends with the component.
    Runtime::ScopedSubscription _subscription;
};

// The scene type of a top-bar currency slot; it has no behaviour of its own.
class TopCurrencySlot : public Engine::Component {};

} // namespace UI::Metagame::View
