/*
 * Builds the chests-by-adverts page with everything it needs and gives tests short helpers to
 * drive and read it. Members are constructed in declaration order: the scenario and the recording
 * analytics first, then the shipped content and sample tables, then the page template; the
 * constructor body looks up the parts, creates the recording components and hands them to the
 * page. A test then configures the page before it taps anything. Watch and Press click a button
 * and run a frame, while helpers such as Statuses and Stored read the outcome.
 */
#pragma once

#include "tests/metagame/offers/FormatsTestSupport.h"
#include "tests/metagame/offers/OffersTestSupport.h"
#include "tests/metagame/offers/StoragePopupTestSupport.h"
#include "tests/metagame/offers/ScriptedAdsController.h"

#include "metagame/offers/AdsWatchTimerView.h"
#include "metagame/offers/ChestsByAds.h"
#include "metagame/offers/ChestsByAdsProgress.h"
#include "metagame/offers/ChestsByAdsProgressCell.h"
#include "metagame/offers/ChestsByAdsUserOffersConfig.h"
#include "metagame/offers/ChestsByAdsWatch.h"
#include "metagame/offers/OffersChest.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/RuntimeOffer.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/time/GameDateTime.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Offers::Testing {

inline constexpr const char* AdsOfferId = "Offer_Ads";

// The chest preview pop-up: keeps the name of each chest it is filled with ("" for an empty preview).
class ChestPreviewRecorder final : public Engine::Component, public UI::Metagame::IChestInfoPopup {
public:
    // A null info is kept as "null", which tells it apart from a preview without a name.
    void SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& info) override {
        filled.push_back(info ? info->ChestName : std::string("null"));
    }
    void OpenWithFade(float time) override { fades.push_back(time); }
    std::vector<std::string> filled;
    std::vector<float> fades;
};

// A chests page of three chests, as the page template builds it, over the sample tables for a new player: the
// offer "Offer_Ads" names Chest_Common, Chest_Rare and Chest_Epic, with the advert count and cool-down the test
// configures. The page's adverts go to the scripted runner; it reaches the chest-opening window, the preview
// pop-up and the offers controller through stand-ins and the storage-full pop-up as itself.
class ChestsByAdsFixture : public ::testing::Test {
protected:
    // The order matters: the sample starts before its tables are passed on, the storage pop-up is
    // made before it is injected, and the offer's record exists before a test configures the page.
    ChestsByAdsFixture() {
        FormatsTesting::ShippedContent::LoadShippedTerms();
        sample.Start();
        page = placed.Find<ChestsByAds>("");
        EXPECT_NE(page, nullptr);
        // The names must match the ones PageText writes, Chest0 to Chest2; their order gives the
        // chest index used by Press and Statuses.
        for (int i = 0; i < 3; ++i)
            chests.push_back(placed.Find<OffersChest>("Chest" + std::to_string(i)));
        watch = placed.Find<ChestsByAdsWatch>("Watch");
        watchButton = placed.Find<Engine::UI::Button>("Watch");
        timer = placed.Find<AdsWatchTimerView>("Cooldown");
        ads = Engine::SceneObject::Create("Ads")->AddComponent<OffersTesting::ScriptedAdsController>();
        opening = Engine::SceneObject::Create("Opening")->AddComponent<DialogTest::ChestOpeningRecorder>();
        preview = Engine::SceneObject::Create("Preview")->AddComponent<ChestPreviewRecorder>();
        windowRecorder = Engine::SceneObject::Create("Window")->AddComponent<OffersWindowRecorder>();
        windowRecorder->SetHoldsOpen(true);
        controller = windowRecorder->sceneObject().AddComponent<OffersController>();
        controller->SetViews(windowRecorder, nullptr, nullptr, nullptr, nullptr);
        StoragePopup();

        std::vector<OffersChest*> parts(chests.begin(), chests.end());
        // The page gets plain pointers; the fixture keeps ownership of progress and records
        // through its unique_ptr members.
        page->SetParts(placed.Find<TimerOfferView>("Expiry"), progress.get(), parts, watch, timer, sample.tables.get(),
                       ads);
        page->SetUserOffers(records.get());
        page->Inject(&sample.inventory);
        // The cast names the interface, so that the Inject overload for the chest-opening window
        // is chosen.
        page->Inject(static_cast<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>(opening));
        page->SetChestInfoPopup(preview);
        page->Inject(storage);
        page->Inject(controller);
        // The user record ends three days ahead, which leaves room for the hours that
        // WatchFinished adds: six adverts take twelve hours.
        offer->user =
            records->Add(AdsOfferId, Halvo::Core::TimeUtils::GameDateTime::Now() + Runtime::TimeSpan::FromDays(3));
        scenario.Tick();
    }

    // Configures the page for the offer with that advert count and cool-down ("" leaves a key out).
    void Configure(const std::string& adsCount = "2", const std::string& adsTimeout = "1") {
        // The chest lines come first and the optional keys bring their own line break, so a
        // left-out key leaves no blank line. Configure("0", "3") appends the lines "AdsCount:0"
        // and "AdsTimeout:3".
        std::string config = "Chest[0]:Chest_Common\nChest[1]:Chest_Rare\nChest[2]:Chest_Epic";
        if (!adsCount.empty())
            config += "\nAdsCount:" + adsCount;
        if (!adsTimeout.empty())
            config += "\nAdsTimeout:" + adsTimeout;
        row = OffersTesting::Row({.id = AdsOfferId, .prefab = "ChestsByAdsOfferPage"});
        row.SetConfigString(config);
        // The offer holds a pointer to the row, so the row is a fixture member; it is overwritten
        // in place when a test configures again.
        offer->model = &row;
        page->Configure(offer);
        scenario.Tick();
    }

    // A press on the watch button as the player makes it; then a frame.
    bool Watch() {
        // Tells whether the button took the tap, not whether an advert started: it is false while
        // the button rests, but true while another flow runs and the tap is ignored.
        const bool taken = watchButton->Click();
        scenario.Tick();
        return taken;
    }
    // The two hours added after an advert exceed the default one-hour cool-down; with a longer
    // cool-down than two hours, the next advert after a completed share could not start. The
    // assertion returns from this helper alone, so the calling test goes on.
    void WatchFinished(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Watch()) << "advert " << i + 1 << " of " << count;
            // Past any cool-down, so the next advert can start.
            scenario.Advance(Runtime::TimeSpan::FromHours(2));
            scenario.Tick();
        }
    }
    // As with Watch, true means that the click landed; the chest may still stay closed.
    bool Press(int chest) {
        auto* button = placed.Find<Engine::UI::Button>("Chest" + std::to_string(chest) + "/Button");
        const bool taken = button->Click();
        scenario.Tick();
        return taken;
    }
    // Joins the status names in chest order with single spaces, such as "Active Inactive Inactive"
    // after two adverts, so one string compares all three.
    std::string Statuses() const {
        std::string text;
        for (const OffersChest* chest : chests)
            text += std::string(text.empty() ? "" : " ") + std::string(Runtime::EnumName(chest->status()));
        return text;
    }
    // A cell whose Get gives null is skipped before its fill is asked for.
    int Filled() const {
        int count = 0;
        for (const auto& cell : page->cells())
            count += cell.Get() && cell->filled() ? 1 : 0;
        return count;
    }
    // What the user file holds, read afresh from the disk.
    static ChestsByAdsUserOffers Stored() {
        // The data is returned by value, so it outlives the local file object.
        ChestsByAdsUserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }
    // An item the inventory has no entry for counts as zero.
    std::int32_t Count(const std::string& id) const {
        const auto* entry = sample.inventory.GetItem(id);
        return entry ? entry->Count() : 0;
    }
    // Runs a frame first, so that the list includes what is reported during it.
    std::vector<Halvo::Testing::ReportedEvent> Named(const std::string& name) {
        scenario.Tick();
        return Halvo::Testing::EventsNamed(*events, name);
    }

    Halvo::Testing::Scenario scenario;
    // Before the content: the facade takes the recording back end, not the shipped analytics config.
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
    FormatsTesting::ShippedContent content;
    TablesTest::SampleInventory sample;
    std::unique_ptr<UserOffersConfig> records = std::make_unique<UserOffersConfig>();
    std::unique_ptr<ChestsByAdsUserOffersConfig> progress = std::make_unique<ChestsByAdsUserOffersConfig>();
    OfferModel row;
    std::shared_ptr<RuntimeOffer> offer = std::make_shared<RuntimeOffer>();
    // Comes after content, since the template names shipped assets such as the time format and the
    // chest animator.
    FormatsTesting::PlacedTemplate placed{PageText()};

    ChestsByAds* page = nullptr;
    std::vector<OffersChest*> chests;
    ChestsByAdsWatch* watch = nullptr;
    Engine::UI::Button* watchButton = nullptr;
    AdsWatchTimerView* timer = nullptr;
    OffersTesting::ScriptedAdsController* ads = nullptr;
    DialogTest::ChestOpeningRecorder* opening = nullptr;
    ChestPreviewRecorder* preview = nullptr;
    OffersWindowRecorder* windowRecorder = nullptr;
    OffersController* controller = nullptr;
    UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* storage = nullptr;
    Engine::UI::Button* storageOk = nullptr;
    Engine::UI::Button* storageCancel = nullptr;
    // MakeStoragePopup receives this list, and it gains a screen state when the pop-up's OK leads
    // to the storage upgrade.
    std::vector<Data::MapScreenState> upgrades;

private:
    void StoragePopup() {
        const OffersTesting::StoragePopupParts parts = OffersTesting::MakeStoragePopup(upgrades);
        storage = parts.popup;
        storageOk = parts.ok;
        storageCancel = parts.cancel;
    }

    // Three chests, each with its animator, press area, icon and a bar 300 wide; the watch button; the cool-down
    // text over the shipped time formats; the offer's expiry timer.
    static std::string PageText() {
        std::string chests;
        for (int i = 0; i < 3; ++i) {
            // Ids stay unique because a chest's parts take a block of their own: 100 to 111, 200
            // to 211 and 300 to 311. The page's other parts use ids below 100.
            const int b = 100 * (i + 1);
            const auto id = [b](int k) { return std::to_string(b + k); };
            // The offset passed to id stands for the same part throughout: 0 is the chest, 1 and 2
            // its animators, 3 and 6 the button, 4 and 7 the icon, 5 and 8 the bar, 9 to 11 the
            // cell. A field that refers to a part must use that part's offset.
            chests += std::string(i ? "," : "") + R"({"name": "Chest)" + std::to_string(i) + R"(", "components": [
              {"type": "Animator", "id": )" +
                      id(1) + R"(, "fields": {"controller": {"asset": "UI/Offers/OffersChestAnimator"}}},
              {"type": "IntAnimator", "id": )" +
                      id(2) + R"(, "fields": {"_animator": {"ref": )" + id(1) + R"(}, "_stateFieldName": "Status"}},
              {"type": "OffersChest", "id": )" +
                      id(0) + R"(, "fields": {"_intAnimator": {"ref": )" + id(2) + R"(}, "_chestButton": {"ref": )" +
                      id(3) + R"(}, "_progress": {"ref": )" + id(5) + R"(}, "_skin": {"ref": )" + id(4) + R"(}}}],
             "children": [
              {"name": "Button", "components": [{"type": "Button", "id": )" +
                      id(6) + R"(},
                {"type": "OffersChestButton", "id": )" +
                      id(3) + R"(, "fields": {"_button": {"ref": )" + id(6) + R"(}}}]},
              {"name": "Icon", "components": [{"type": "Image", "id": )" +
                      id(7) + R"(},
                {"type": "OffersChestSkin", "id": )" +
                      id(4) + R"(, "fields": {"_images": [{"ref": )" + id(7) + R"(}]}}]},
              {"name": "Bar", "components": [{"type": "RectTransform", "id": )" +
                      id(8) + R"(, "fields": {"sizeDelta": [300, 20]}},
                {"type": "ChestsByAdsProgress", "id": )" +
                      id(5) + R"(, "fields": {"_prototype": {"ref": )" + id(9) + R"(}, "_rect": {"ref": )" + id(8) +
                      R"(}, "_padding": 20}}],
               "children": [{"name": "Cell", "active": false, "components": [
                 {"type": "RectTransform", "id": )" +
                      id(10) + R"(, "fields": {"sizeDelta": [10, 20]}},
                 {"type": "ChestsByAdsProgressCell", "id": )" +
                      id(9) + R"(, "fields": {"_rect": {"ref": )" + id(10) + R"(}, "_fill": {"ref": )" + id(11) +
                      R"(}}}],
                 "children": [{"name": "Fill", "components": [{"type": "Image", "id": )" +
                      id(11) + R"(}]}]}]}]})";
        }
        // The watch button, cool-down text and expiry timer sit beside the chests, under the names
        // that the constructor looks up.
        return R"({"objects": [{"name": "Page", "components": [{"type": "ChestsByAds", "id": 1}], "children": [)" +
               chests + R"(,
          {"name": "Watch", "components": [{"type": "Button", "id": 11},
            {"type": "ChestsByAdsWatch", "id": 12, "fields": {"_button": {"ref": 11}}}]},
          {"name": "Cooldown", "components": [{"type": "Text", "id": 21}, {"type": "LocalizedText", "id": 22},
            {"type": "AdsWatchTimerView", "id": 23, "fields": {"_timerText": {"ref": 21}, "_timerLocText": {"ref": 22},
             "_timeFormat": {"asset": "Offers/FormatTimeSpanConfig"}, "_locTextFolmat": "Offers/AdsCooldown",
             "_emptyLocText": "Offers/AdsReady"}}]},
          {"name": "Expiry", "components": [{"type": "TimerOfferView", "id": 31}]}]}]})";
    }
};

} // namespace Metagame::Offers::Testing
