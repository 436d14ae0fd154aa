#pragma once

#include "metagame/offers/OfferPage.h"

#include "core/app/AppUrlsConfig.h"
#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Offers {

class HeroRenderTextureService;

// Asks for a rating in the store: every button (each star, say) counts as rating, which opens the game's store
// page and removes the offer for good.
class RateUs : public OfferPage, public Halvo::Game::Patterns::Injectors::IInject<HeroRenderTextureService*> {
public:
    void OnCreate(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void Inject(HeroRenderTextureService* heroService) override;

    // Nothing before a configure.
    void OpenExternalUrl();

    void SetParts(std::vector<Engine::UI::Button*> buttons, Halvo::Core::App::AppUrlsConfig* appUrls);

    HALVO_FIELDS_DERIVED(RateUs, OfferPage, HALVO_FIELD(_buttons, "_buttons"), HALVO_FIELD(_appUrls, "_appUrls"),
                         HALVO_FIELD(_heroKey, "_heroKey"))

private:
    std::vector<Engine::ObjectRef<Engine::UI::Button>> _buttons;
    Engine::ObjectRef<Halvo::Core::App::AppUrlsConfig> _appUrls;
    std::string _heroKey = "DobrynyaDialog";
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    Engine::ObjectRef<HeroRenderTextureService> _heroService;
};

} // namespace Metagame::Offers
