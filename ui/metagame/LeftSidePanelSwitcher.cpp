/*
 * Subscribes to left-panel events when a listener is injected and enables or disables the canvas
 * to match each one.
 */
#include "ui/metagame/LeftSidePanelSwitcher.h"

namespace UI::Metagame::View {

void LeftSidePanelSwitcher::Inject(std::shared_ptr<IEventListener<LeftPanelVisibleEvent>> listener) {
    // A null listener leaves the current subscription as it is.
    if (!listener)
        return;
    _subscription = listener->SubscribeScoped(IEventListener<LeftPanelVisibleEvent>::Handler::Bind(
        this, &LeftSidePanelSwitcher::OnSmithyItemsNavigationEvent));
}

void LeftSidePanelSwitcher::OnSmithyItemsNavigationEvent(LeftPanelVisibleEvent e) {
    if (auto* canvas = _canvas.Get())
        canvas->SetEnabled(e.visible());
}

} // namespace UI::Metagame::View
