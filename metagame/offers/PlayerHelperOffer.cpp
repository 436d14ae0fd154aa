/*
 * Fills a shop page from the tournament model's current helper id. OnConfigure looks up the helper
 * and its ability, writes the description, asks the hero view for the model, sets the offer's
 * expiry and makes the offer's items row answer with that helper. The last id is remembered, so
 * showing the page again for the same helper skips this work. Discard releases only the row, and
 * the next OnConfigure takes hold of it again.
 */
#include "metagame/offers/PlayerHelperOffer.h"

#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferPageItems.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PlayerHelperRenderTextureView.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "data/models/GameTournamentModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/IniParser.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"

#include <utility>

namespace Metagame::Offers {
namespace {

// The result points into the given vector, so it holds only while those rows stay in place; null
// means no match.
template <class TRow> const TRow* FindById(const std::vector<TRow>& rows, const std::string& id) {
    for (const TRow& row : rows)
        if (row.ID() == id)
            return &row;
    return nullptr;
}

} // namespace

void PlayerHelperOffer::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    const GameTournamentModel* model = TournamentModel();
    if (!model)
        return;
    HeroRenderTextureService* service = _heroService.Get();
    // Done before the id check below, so the hero service is switched on again even when the
    // helper has not changed.
    if (service) {
        service->SetHeroKey(_heroKey);
        service->SetEnabled(true);
    }
    if (_lastPlayerHelperID == model->PlayerHelperID) {
        // Shown again after a discard took the helper off the row: the row grants it again, the rest stands.
        if (!_itemsFunc && !_offerItems.empty())
            HoldItemsFunc(runtimeOffer);
        return;
    }
    _lastPlayerHelperID = model->PlayerHelperID;
    // A catalogue that is already set wins; the global one only fills the gap.
    if (!_metagameData)
        _metagameData = GlobalTables();
    const MetagameTablesData::MetagameData* data = _metagameData.Get();
    if (!data)
        return;
    using MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
    using MetagameTablesData::PlayerHelpers::PlayerHelperData;
    const PlayerHelperData* helper = FindById(data->PlayerHelpers, _lastPlayerHelperID);
    // An unknown helper and an unknown ability both end as null, so the single check below covers
    // both.
    const PlayerHelperAbilityData* ability =
        helper ? FindById(data->PlayerHelperAbilities, helper->PlayerHelperAbilityID()) : nullptr;
    if (!ability)
        return;
    WriteDescription(ability->Description(), ability->Params());
    if (service)
        if (auto* view = dynamic_cast<PlayerHelperRenderTextureView*>(service->GetRenderTextureView())) {
            // The view places the model when its package has loaded; nothing here waits for it.
            auto loading = view->SetPlayerHelper(helper->AssetBundle(), helper->Prefab());
            static_cast<void>(loading);
        }
    // The offer ends seven days after the week was generated: generated on a Monday at 00:00 local
    // time, it expires the next Monday at 00:00. The timer is set up afterwards, once the expiry
    // is written.
    if (runtimeOffer && runtimeOffer->user)
        runtimeOffer->user->SetExpire(Runtime::DateTime(model->LastWeeklyGeneratedTicks, Runtime::DateTimeKind::Local) +
                                      Runtime::TimeSpan::FromDays(7));
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    // Filled before the row is held, because the row's function answers from this list. The price
    // view comes last, when the row already grants the helper.
    _offerItems = {OfferItem(_lastPlayerHelperID, 1)};
    HoldItemsFunc(runtimeOffer);
    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->Configure(runtimeOffer, &OfferPageItems(_offersItems, runtimeOffer));
}

void PlayerHelperOffer::Discard() {
    OfferPage::Discard();
    // The helper id and _offerItems stay, which is how OnConfigure recognises a page that only
    // needs its row back.
    _itemsFunc.reset();
}

void PlayerHelperOffer::HoldItemsFunc(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // Released before the new function is registered; otherwise the assignment below would drop
    // the old subscription only after the row had taken the new function.
    _itemsFunc.reset();
    OfferItemsModel& row = OfferPageItems(_offersItems, runtimeOffer);
    // The shared empty row stands for every offer without a row: the helper never goes there.
    if (&row == &OfferItemsModel::empty()) {
        Runtime::Log::Error("PlayerHelperOffer: the offer names no items row; the week's helper is not for sale");
        // _itemsFunc stays empty here, so the next OnConfigure for the same helper tries again.
        return;
    }
    // The row can outlive the page, so the function holds an ObjectRef and answers with an empty
    // list once the page is gone.
    _itemsFunc = row.SetGetItemsFunc([self = Engine::ObjectRef<PlayerHelperOffer>(this)] {
        const PlayerHelperOffer* page = self.Get();
        return page ? page->GetItems() : std::vector<OfferItem>{};
    });
}

// Each parsed value is wrapped in _paramFormat and passed on in parsed order; the keys are not
// used. With the default format, a value of 15 becomes <size=100><color=#3E9900>15</color></size>.
// The text is kept in _description even when there is no label.
void PlayerHelperOffer::WriteDescription(const std::string& descriptionTerm, const std::string& params) {
    std::vector<LocFormatText::Argument> values;
    for (const MetagameTablesData::IniPair& pair : MetagameTablesData::IniParser<>::Parse(params))
        values.emplace_back(std::make_shared<const LocFormatText>(LocFormatText::Plain(
            _paramFormat, {std::make_shared<const LocFormatText>(LocFormatText::Plain(pair.value))})));
    _description = LocFormatText::Plain(
        _descriptionFormat,
        {std::make_shared<const LocFormatText>(LocFormatText::Term(_descriptionTitle)),
         std::make_shared<const LocFormatText>(LocFormatText::Term(descriptionTerm, std::move(values)))});
    if (Engine::UI::Text* label = _descriptionText.Get())
        label->SetText(_description.Resolve());
}

// A model given through SetTournamentModel wins over the global one; null when neither exists, and
// OnConfigure then leaves the page untouched.
GameTournamentModel* PlayerHelperOffer::TournamentModel() const {
    if (_tournamentModel)
        return _tournamentModel;
    Data::GlobalData* global = Data::GlobalData::instance();
    return global ? global->GetGameTournamentModel() : nullptr;
}

// Only stores the parts, so call it before OnConfigure: a page already configured for the same
// helper returns early and would not fill parts set later.
void PlayerHelperOffer::SetParts(MetagameTablesData::MetagameData* metagameData, Engine::UI::Text* descriptionText,
                                 TimerOfferView* timerOfferView, OfferIapPriceView* iapPriceView,
                                 OffersItemsConfig* offersItems) {
    _metagameData = metagameData;
    _descriptionText = descriptionText;
    _timerOfferView = timerOfferView;
    _iapPriceView = iapPriceView;
    _offersItems = offersItems;
}

void PlayerHelperOffer::SetDescription(std::string descriptionFormat, std::string descriptionTitle) {
    _descriptionFormat = std::move(descriptionFormat);
    _descriptionTitle = std::move(descriptionTitle);
}

void PlayerHelperOffer::Inject(HeroRenderTextureService* heroService) {
    _heroService = heroService;
}

} // namespace Metagame::Offers
