/*
 * Turns a tap on a listed button into a finished offer: the offer is marked purchased and saved,
 * the store page opens and the tap is reported. OnCreate wires the buttons, and OnConfigure keeps
 * the offer that a tap acts on.
 */
#include "metagame/offers/RateUs.h"

#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "data/analytics/TarvexAnalytics.h"
#include "platform/engine/Application.h"
#include "services/analytics/HalvoAnalytics.h"

namespace Metagame::Offers {

void RateUs::OnCreate(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    OfferPage::OnCreate(runtimeOffer);
    // One bound value serves both removing and adding, so RemoveListener can match the listener
    // that an earlier OnCreate added.
    const auto rate = Engine::UI::UIEvent<>::Listener::Bind(this, &RateUs::OpenExternalUrl);
    for (const Engine::ObjectRef<Engine::UI::Button>& reference : _buttons)
        if (Engine::UI::Button* button = reference.Get()) {
            // Once per button, however often the page is made for an offer.
            button->onClick().RemoveListener(rate);
            button->onClick().AddListener(rate);
        }
}

void RateUs::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    _runtimeOffer = runtimeOffer;
    // The service is optional; where there is one, it has its key before it is enabled.
    if (HeroRenderTextureService* service = _heroService.Get()) {
        service->SetHeroKey(_heroKey);
        service->SetEnabled(true);
    }
}

void RateUs::OpenExternalUrl() {
    if (!_runtimeOffer)
        return;
    // The record is saved before the store opens, as the player may not come back from there.
    // Without a user record, the link and the report still follow.
    if (_runtimeOffer->user) {
        _runtimeOffer->user->SetPurchased();
        if (UserOffersConfig* records = userOffers())
            records->Save();
    }
    if (const Halvo::Core::App::AppUrlsConfig* urls = _appUrls.Get())
        Engine::Application::OpenURL(urls->androidUrl());
    using Data::TarvexAnalytics;
    // An offer without a model is reported with an empty id.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::RateUsOffersEvent))
        ->AddParam(TarvexAnalytics::OfferItemIDParam, _runtimeOffer->model ? _runtimeOffer->model->id() : std::string())
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void RateUs::SetParts(std::vector<Engine::UI::Button*> buttons, Halvo::Core::App::AppUrlsConfig* appUrls) {
    _buttons.assign(buttons.begin(), buttons.end());
    _appUrls = appUrls;
}

void RateUs::Inject(HeroRenderTextureService* heroService) {
    _heroService = heroService;
}

} // namespace Metagame::Offers
