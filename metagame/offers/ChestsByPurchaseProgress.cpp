/*
 * Passes whole-number bounds and values to a UI slider as floats; without a slider both calls do
 * nothing, and nothing is kept to apply later.
 */
#include "metagame/offers/ChestsByPurchaseProgress.h"

namespace Metagame::Offers {

void ChestsByPurchaseProgress::SetRange(int min, int max) {
    if (Engine::UI::Slider* slider = _slider.Get())
        slider->SetRange(static_cast<float>(min), static_cast<float>(max));
}

void ChestsByPurchaseProgress::SetValue(int value) {
    if (Engine::UI::Slider* slider = _slider.Get())
        slider->SetValue(static_cast<float>(value));
}

} // namespace Metagame::Offers
