/*
 * Assembles a working price button with its store, configs, records and dialogs, so that a test
 * can run a purchase and look at the results. A test normally calls InitStore, then Configure with
 * the items, then Buy, and reads the outcome from Shown, Count, the recorded reward calls and the
 * analytics events. The fixture owns the configs and models and hands the view plain pointers to
 * them, so they must outlive its use of them.
 */
#pragma once

#include "tests/metagame/offers/OffersTestSupport.h"

#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/FormatIapPriceConfig.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/Registration.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/RuntimeOffer.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/asyncs/Promise.h"
#include "core/time/GameDateTime.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/iap/IAPTestSupport.h"
#include "tests/ui/metagame/DialogTestSupport.h"
#include "ui/dialogs/Fader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Metagame::Offers::Testing {

// These ids tie the parts together: ProductId is shared by the store catalogue, the products
// config and the row built by Configure, while OfferId is shared by the offer's row and its user
// record. Changing one literal at its point of use would break the match.
inline constexpr const char* ProductId = "com.test.offer_pack";
inline constexpr const char* OfferId = "Offer_Test";
inline constexpr const char* RowId = "Items_Test";

// The reward window as the price button reaches it: every call kept, answered at once or, scripted, by throwing.
class RecordingReward final : public RewardController {
public:
    struct Call {
        std::vector<OfferItem> items;
        std::optional<RedirectMapping> redirect;
        std::vector<OfferItem> owned;
    };

    Halvo::Core::Asyncs::Promise<> ShowDialog(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect,
                                              std::vector<OfferItem> ownedItems) override {
        // Recorded before the check of fails, so a call that throws still appears in calls. The
        // arguments are moved, not copied.
        calls.push_back({std::move(items), std::move(redirect), std::move(ownedItems)});
        if (fails)
            throw std::runtime_error("the reward window failed");
        // The promise is completed before it is returned, so the caller gets a finished result
        // without a frame passing. The scripted failure differs: it is thrown straight out of
        // ShowDialog, not stored in a promise.
        Halvo::Core::Asyncs::Promise<> shown;
        shown.SetResult();
        return shown;
    }

    // Stays in force until a test clears it, so it affects all later calls too.
    bool fails = false;
    std::vector<Call> calls;
};

// A price button of the offer "Offer_Test" over the sample tables for a new player, with every label, the map's
// dialog and fader, the shipped purchase messages, a reward window that records, and the store stand-in listing
// the product at 80 roubles behind a scripted connectivity check. Configure hands it a row of the given items.
class PurchaseFixture : public ::testing::Test {
protected:
    PurchaseFixture() {
        events = Halvo::Testing::RecordingBackEnd::Install();
        Engine::Resources::ResetForTests();
        RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        // The store is reached through a static Instance and so is shared between tests; it is
        // reset before this test's product is added.
        Engine::Sdk::Billing::BillingService::Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        catalogue._products = {{ProductId, Engine::Sdk::Billing::BillingProductType::Consumable, "80,00 ₽", "80.00"}};
        store().AddProducts(catalogue);
        sample.Start();
        // Joins up to {"productId": "com.test.offer_pack", "productType": 1}, the same id the
        // store lists above.
        products->data.push_back(TablesTest::Read<BillingProductsModel>(std::string(R"({"productId": ")") + ProductId +
                                                                        R"(", "productType": 1})"));
        offerRow = OffersTesting::Row({.id = OfferId, .items = {RowId}});
        offerRow.SetConfigString("Redirect:Production_Quarry");
        // The offer refers to the fixture's own member, so a later change to offerRow is seen
        // through the offer as well.
        offer->model = &offerRow;
        NewRecord();
        messages = Engine::Resources::Load<PurchaseMessages>(std::string(PurchaseMessages::resourcePath));
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which does
        // not compile in a constructor.
        EXPECT_NE(messages, nullptr);

        // Awake binds the click: the object wakes once its parts are set, as a scene's would.
        root = Engine::SceneObject::Create("button");
        root->SetActive(false);
        button = Label<Engine::UI::Button>("Button");
        caption = Label<Engine::UI::LocalizedText>("Caption");
        actualPrice = Label<Engine::UI::Text>("Price");
        previousPrice = Label<Engine::UI::Text>("PreviousPrice");
        discountLabel = Label<Engine::UI::Text>("Discount");
        stroke = Engine::SceneObject::Create("Stroke", root);
        discountRoot = Engine::SceneObject::Create("DiscountRoot", root);
        fader = Engine::SceneObject::Create("Fader")->AddComponent<UI::Dialogs::Fader>();
        reward = Engine::SceneObject::Create("Reward")->AddComponent<RecordingReward>();

        view = root->AddComponent<OfferIapPriceView>();
        view->SetLabels(button, discountLabel, previousPrice, actualPrice, caption);
        view->SetDiscountVisuals(stroke, discountRoot);
        view->SetConfigs(&format, records.get(), sample.tables.get(), messages, &redirects, products.get());
        view->SetCaptions("Offers/Bought", "Offers/Buy");
        view->SetHost(host);
        view->Inject(&sample.inventory);
        view->Inject(&statistics);
        view->Inject(&sample.progress);
        view->Inject(fader);
        view->Inject(dialog.dialog);
        // The cast passes the recorder under its base type, the one the button knows the reward
        // window by.
        view->Inject(static_cast<RewardController*>(reward));
        root->SetActive(true);
        // Runs one tick after activation, before the test body starts.
        scenario.Tick();
    }
    // A destructor's body runs before the members are destroyed, so the resources are reset while
    // the configs, models and row still exist.
    ~PurchaseFixture() override { Engine::Resources::ResetForTests(); }

    // A fresh record of the offer, saved, in place of any earlier one.
    void NewRecord() {
        // Clearing first leaves one record, dated a day from now. offer->user is pointed at the
        // new one in the same step, so a test may call this midway; the constructor also relies on
        // it.
        records->Clear();
        offer->user =
            records->Add(OfferId, Halvo::Core::TimeUtils::GameDateTime::Now() + Runtime::TimeSpan::FromDays(1));
        records->Save();
    }
    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }

    // The store's first initialisation, answered.
    void InitStore() {
        // The constructor does not initialise the store, so a test can act before this has
        // happened. A failed ASSERT here leaves only this helper; the calling test carries on.
        auto init = store().Initialize();
        scenario.Tick();
        ASSERT_EQ(store().initStatus(), Engine::Sdk::Billing::BillingInitStatus::Success);
    }
    void Configure(std::vector<OfferItem> items, int discount = 20) {
        // The view gets a plain pointer to the row that the fixture owns. A second Configure frees
        // the earlier row, so a pointer kept from before it is no longer valid.
        row = std::make_unique<OfferItemsModel>(RowId, ProductId, discount, std::move(items));
        view->Configure(offer, row.get());
    }
    // A tap on the button, then frames until its purchase has ended.
    void Buy() {
        // Purchase is called directly below, not through a click, so the button's state has to be
        // checked separately here.
        EXPECT_TRUE(button->interactable()) << "the button is buyable before the tap";
        view->Purchase();
        // Waits on the view's own purchasing flag; a purchase that does not finish while the
        // scenario drains fails the test here.
        ASSERT_TRUE(scenario.DrainUntil([&] { return !view->purchasing(); }));
    }
    // The message the dialog shows, by its text term; empty when none shows.
    std::string Shown() const { return dialog.dialog->IsOpenedSelf() ? dialog.text->term() : std::string(); }
    // Gives -1 when the inventory has no entry for the id, which keeps a missing item apart from
    // one present with a count of 0.
    std::int32_t Count(const std::string& id) const {
        const auto* entry = sample.inventory.GetItem(id);
        return entry ? entry->Count() : -1;
    }

    template <class T> T* Label(const std::string& name) {
        auto* object = Engine::SceneObject::Create(name, root);
        // The caption's object carries both a Text and a LocalizedText, with the Text added first;
        // other label types get just their own component.
        if constexpr (std::is_same_v<T, Engine::UI::LocalizedText>)
            object->AddComponent<Engine::UI::Text>();
        return object->AddComponent<T>();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    TablesTest::SampleInventory sample;
    std::shared_ptr<IAP::Testing::TestHost> host = std::make_shared<IAP::Testing::TestHost>();
    std::unique_ptr<BillingProductsConfig> products = std::make_unique<BillingProductsConfig>();
    std::unique_ptr<UserOffersConfig> records = std::make_unique<UserOffersConfig>();
    FormatIapPriceConfig format;
    RedirectConfig redirects;
    OfferModel offerRow;
    std::shared_ptr<RuntimeOffer> offer = std::make_shared<RuntimeOffer>();
    // Null until the first Configure.
    std::unique_ptr<OfferItemsModel> row;
    PurchaseMessages* messages = nullptr;
    StoreStatisticsModel statistics;
    DialogTest::DialogParts dialog;

    // Plain pointers into the scene, filled in by the constructor; the fixture does not delete
    // them.
    Engine::SceneObject* root = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::LocalizedText* caption = nullptr;
    Engine::UI::Text* actualPrice = nullptr;
    Engine::UI::Text* previousPrice = nullptr;
    Engine::UI::Text* discountLabel = nullptr;
    Engine::SceneObject* stroke = nullptr;
    Engine::SceneObject* discountRoot = nullptr;
    UI::Dialogs::Fader* fader = nullptr;
    RecordingReward* reward = nullptr;
    OfferIapPriceView* view = nullptr;
};

} // namespace Metagame::Offers::Testing
