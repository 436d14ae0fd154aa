/*
 * Sends the watched event when the video ends, provided a bus has been injected.
 */
#include "metagame/offers/GlimwickVideoView.h"

#include "metagame/offers/VideoWatchedEvent.h"

namespace Metagame::Offers {

void GlimwickVideoView::OnVideoEnd() {
    if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
        bus->Send(VideoWatched, VideoWatchedEvent{});
}

} // namespace Metagame::Offers
