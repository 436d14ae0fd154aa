#pragma once

#include <memory>

namespace Metagame {
class PremiumAccessInfo;
} // namespace Metagame

namespace UI::Metagame {

// The timed events' premium access window as the map screen fills and opens it. Implemented by the events'
// premium access window; until it exists, tests stand in for it.
class IPremiumAccessWindow {
public:
    virtual ~IPremiumAccessWindow() = default;
    // Shows the offer of the record: the product's price, or that there is no connection when it has none.
    virtual void Refresh(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info) = 0;
    // Fades the window in over its own fade time.
    virtual void OpenWithFade() = 0;
};

} // namespace UI::Metagame
