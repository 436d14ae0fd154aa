/*
 * Extends VideoView with an event: the class overrides the base's OnVideoEnd hook and sends
 * VideoWatched on the bus it was given through Inject.
 */
#pragma once

#include "metagame/offers/VideoView.h"

#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string_view>

namespace Metagame::Offers {

// The cross-promotion's video: its end tells the page the step is done.
class GlimwickVideoView : public VideoView,
                          public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    static constexpr std::string_view VideoWatched = "Glim_Wick_Promo_Video_Watched";

    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override { _eventBus = eventBus; }

    HALVO_FIELDS_DERIVED(GlimwickVideoView, VideoView)

protected:
    void OnVideoEnd() override;

private:
    // Set through Inject and not listed among the record's fields; while it is empty, the video's
    // end sends nothing.
    Engine::InterfaceRef<Halvo::Game::Patterns::IEventBus> _eventBus;
};

} // namespace Metagame::Offers
