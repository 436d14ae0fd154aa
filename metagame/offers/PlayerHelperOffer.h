#pragma once

#include "metagame/offers/LocFormatText.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/OfferPage.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame {
struct GameTournamentModel;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class HeroRenderTextureService;
class OfferIapPriceView;
class OffersItemsConfig;
class TimerOfferView;

// The tournament week's player helper for real money: its model, its ability's description and a countdown to the
// end of the week. While configured, the offer's items row grants that one helper. Without `_offersItems` or
// `_metagameData` set, the page reads the items table from the content package and the catalogue from the global
// data root; without a tournament model set, it reads the global data root's.
class PlayerHelperOffer : public OfferPage,
                          public Halvo::Game::Patterns::Injectors::IInject<HeroRenderTextureService*> {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // Also takes the helper off the items row.
    void Discard() override;
    void Inject(HeroRenderTextureService* heroService) override;

    // The one item the row grants while the page holds it.
    std::vector<OfferItem> GetItems() const { return _offerItems; }
    // The description last written, for its label.
    const LocFormatText& description() const { return _description; }

    void SetParts(MetagameTablesData::MetagameData* metagameData, Engine::UI::Text* descriptionText,
                  TimerOfferView* timerOfferView, OfferIapPriceView* iapPriceView, OffersItemsConfig* offersItems);
    void SetDescription(std::string descriptionFormat, std::string descriptionTitle);
    void SetTournamentModel(GameTournamentModel* model) { _tournamentModel = model; }

    HALVO_FIELDS_DERIVED(PlayerHelperOffer, OfferPage, HALVO_FIELD(_metagameData, "_metagameData"),
                         HALVO_FIELD(_descriptionText, "_descriptionText"),
                         HALVO_FIELD(_descriptionFormat, "_descriptionFormat"),
                         HALVO_FIELD(_descriptionTitle, "_descriptionTitle"), HALVO_FIELD(_paramFormat, "_paramFormat"),
                         HALVO_FIELD(_heroKey, "_heroKey"), HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_iapPriceView, "_iapPriceView"), HALVO_FIELD(_offersItems, "_offersItems"))

private:
    GameTournamentModel* TournamentModel() const;
    void WriteDescription(const std::string& descriptionTerm, const std::string& params);
    void HoldItemsFunc(const std::shared_ptr<RuntimeOffer>& runtimeOffer);

    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<Engine::UI::Text> _descriptionText;
    // A plain format: {0} the title, {1} the ability's description.
    std::string _descriptionFormat;
    // A localisation term.
    std::string _descriptionTitle;
    std::string _paramFormat = "<size=100><color=#3E9900>{0}</color></size>";
    std::string _heroKey = "PlayerHelper";
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    Engine::ObjectRef<OfferIapPriceView> _iapPriceView;
    Engine::ObjectRef<OffersItemsConfig> _offersItems;

    std::string _lastPlayerHelperID;
    std::vector<OfferItem> _offerItems;
    LocFormatText _description;
    // The row answers with the helper while this is held.
    std::optional<Runtime::ScopedSubscription> _itemsFunc;
    Engine::ObjectRef<HeroRenderTextureService> _heroService;
    GameTournamentModel* _tournamentModel = nullptr;
};

} // namespace Metagame::Offers
