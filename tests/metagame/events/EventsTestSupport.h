/*
 * Builds a small running game around GameEventsController, so that a test can set up the world,
 * make the controller and read what it did. The fixture's constructor prepares tables, player,
 * store and UI; Make then hands the controller pointers to those members and runs some frames.
 * What the controller sends out collects in pushed, by entity type, and in started, while saved
 * progress lives in model. Table, clock or progress changes that should influence which event
 * starts belong before Make.
 */
#pragma once

#include "metagame/events/BigRacingEventController.h"
#include "metagame/events/BigRacingEventInfo.h"
#include "metagame/events/BigRacingRewardsInfo.h"
#include "metagame/events/GameEventsController.h"
#include "metagame/events/PremiumAccessInfo.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/iap/IAPTestSupport.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "tests/ui/metagame/DialogTestSupport.h"

#include "data/global/MetagameTextSettingType.h"
#include "data/models/GameEventsModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/statistics/TournamentEventRewardPlaceInfo.h"
#include "data/statistics/TournamentStatistics.h"
#include "data/tables/GameEventsData.h"
#include "data/tables/MetagameData.h"
#include "data/views/SwitchRefreshInfo.h"
#include "platform/runtime/Json.h"
#include "platform/sdk/billing/BillingService.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Metagame::Events::Testing {

using MetagameTablesData::Events::GameEventType;

inline constexpr const char* PremiumID = "com.halvo.game.event_premium_bigracing";
inline constexpr const char* RequiredMission = "01_005_Mission";

inline Runtime::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return Runtime::DateTime(year, month, day, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

// A table row read from its stored form, as the importer fills it.
template <class Row> Row RowFrom(const std::string& json) {
    // A failed read throws at once, so a mistyped literal stops the test instead of leaving it
    // with a half-filled row.
    Row row;
    std::string error;
    if (!Runtime::ReadValue(Runtime::Json::parse(json), row, error))
        throw std::logic_error("RowFrom: " + error);
    return row;
}

// Dates are written day first, so 01.03.2024 to 10.03.2024 means 1 to 10 March. The type is a
// plain int so that a test can also write a kind the enum lacks, such as 7. Arguments are spliced
// into the JSON unescaped and must not contain quotes or backslashes.
inline MetagameTablesData::Events::GameEventsData EventRow(int type, const std::string& start, const std::string& end) {
    return RowFrom<MetagameTablesData::Events::GameEventsData>(
        R"({"_gameEventType":)" + std::to_string(type) + R"(,"_name":"event","_startDate":")" + start +
        R"(","_endDate":")" + end + R"(","_premiumAccessIAPProductID":")" + PremiumID + R"(","_eventsRequirements":")" +
        RequiredMission + R"(","_eventUrl":"https://event"})");
}

// A player over the sample tables (edited before they are linked) who has finished the mission the events ask
// for, the device clock at noon of 5 March 2024 in a zone of UTC, the map's UI controller with the shared dialog,
// the pop-up texts and recorders for the chest and storage pop-ups, every event record as a recorded refresher,
// the run's tournament statistics with its finish channel recorded, and the store stand-in listing the premium
// access behind a scripted connectivity check.
class EventsFixture : public ::testing::Test {
protected:
    using Type = UI::Metagame::MetagameTextSettingType;
    using Edit = std::function<void(MetagameTablesData::MetagameData&)>;

    // The edit runs after the default March row is in place, so it may replace that row or change
    // other tables; an empty edit keeps the default. It is used during construction, so it may
    // capture the caller's locals by reference.
    explicit EventsFixture(const Edit& edit = {}, Runtime::DateTime now = Utc(2024, 3, 5, 12))
        : scenario(Halvo::Testing::Scenario::Options{now, Runtime::TimeSpan::Zero()}) {
        // The billing service is one shared instance, so what an earlier test left there is
        // cleared before this catalogue goes in. Resetting afterwards would wipe the listing.
        Engine::Sdk::Billing::BillingService::Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        catalogue._products = {
            {PremiumID, Engine::Sdk::Billing::BillingProductType::NonConsumable, "229,00 ₽", "229.00"}};
        store().AddProducts(catalogue);
        sample.Start([&](MetagameTablesData::MetagameData& tables) {
            tables.GameEventsData = {EventRow(0, "01.03.2024", "10.03.2024")};
            if (edit)
                edit(tables);
        });
        sample.progress.StorylineFinishedMissions = {RequiredMission};
        // The zero entry puts the currency into the inventory from the start, so that Hold finds
        // something to add to.
        sample.inventory.AddItem("Currency_BigRacingWheels", 0,
                                 MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
        // Held in an optional because it needs the tables, which sample.Start sets up above.
        statistics.emplace(sample.inventory, *sample.tables);
        statistics->RegisterIncrementTournamentFinishCounter(
            Inventory::OperationType::Register, [this](const BaseCounterInfo& info) {
                // Counter records of another class fail the cast and are skipped, so places holds
                // just the reward places, in order of arrival.
                if (const auto* place = dynamic_cast<const TournamentEventRewardPlaceInfo*>(&info))
                    places.push_back(place->Place);
            });
        texts->SetTextSettings({{Type::UserCancelPurchase, "cancel_title", "cancel_text"},
                                {Type::ErrorPurchase, "error_title", "error_text"},
                                {Type::CheckInternetAccess, "check_title", "check_text"},
                                {Type::NotEnoughResources, "short_title", "short_text"},
                                {Type::StorageIsFull, "full_title", "full_text"}});
        ui->SetTextSettings(texts.get());
        ui->SetSimpleDialog(parts.dialog);
        ui->SetPopups(nullptr, storage, nullptr, nullptr);
        // Registered before a controller exists, so that its first pushes are caught too. The
        // lambda copies type because it outlives the loop variable.
        for (EntityType type : {EntityType::EnableEnents, EntityType::BigRacingWheelsEvent,
                                EntityType::BigRacingWheelsRewards, EntityType::PremiumAccessEvents})
            ui->RegisterEntityRefresher(
                UI::Metagame::OperationType::Register, type,
                [this, type](const std::shared_ptr<BaseRefreshInfo>& info) { pushed[type].push_back(info); });
        scenario.Tick();
    }
    // Dispose runs while the members the controller points to still exist. A test that disposed
    // the controller without resetting the pointer causes a second Dispose here, so Dispose has to
    // bear being called twice.
    ~EventsFixture() override {
        if (controller)
            controller->Dispose();
    }

    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }

    GameEventServices Services() {
        GameEventServices services;
        services.metagameData = sample.tables.get();
        services.inventory = &sample.inventory;
        services.gameProgress = &sample.progress;
        services.storeStatistics = &storeStatistics;
        services.tournamentStatistics = &*statistics;
        services.metagameUIController = ui;
        services.battleStart = [this](const std::shared_ptr<BattleMissionInfo>& info) { started.push_back(info); };
        services.iapHost = iap;
        return services;
    }
    // The events controller as the map root makes it, then frames until the store's answers are in.
    GameEventsController& Make() {
        // The right side is evaluated first, so a new controller is built while the previous one,
        // if there is one, still exists. A test that wants the old one gone beforehand disposes
        // and resets it itself. Progress carries over, because both work on the same model.
        controller = std::make_unique<GameEventsController>(Services(), model);
        Settle();
        return *controller;
    }
    BigRacingEventController& Event() {
        // A missing controller, no running event and an event of another class all give null here
        // and end in the throw.
        auto* event = controller ? dynamic_cast<BigRacingEventController*>(controller->GetCurrentGameEvent()) : nullptr;
        if (event == nullptr)
            throw std::logic_error("no event runs; Make the controller while an event row holds the clock");
        return *event;
    }
    void Settle() {
        // The frame count is fixed and no condition is checked, so an answer needing more than six
        // frames would still be outstanding when Make returns.
        for (int frame = 0; frame < 6; ++frame)
            scenario.Tick();
    }
    // Needs a model that holds event progress, since dereferencing an empty optional is undefined.
    // Tests make a running event or fill the optional first.
    BigRacingEventModel& progress() { return *model.BigRacingEventModel; }
    std::int32_t Held(CurrencyType currency) { return sample.inventory.GetCarrencyCount(currency, -1); }
    void Hold(CurrencyType currency, std::int32_t count) {
        auto* entry = sample.inventory.GetItemByCurrencyType(currency);
        ASSERT_NE(entry, nullptr);
        // Add takes a difference: with 40 held, asking for 15 adds -25. A failed assertion above
        // leaves Hold, not the calling test.
        entry->Add(count - entry->Count());
    }
    template <class Info> std::shared_ptr<Info> Last(EntityType type) {
        // Looks at the newest record and no further back. Null means that nothing was pushed for
        // the type, or that the newest record is of another class.
        const auto& records = pushed[type];
        return records.empty() ? nullptr : std::dynamic_pointer_cast<Info>(records.back());
    }
    std::shared_ptr<BigRacingRewardsInfo> Track() {
        return Last<BigRacingRewardsInfo>(EntityType::BigRacingWheelsRewards);
    }
    std::shared_ptr<BigRacingEventInfo> Missions() {
        return Last<BigRacingEventInfo>(EntityType::BigRacingWheelsEvent);
    }
    std::shared_ptr<PremiumAccessInfo> Premium() { return Last<PremiumAccessInfo>(EntityType::PremiumAccessEvents); }
    // The shared dialog's text, or empty while it is closed.
    std::string Popup() const { return parts.dialog->IsOpenedSelf() ? parts.text->term() : std::string(); }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> reported = Halvo::Testing::RecordingBackEnd::Install();
    TablesTest::SampleInventory sample;
    std::optional<GameTournament::TournamentStatistics> statistics;
    std::vector<std::int32_t> places;
    StoreStatisticsModel storeStatistics;
    GameEventsModel model;
    // The initialisers of ui, storage and parts use root, so it has to be declared ahead of them.
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    UI::Metagame::MetaGameUIController* ui = root->AddComponent<UI::Metagame::MetaGameUIController>();
    DialogTest::StoragePopupRecorder* storage = root->AddComponent<DialogTest::StoragePopupRecorder>();
    DialogTest::DialogParts parts{root};
    std::shared_ptr<UI::Metagame::GameTextSettings> texts = std::make_shared<UI::Metagame::GameTextSettings>();
    std::shared_ptr<IAP::Testing::TestHost> iap = std::make_shared<IAP::Testing::TestHost>();
    // The records stay alive here, so a test can invoke their callbacks later, even after the
    // controller is disposed.
    std::map<EntityType, std::vector<std::shared_ptr<BaseRefreshInfo>>> pushed;
    std::vector<std::shared_ptr<BattleMissionInfo>> started;
    // Declared last and therefore destroyed first, ahead of the objects its services point to.
    std::unique_ptr<GameEventsController> controller;
};

} // namespace Metagame::Events::Testing
