#pragma once

namespace Metagame::Offers {

// Sent on a page's event bus when the page becomes the current page of a slide.
struct ShowEvent {};

} // namespace Metagame::Offers
