/*
 * Sets interaction, raycast blocking and alpha together, so a hidden canvas takes no input;
 * without a group nothing changes.
 */
#include "metagame/offers/OffersCanvas.h"

namespace Metagame::Offers {

void OffersCanvas::SetState(bool state) {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
    group->SetAlpha(state ? 1.0f : 0.0f);
}

} // namespace Metagame::Offers
