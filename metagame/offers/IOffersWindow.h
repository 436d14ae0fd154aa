#pragma once

#include <memory>

namespace Metagame::Offers {

struct RuntimeOffer;

// What the offers controller asks of the offers window.
class IOffersWindow {
public:
    virtual ~IOffersWindow() = default;
    // Opens the window on the offer; the window runs the opening itself.
    virtual void Show(const std::shared_ptr<RuntimeOffer>& offer) = 0;
    // Hides the window; its closing animation closes the page.
    virtual void Close() = 0;
    // The visibility animator reports the window visible.
    virtual bool isWindowVisible() const = 0;
    // The window finished opening and has not closed its page.
    virtual bool isWindowOpened() const = 0;
};

} // namespace Metagame::Offers
