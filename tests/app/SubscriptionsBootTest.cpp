/*
 * Buys a subscription through the map's own buttons and follows its perks and daily gift through a
 * restart on the same day and a run on the next. OpenMap prepares a save in a first run and hands
 * over to Restart, which boots again and looks up the fixture's pointers. Those pointers belong to
 * one run and have to be fetched again after each NewRun. Emeralds carry over in the save, so all
 * gifts are counted from one starting balance.
 */
#include "tests/app/OnlineGameBoot.h"

#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/SubscriptionsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/GameBuffType.h"
#include "game/tutorial/StartStepState.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/root/MetagameController.h"
#include "metagame/store/SubscriptionSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "ui/metagame/DailyGiftPopup.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Metagame::MetagameTablesData::GameBuffType;

// The packed game on the map, online, for a player whose story has unlocked the subscriptions, the store stand-in
// selling the sample subscriptions.
class SubscriptionsBootTest : public AppTesting::OnlineGameBoot {
protected:
    // The billing service is shared by the whole process, so a purchase from an earlier test is
    // cleared here. Restart doesn't reset it, which lets the purchase last across the runs of one
    // test.
    SubscriptionsBootTest() { Engine::Sdk::Billing::BillingService::Reset(); }

    void OpenMap() {
        Engine::Preferences::SetInt("IntroShowed", 1);
        ASSERT_EQ(BootOnline(), "Scenes/Levels/Level_01_001") << Errors();
        Data::GlobalData* first = Data::GlobalData::instance();
        // Gives 01_001_Mission to 01_008_Mission; the fixed "01_00" prefix suits single digits
        // only.
        for (int mission = 1; mission <= 8; ++mission)
            first->GetGameProgress()->AddFinishedMission("01_00" + std::to_string(mission) + "_Mission");
        first->SaveGame();
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    // A new run of the game, back on the map once its start steps have passed.
    void Restart() {
        NewRun();
        ASSERT_EQ(BootOnline(), "Scenes/Map") << Errors();
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        // Waiting for the last start step matters to the same-day check: a gift given by those
        // steps would have come by then. The offers window is closed on every poll, whenever it
        // turns up.
        ASSERT_TRUE(PlayUntil([this] {
            AppTesting::CloseOffersWindow();
            root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
            return root && root->subscriptionsControllerUnlocked() && root->GetStartStepsController() &&
                   root->GetStartStepsController()->currentState() == Metagame::StartStepState::AllStateCompleted;
        })) << Errors();
        ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
        ASSERT_NE(ui, nullptr);
    }
    // The path starts at the metagame root, so Restart must have set `root` first.
    Engine::UI::Button* Button(const std::string& path) const {
        Engine::Transform* found = root->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetComponent<Engine::UI::Button>() : nullptr;
    }
    std::int32_t Emeralds() const { return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Emerald, 0); }
    void CloseDailyGift() {
        if (auto* popup = Engine::Object::FindObjectOfType<UI::Metagame::Windows::DailyGiftPopup>())
            popup->Close();
    }

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
};

TEST_F(SubscriptionsBootTest, ABoughtSubscriptionGivesItsPerksAndOneGiftADay) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const std::string slot = "MapCanvas/SubscriptionWindow/Slot1";
    auto* slotView = root->transform().Find(slot)->GetComponent<Metagame::Store::SubscriptionSlot>();
    ASSERT_NE(slotView, nullptr);
    // The products can arrive some frames after the map, so the purchase waits for them.
    ASSERT_TRUE(PlayUntil([] { return !Engine::Sdk::Billing::BillingService::Instance().Products().empty(); }));

    const std::int32_t before = Emeralds();
    Button(slot + "/Action")->onClick().Invoke();
    ASSERT_TRUE(PlayUntil([this] { return ui->IsOpenedPopup(); })) << Errors();
    Button("MapCanvas/SimpleDialog/Buttons/Ok")->onClick().Invoke();
    ASSERT_TRUE(PlayUntil([this] { return ui->IsOpenedDailyGiftPopup(); })) << Errors();
    // The gift is already credited when its popup shows, before it is closed.
    EXPECT_EQ(Emeralds(), before + 30);
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::FastChests));
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::BigBag));
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::DailyGift));
    // A perk this subscription doesn't include, which shows that buying it doesn't switch on every
    // buff.
    EXPECT_FALSE(data->HasGameBuff(GameBuffType::FastRaids));
    CloseDailyGift();
    // Saves the emeralds and the gift already taken, which the next run starts from.
    data->SaveGame();

    // The same day: the store still reports it held, and no second gift comes.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // A gift that must not come can't be waited for, so one second of play (20 * 0.05) gives it
    // the chance to appear.
    for (int frame = 0; frame < 20; ++frame)
        scenario.Tick(0.05);
    EXPECT_EQ(Emeralds(), before + 30);
    EXPECT_FALSE(ui->IsOpenedDailyGiftPopup());
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::BigBag));
    data->SaveGame();

    // The next day the start steps give it.
    scenario.gameClock().Advance(Runtime::TimeSpan::FromHours(24));
    // Only the clock has moved and no frame has been played, so the perks have lapsed before
    // anything could renew them.
    EXPECT_FALSE(data->HasGameBuff(GameBuffType::BigBag)) << "yesterday's perks";
    // Restart isn't used here, since it waits for all start steps to complete, while this part
    // looks for the popup that one of them opens.
    NewRun();
    ASSERT_EQ(BootOnline(), "Scenes/Map") << Errors();
    data = Data::GlobalData::instance();
    ASSERT_TRUE(PlayUntil([this] {
        ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
        return ui && ui->IsOpenedDailyGiftPopup();
    })) << Errors();
    // Two gifts of 30 over three runs: one at the purchase, none on the same day's restart, one
    // today.
    EXPECT_EQ(Emeralds(), before + 60);
    root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
    const auto& steps = root->GetStartStepsController()->processSteps();
    // Shows that the second gift came through the start steps and not through another purchase.
    EXPECT_NE(std::find(steps.begin(), steps.end(), Metagame::StartStepState::TakeBuffDailyGift), steps.end());
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::BigBag));
}

} // namespace
