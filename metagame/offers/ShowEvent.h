#pragma once

namespace Metagame::Offers {

// Sent on a page's event bus when the page becomes the current page of a slide.
struct ShowEvent {
    // The one instance senders share.
    static const ShowEvent empty;
};

inline const ShowEvent ShowEvent::empty{};

} // namespace Metagame::Offers
