#pragma once

#include "metagame/offers/IOffersButton.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Metagame::Offers {

// Holds an offers button's place in the map scene until the button is built: it keeps its visibility, the offers
// it lists by id and its click, which Tap runs as a tap would.
class OffersButtonRecorder final : public Engine::Component, public IOffersButton {
public:
    void SetVisible(bool visible) override { _visible = visible; }
    void SetClick(Click click) override;
    void Init(const RuntimeOfferList& offers) override;
    void Remove(const std::shared_ptr<RuntimeOffer>& offer) override;

    bool visible() const { return _visible; }
    const std::vector<std::string>& offers() const { return _ids; }
    int clickBindings() const { return _clickBindings; }
    // Taps the offer at the index; false when there is none or no click is bound.
    bool Tap(std::size_t index) const;

    HALVO_FIELDS(OffersButtonRecorder)

private:
    bool _visible = false;
    Click _click;
    int _clickBindings = 0;
    RuntimeOfferList _offers;
    std::vector<std::string> _ids;
};

} // namespace Metagame::Offers
