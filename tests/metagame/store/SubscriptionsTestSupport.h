/*
 * Gives subscription tests a complete environment: store, saved data, UI and start steps are ready
 * before the controller exists. A test can first adjust the save or the store, then call Make,
 * which builds the controller and runs frames for the asynchronous answers. What the controller
 * sends to the two store slots is collected per slot and read back through Last. Member order
 * matters, because later members are built from earlier ones and are destroyed before them.
 */
#pragma once

#include "metagame/store/SubscribeInfo.h"
#include "metagame/store/SubscriptionController.h"
#include "tests/data/root/GlobalDataTestSupport.h"
#include "tests/metagame/core/FakeStartStepsHost.h"
#include "tests/metagame/iap/IAPTestSupport.h"
#include "tests/ui/metagame/DialogTestSupport.h"

#include "data/models/SubscriptionsModel.h"
#include "data/tables/MetagameData.h"
#include "metagame/core/StartStepsController.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/MetaGameUIController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Store::Testing {

inline constexpr const char* BogatyrProduct = "com.halvo.game.subscription_bogatyr";
inline constexpr const char* PrinceProduct = "com.halvo.game.subscription_prince";

// The global data root over the sample tables (two subscriptions, five perk rows), the map's UI controller with
// the shared dialog and the popup texts, the two store slots as recorded refreshers, the start steps over a
// recording host, and the store stand-in listing both subscriptions.
class SubscriptionsFixture : public Data::Testing::GlobalDataFixture {
protected:
    using Type = UI::Metagame::MetagameTextSettingType;

    SubscriptionsFixture() {
        // The billing service is reached through a shared instance, so it is reset before this
        // test's products are added.
        Engine::Sdk::Billing::BillingService::Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        // Each price appears twice, as display text with a comma and currency sign and as a plain
        // number with a dot.
        catalogue._products = {
            {BogatyrProduct, Engine::Sdk::Billing::BillingProductType::Subscription, "299,00 ₽", "299.00"},
            {PrinceProduct, Engine::Sdk::Billing::BillingProductType::Subscription, "499,00 ₽", "499.00"}};
        store().AddProducts(catalogue);
        data = &Create();
        // EXPECT is used because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_EQ(Data::GlobalData::instance(), data); // loads the fresh save
        texts->SetTextSettings({{Type::CheckInternetAccess, "check_title", "check_text"},
                                {Type::SubscriptionCongratulation, "congrats_title", "congrats_text"},
                                {Type::UserCancelPurchase, "cancel_title", "cancel_text"},
                                {Type::NotIntertetAccess, "offline_title", "offline_text"},
                                {Type::ErrorPurchase, "error_title", "error_text"}});
        // The UI gets a plain pointer here, while the texts member keeps the object alive.
        ui->SetTextSettings(texts.get());
        ui->SetSimpleDialog(parts.dialog);
        // Registered before any controller is made, so the pushes made during its construction are
        // recorded too.
        for (EntityType slot : {EntityType::StoreSubscriptionSlot_1, EntityType::StoreSubscriptionSlot_2})
            ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, slot,
                                        [this, slot](const std::shared_ptr<BaseRefreshInfo>& info) {
                                            // A record of another type is stored as null, so it
                                            // still counts as a push.
                                            pushed[slot].push_back(std::dynamic_pointer_cast<SubscribeInfo>(info));
                                        });
        scenario.Tick();
    }
    // Runs before the members are destroyed, so Dispose still finds the UI, steps and data in
    // place. The pointer is null when a test never called Make.
    ~SubscriptionsFixture() override {
        if (controller)
            controller->Dispose();
    }

    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }
    const MetagameTablesData::MetagameData& tables() { return *data->GetMetagameData(); }
    SubscriptionsModel& saved() { return *data->GetSubscriptionsModel(); }
    static std::int64_t Today() { return Runtime::DateTime::Today().Ticks(); }
    // Returns a reference into the tables, to the first row with this type. Throwing on a missing
    // row ends the test at once, as there is no row to refer to.
    const MetagameTablesData::GameBuffData& Buff(MetagameTablesData::GameBuffType type) {
        for (const auto& row : tables().GameBuffsData)
            if (row.GetGameBuffType() == type)
                return row;
        throw std::logic_error("no perk row of that type in the sample tables");
    }

    // Call it after preparing the save and the store. The iap host is shared with the fixture, so
    // a test can still inspect or change it afterwards.
    SubscriptionController& Make() {
        controller = std::make_unique<SubscriptionController>(SubscriptionController::Services{
            data->GetMetagameData(), &steps, ui, data->GetSubscriptionsModel(), data->GetGameProgress(), iap});
        Settle();
        return *controller;
    }
    // Frames until the store's and the connectivity check's answers are in.
    void Settle() {
        // A fixed number of frames, not a wait on a condition: an answer that needs a sixth frame
        // is not in yet when this returns.
        for (int frame = 0; frame < 5; ++frame)
            scenario.Tick();
    }
    // Null means either that nothing was pushed to the slot or that the last push was not a
    // SubscribeInfo. The returned pointer keeps its record alive when newer ones arrive.
    std::shared_ptr<SubscribeInfo> Last(EntityType slot) {
        const auto& records = pushed[slot];
        return records.empty() ? nullptr : records.back();
    }

    Data::GlobalData* data = nullptr;
    // Declared before ui and parts, whose initialisers use it.
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    UI::Metagame::MetaGameUIController* ui = root->AddComponent<UI::Metagame::MetaGameUIController>();
    DialogTest::DialogParts parts{root};
    std::shared_ptr<UI::Metagame::GameTextSettings> texts = std::make_shared<UI::Metagame::GameTextSettings>();
    // Declared before steps, which takes its address, and so destroyed after it.
    Halvo::Testing::FakeStartStepsHost stepsHost;
    StartStepsController steps{&stepsHost};
    std::shared_ptr<IAP::Testing::TestHost> iap = std::make_shared<IAP::Testing::TestHost>();
    std::map<EntityType, std::vector<std::shared_ptr<SubscribeInfo>>> pushed;
    // Last member, so it is destroyed first, while everything passed to it still exists.
    std::unique_ptr<SubscriptionController> controller;
};

} // namespace Metagame::Store::Testing
