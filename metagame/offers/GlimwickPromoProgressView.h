/*
 * Declares a component that displays the promotion's progress and learns of it only through events
 * on the injected bus.
 */
#pragma once

#include "metagame/offers/ProgressChangedEvent.h"

#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Metagame::Offers {

// The cross-promotion's progress bar: a filled image and "{0}%".
class GlimwickPromoProgressView : public Engine::Component,
                                  public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    // Listens to the page's progress on this bus.
    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override;

    HALVO_FIELDS(GlimwickPromoProgressView, HALVO_FIELD(_progressImage, "_progressImage"),
                 HALVO_FIELD(_progressText, "_progressText"))

protected:
    // Ends the subscription, whose handler is bound to this object.
    void OnDestroy() override;

private:
    void OnProgressChanged(const ProgressChangedEvent& e);
    // Also clears _eventBus, so a second call finds no bus and does nothing.
    void Unsubscribe();

    // The image and the text are each optional: an update skips whichever is not set.
    Engine::ObjectRef<Engine::UI::Image> _progressImage;
    Engine::ObjectRef<Engine::UI::Text> _progressText;
    Engine::InterfaceRef<Halvo::Game::Patterns::IEventBus> _eventBus;
};

} // namespace Metagame::Offers
