/*
 * Turns the page's progress events into a bar fill and a percentage text, and holds a bus
 * subscription from Inject until OnDestroy.
 */
#include "metagame/offers/GlimwickPromoProgressView.h"

#include "metagame/offers/GlimwickPromo.h"

#include "platform/runtime/Format.h"

#include <algorithm>

namespace Metagame::Offers {

using Halvo::Game::Patterns::BusEvent;

void GlimwickPromoProgressView::Inject(Halvo::Game::Patterns::IEventBus* eventBus) {
    // Leaves the old bus before the new one is stored, so a repeated Inject does not keep both.
    Unsubscribe();
    _eventBus = eventBus;
    if (eventBus)
        eventBus->Subscribe<ProgressChangedEvent>(
            GlimwickPromo::ProgressChanged,
            BusEvent<ProgressChangedEvent>::Bind(this, &GlimwickPromoProgressView::OnProgressChanged));
}

void GlimwickPromoProgressView::OnDestroy() {
    Unsubscribe();
}

void GlimwickPromoProgressView::OnProgressChanged(const ProgressChangedEvent& e) {
    // Progress is a percentage and the fill a fraction: 75 gives 0.75. The clamp limits only the
    // bar, so 120 would fill it to 1.0 while the text reads 120%.
    if (Engine::UI::Image* image = _progressImage.Get())
        image->SetFillAmount(std::clamp(static_cast<float>(e.Progress) / 100.0f, 0.0f, 1.0f));
    if (Engine::UI::Text* text = _progressText.Get())
        text->SetText(Runtime::Format("{0}%", e.Progress));
}

void GlimwickPromoProgressView::Unsubscribe() {
    if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
        bus->UnSubscribe<ProgressChangedEvent>(
            GlimwickPromo::ProgressChanged,
            BusEvent<ProgressChangedEvent>::Bind(this, &GlimwickPromoProgressView::OnProgressChanged));
    _eventBus = nullptr;
}

} // namespace Metagame::Offers
