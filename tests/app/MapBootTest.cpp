/*
 * Runs the real map scene for a returning player and checks its mission points, popups, store,
 * chests, camera and start steps. OpenMap boots to the map and calls FindMap, which waits for the
 * storyline and then collects the root, UI controller and storyline that the tests share. Those
 * pointers belong to one visit to the map, so a test that restarts or switches scenes calls
 * FindMap again. Tests act through the buttons and records the game offers and let frames run
 * until the result shows. Most end by checking that the log holds no errors.
 */
#include "tests/app/GameBoot.h"

#include "core/scenes/SceneManagerProxy.h"
#include "data/global/MapScreenState.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/ChestsModel.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/Price.h"
#include "data/models/StoreModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/StorylineMissionState.h"
#include "data/views/ChestSlotInfo.h"
#include "data/views/StoreProductViewInfo.h"
#include "data/views/TimeGetInfo.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/StartStepState.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialStep.h"
#include "metagame/root/MetagameController.h"
#include "metagame/store/StoreWindowStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Camera.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/common/ScenesRecorder.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/map/CameraScroller.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using AppTesting::ActiveScene;
using Metagame::StorylineMissionState;
using UI::Metagame::MetaGameUIController;

constexpr const char* FirstMission = "01_001_Mission";

// The packed game on the map for a returning player who has finished the first story mission, the storyline
// refreshed.
class MapBootTest : public AppTesting::GameBoot {
protected:
    // The device language is shared by the process, so a test that changes it must not pass it on
    // to the next one. It is restored before the base fixture takes the game down.
    ~MapBootTest() override { Engine::Localization::LocalizationManager::SetDeviceLanguage(_deviceLanguage); }

    void OpenMap() {
        // The map's own run from here: the second start-up's package loading is the boot suite's concern.
        ASSERT_NO_FATAL_FAILURE(BootToMapAfter({FirstMission}));
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        ASSERT_NO_FATAL_FAILURE(FindMap());
    }

    // The map's root, UI controller and storyline once the storyline shows its current mission.
    void FindMap() {
        // The scene is active before the storyline has chosen its mission. Waiting for
        // currentMission means that the points already have their states when the other objects
        // are looked up.
        ASSERT_TRUE(PlayUntil([this] {
            storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
            return storyline && storyline->currentMission();
        })) << Errors();
        // All roots are collected because a single lookup would hide a second one, such as a root
        // left over from an earlier visit.
        const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
        ASSERT_EQ(roots.size(), 1u);
        root = roots[0];
        ui = Engine::Object::FindObjectOfType<MetaGameUIController>();
        ASSERT_NE(ui, nullptr);
    }

    // A button can carry several position IDs, so it is asked for a match instead of being
    // compared by its first one. A miss is recorded as a failure and gives null, since ASSERT
    // cannot be used in a function that returns a value.
    UI::Map::MissionButton* Point(const std::string& positionID) const {
        for (auto* button : storyline->missions())
            if (button->HasMissionPositionID(positionID))
                return button;
        ADD_FAILURE() << "no mission button shows " << positionID;
        return nullptr;
    }

    // Paths start at the map root, such as "MapCanvas/WarningPopup". A wrong path records a
    // failure and gives null, which the callers check before they go on.
    Engine::SceneObject* MapObject(const std::string& path) const {
        Engine::Transform* found = root->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? &found->sceneObject() : nullptr;
    }

    // None of these pointers own their objects. FindMap renews the other three, but `data` has to
    // be fetched again by the test itself after a NewRun.
    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    MetaGameUIController* ui = nullptr;
    UI::Map::StorylineUIController* storyline = nullptr;
    Halvo::Testing::WindowDriver windows{scenario};

private:
    // Read when the fixture is built, before a test body can change the language.
    const std::string _deviceLanguage = Engine::Localization::LocalizationManager::DeviceLanguage();
};

TEST_F(MapBootTest, TheMapSceneCreatesItsRootAndStorylineAndThePointsShowTheirStates) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_TRUE(root->dataInited());
    EXPECT_EQ(root->GetGlobalData(), data);
    EXPECT_NE(root->storylineController(), nullptr);
    // Nothing in the first mission's row unlocks the later activities.
    EXPECT_FALSE(root->raidControllerUnlocked());
    EXPECT_FALSE(root->gameTournamentControllerUnlocked());

    // Every point of the strip: the first won, the second open with its mission record, the rest waiting for the
    // story.
    ASSERT_GT(storyline->missions().size(), 3u);
    for (const UI::Map::MissionButton* button : storyline->missions()) {
        // The first ID is read next, and front() on an empty list is undefined.
        ASSERT_FALSE(button->missionPositionIDs().empty());
        const std::string& point = button->missionPositionIDs().front();
        SCOPED_TRACE(point);
        // The first point is completed, the second is open and all later ones wait.
        // MapPoint_01_003, for example, is DisableByStory and so must have no mission record, as
        // the check below ties the record to the open state alone.
        const StorylineMissionState expected = point == "MapPoint_01_001"   ? StorylineMissionState::Completed
                                               : point == "MapPoint_01_002" ? StorylineMissionState::Enable
                                                                            : StorylineMissionState::DisableByStory;
        EXPECT_EQ(button->GetState(), expected);
        EXPECT_EQ(button->battleMissionInfo() != nullptr, expected == StorylineMissionState::Enable);
    }
    ASSERT_NE(Point("MapPoint_01_002")->battleMissionInfo(), nullptr);
    EXPECT_EQ(Point("MapPoint_01_002")->battleMissionInfo()->ID, "01_002_Mission");
    EXPECT_EQ(storyline->currentMission(), Point("MapPoint_01_002"));
    // Errors and exceptions are counted by level because Errors() lists warnings as well, and
    // other warnings are allowed here. The next check refuses just those about localization.
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
    EXPECT_FALSE(quiet.Contains(Runtime::LogLevel::Warning, "Localization:")) << Errors();
}

// The UI controller's popups open with the shipped texts in the current language and their own buttons close them.
TEST_F(MapBootTest, TheMapsPopupsShowTheirTextsAndTheirButtonsCloseThem) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    using Engine::Localization::LocalizationManager;
    using UI::Metagame::Windows::MainWindow::GameWarningType;
    // Builds the text a popup should show. The first "{0}" is replaced by the argument, and 3 is
    // the length of that mark: a text such as "Get {0}" with "5" gives "Get 5". A term without the
    // mark comes back as it is.
    const auto translated = [](const char* term, const std::string& argument = {}) {
        std::string text = LocalizationManager::GetTranslation(term);
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, argument);
        return text;
    };
    // A case names the popup, how the game opens it, which of its texts to read and which of its
    // buttons closes it. Text and button paths start at the popup and not at the map root.
    struct Case {
        const char* window;
        std::function<void()> open;
        const char* text;
        std::string expected;
        const char* closeButton;
    };
    // The expected texts are looked up while this list is built. That happens after the map has
    // opened, so they are in the language the map runs in.
    const std::vector<Case> cases = {
        {"MapCanvas/DailyGiftPopup",
         [this] {
             ui->ShowDailyGiftPopup(UI::Metagame::Windows::DailyGiftType::Price,
                                    Metagame::Price(Metagame::PriceCurrency(Metagame::CurrencyType::Emerald, 15)));
         },
         "Panel/Count", "15", "Panel/Take"},
        {"MapCanvas/WarningPopup", [this] { ui->OpenWarningPopup(GameWarningType::NotEnoughtPower, {}, {}, {}); },
         "Panel/Text", translated("Warning/NotEnoughtPower"), "Panel/Cancel"},
        {"MapCanvas/NoSpaceInStoragePopup", [this] { ui->OpenNoSpaceInStoragePopup(Metagame::EntityType::Mine, {}); },
         "Panel/Metal/Text", translated("Popups/StorageFullMetal"), "Panel/CancelGroup/Cancel"},
        {"MapCanvas/PlayerLevelRewardWindow",
         [this] {
             UI::Metagame::Windows::MainWindow::PlayerLevelRewardInfo info;
             info.PrevLevel = 1;
             info.Level = 2;
             info.EmeraldsReward = 5;
             ui->OpenPlayerLevelUpWindow(info);
         },
         "Panel/EmeraldsReward", translated("LevelUp/EmeraldsReward", "5"), "Panel/Close"},
        {"MapCanvas/ShortMoneyPopup",
         [this] {
             ui->OpenShortMoneyDialog(
                 ui->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::ShortMonyText));
         },
         "Panel/Text", translated("Popups/ShortMoney"), "Panel/Close"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.window);
        Engine::SceneObject* object = MapObject(test.window);
        ASSERT_NE(object, nullptr);
        auto* window = object->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
        ASSERT_NE(window, nullptr);
        // All cases share one map. This also shows that a popup opened by an earlier case has not
        // brought up this one.
        EXPECT_FALSE(window->IsOpened()) << "closed until asked";
        test.open();
        // One frame lets the window finish opening before its state and text are read.
        scenario.Tick();
        EXPECT_TRUE(window->IsOpened());
        Engine::SceneObject* shown = windows.Find(*object, test.text);
        ASSERT_NE(shown, nullptr);
        auto* text = shown->GetComponent<Engine::UI::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), test.expected);
        // The click goes to the popup's own button, so the button's wiring in the scene is tested
        // along with the window's close method.
        ASSERT_TRUE(windows.Click(*windows.Find(*object, test.closeButton)));
        scenario.Tick();
        EXPECT_FALSE(window->IsOpened());
    }
    // After all the popups have opened and closed, the plain map screen has to be the one in front
    // again.
    EXPECT_TRUE(ui->IsMapScreenOpened());
    EXPECT_FALSE(ui->IsOpenedDailyGiftPopup());
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// The map's purchase-error pop-up shows the offers' purchase messages.
TEST_F(MapBootTest, ThePurchaseErrorPopupShowsTheOffersMessage) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Engine::SceneObject* dialog = MapObject("MapCanvas/SimpleDialog");
    ASSERT_NE(dialog, nullptr);
    ui->OpenPurchaseErrorPopup();
    scenario.Tick();
    EXPECT_TRUE(dialog->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>()->IsOpened());
    // Title and body come from different terms, so both are compared, each with its translation in
    // the current language.
    for (const auto& [path, term] :
         {std::pair{"Body/Text", "Offers/PurchaseError"}, std::pair{"Top/Title", "Popups/ErrorPurchaseTitle"}}) {
        Engine::SceneObject* shown = windows.Find(*dialog, path);
        ASSERT_NE(shown, nullptr) << path;
        EXPECT_EQ(shown->GetComponent<Engine::UI::Text>()->text(),
                  Engine::Localization::LocalizationManager::GetTranslation(term));
    }
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// The offers' product table reaches the store service with the map, priced by the store's own catalogue.
TEST_F(MapBootTest, TheMapRegistersTheOffersProductsWithTheStore) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // No further frames are run, so the products have to be registered by the time the storyline
    // shows its mission.
    const std::vector<std::string> registered = Engine::Sdk::Billing::BillingService::Instance().registeredIds();
    for (const char* product : {"com.halvo.game.gems_medium_first", "com.halvo.game.quarry_level_2"})
        EXPECT_NE(std::find(registered.begin(), registered.end(), product), registered.end()) << product;
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// A tap on the next mission's point fills the hand-over record and asks the loading window for its level; the
// sample content has no scene for it, so the switch is recorded where it would load.
TEST_F(MapBootTest, ATapOnTheNextMissionFillsTheHandOverRecordAndSwitchesToItsLevel) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    UI::Map::MissionButton* next = Point("MapPoint_01_002");
    ASSERT_NE(next, nullptr);
    // The button may sit on a child of the mission point, so the children are searched too.
    auto* tap = next->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(tap, nullptr);
    auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>(true);
    // The list is taken before the recorder is handed over. It is the test's only way to read the
    // requests once the proxy owns the recorder.
    const auto requests = scenes->requests;
    // From here on scene requests are recorded instead of loaded. GameBoot's destructor puts the
    // default manager back.
    Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));

    ASSERT_TRUE(windows.Click(tap->sceneObject()));
    // The switch takes several frames and asks for the unload first. Waiting for an additive
    // request as the newest entry means that both have been made.
    ASSERT_TRUE(PlayUntil([&] { return !requests->empty() && requests->back().starts_with("additive "); })) << Errors();
    const Game::MissionProgressModel* record = data->GetGameSettings();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MissionID, "01_002_Mission");
    EXPECT_EQ(record->LevelID, "Level_01_002");
    EXPECT_EQ(record->MissionType, Metagame::MissionType::Story);
    // The record has to carry the reward of the very mission that the tapped point offers.
    EXPECT_EQ(record->MissionRewardModel.RewardInfo, next->battleMissionInfo()->RewardInfo);
    EXPECT_EQ(record->MissionRewardModel.GoldBag, 0);
    // The exact list also fixes the order: the map is unloaded before the level is added, and
    // nothing else is requested.
    EXPECT_EQ(*requests, (std::vector<std::string>{"unload Scenes/Map", "additive Scenes/Levels/Level_01_002"}));
}

// Back on the map, the screen state that the last mission chose decides where the map opens: the raid positions
// (the strip's first point) for raids, the current story mission otherwise. The player has gone on to the eighth
// mission, a screen and more to the right.
TEST_F(MapBootTest, BackOnTheMapTheSavedScreenStatePlacesTheCamera) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // With the first mission from OpenMap this makes seven finished missions, which leaves the
    // eighth as the current one. No save is needed because the run goes on and only the scene is
    // loaded again.
    for (const char* mission :
         {"01_002_Mission", "01_003_Mission", "01_004_Mission", "01_005_Mission", "01_006_Mission", "01_007_Mission"})
        data->GetGameProgress()->AddFinishedMission(mission);
    struct Case {
        Data::MapScreenState state;
        const char* point;
        bool atLeftEnd;
    };
    // Raids comes twice so that its position is also reached right after a visit that opened
    // further to the right.
    const std::vector<Case> cases = {
        {Data::MapScreenState::Raids, "MapPoint_01_001", true},
        {Data::MapScreenState::Unknown, "MapPoint_01_008", false},
        {Data::MapScreenState::Raids, "MapPoint_01_001", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.state));
        // The state is set before the map is asked for, because the new map reads it when it
        // places the camera.
        data->MapScreenState = test.state;
        Data::LoadingWindow::instance()->CheckAssetBandlesAndLoadMap();
        // The old map is still the active scene when the load is requested, so a wait for
        // "Scenes/Map" alone would end at once. Waiting for the switch to begin makes the next
        // wait mean the new map.
        ASSERT_TRUE(PlayUntil([] { return Data::LoadingWindow::instance()->isSwitching(); }));
        ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();
        // The storyline, root and UI controller of the last visit went with its scene.
        ASSERT_NO_FATAL_FAILURE(FindMap());
        // The story goes on at the eighth mission in every case. The saved state changes only
        // where the camera looks.
        EXPECT_EQ(storyline->currentMission(), Point("MapPoint_01_008"));
        auto* scroller = Engine::Object::FindObjectOfType<UI::Map::CameraScroller>();
        ASSERT_NE(scroller, nullptr);
        const UI::Map::MissionButton* point = Point(test.point);
        ASSERT_NE(point, nullptr);
        const Engine::Vector3 at = point->transform().position();
        // The point has to count as near with the second argument either way.
        EXPECT_FALSE(scroller->IsFarFromPosition(at, true, true) || scroller->IsFarFromPosition(at, false, true));
        const float cameraX = scroller->sceneObject().transform().position().x;
        // The raids case has to stand exactly at the scroller's left limit. The eighth mission
        // lies further right, so there the camera must have moved away from that limit.
        if (test.atLeftEnd)
            EXPECT_FLOAT_EQ(cameraX, scroller->minX());
        else
            EXPECT_GT(cameraX, scroller->minX());
    }
}

// The first mission's after-dialog plays when the map opens after it, and the start steps wait for it; in a
// language the story-dialog gate refuses, the steps go on without it. The map's first tutorial step is no start
// step: it starts only once the whole chain has passed.
using DialogTest::ChestOpeningRecorder;

// Follows one chest from the inventory into a slot, through its unlock timer and a restart, to its
// opening with a full storage. The slot is used only through the record pushed for it, as its view
// would do, while the saved chest list shows what the game has stored.
TEST_F(MapBootTest, AWonChestTakesTheFirstSlotUnlocksOpensAndItsTimerSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The recorder takes the place of the chest opening window and keeps a list of what it was
    // asked to show.
    auto* recorder = Engine::SceneObject::Create("opening")->AddComponent<ChestOpeningRecorder>();
    ui->SetDialogs(recorder, nullptr, nullptr);
    std::shared_ptr<Metagame::Chests::ChestSlotInfo> slot;
    // The callback keeps only the newest record, and `state` below reads that same variable, so it
    // follows the slot without asking for it.
    ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, Metagame::EntityType::ChestSlot_1,
                                [&slot](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                    slot = std::dynamic_pointer_cast<Metagame::Chests::ChestSlotInfo>(info);
                                });
    // Until the first record arrives the slot counts as Empty, so the waits can call this at any
    // time. It reads `slot` at each call and goes on working after the variable is cleared for the
    // second run.
    const auto state = [&slot] { return slot ? slot->State : Metagame::MetagameTablesData::Chests::StateChest::Empty; };
    using Metagame::MetagameTablesData::Chests::StateChest;
    Metagame::Inventory::Inventory* inventory = data->GetInventory();
    // Empty slots and no chests held, whatever the sample player starts with.
    for (auto& held : *data->GetChests()->Chests)
        held = {held.Position, "", 0};
    for (const char* id : {"Chest_Common", "Chest_Uncommon", "Chest_Rare", "Chest_Epic", "Chest_Legendary"})
        if (auto* held = inventory->GetItem(id))
            held->Add(-held->Count());

    // As the mission end adds a won chest.
    inventory->AddItem("Chest_Uncommon", 1,
                       Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::EarnInMission);
    inventory->SetModified("Chest_Uncommon", false);
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::ReadyUnlock; })) << Errors();
    EXPECT_EQ(data->GetChests()->Chests->at(0).ItemID, "Chest_Uncommon");
    // The action depends on the slot's state. Here it starts the unlock of a waiting chest, and
    // further down the same action opens the chest.
    slot->UseSlotAction();
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::Unlocking; })) << Errors();
    // This is the moment at which the chest will be ready, not the time left. That is why a
    // speed-up makes the value smaller.
    const std::int64_t unlocked = data->GetChests()->Chests->at(0).UnlockedTicks;

    // A watched advert takes half an hour off.
    slot->GetSpeedUpInfo().SpeedUpSuccessAction();
    EXPECT_EQ(data->GetChests()->Chests->at(0).UnlockedTicks, unlocked - Runtime::TimeSpan::FromHours(0.5).Ticks());
    EXPECT_EQ(data->GetChests()->CurrentSpeedUpCount, 1);

    // A restart mid-unlock keeps the timer and the count.
    data->SaveGame();
    // Read after the advert, so the comparison after the restart covers the shortened time. An
    // absolute moment does not move while the second start-up advances the clock.
    const std::int64_t saved = data->GetChests()->Chests->at(0).UnlockedTicks;
    // The UI controller, the recorder, the inventory and the slot's record all belong to the run
    // that ends here. Each of them is set up again below.
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    data = Data::GlobalData::instance();
    ASSERT_NO_FATAL_FAILURE(FindMap());
    EXPECT_EQ(data->GetChests()->Chests->at(0).UnlockedTicks, saved);
    EXPECT_EQ(data->GetChests()->CurrentSpeedUpCount, 1);

    // The new map has a new UI controller, which knows neither the recorder nor the listener of
    // the first run.
    recorder = Engine::SceneObject::Create("opening")->AddComponent<ChestOpeningRecorder>();
    ui->SetDialogs(recorder, nullptr, nullptr);
    // Without this, `state` would go on reporting the last record of the old run until a new one
    // arrived.
    slot.reset();
    ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, Metagame::EntityType::ChestSlot_1,
                                [&slot](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                    slot = std::dynamic_pointer_cast<Metagame::Chests::ChestSlotInfo>(info);
                                });
    inventory = data->GetInventory();
    // The advert has already taken half an hour off the timer, so another thirty minutes are
    // enough to make the chest ready.
    scenario.Advance(Runtime::TimeSpan::FromMinutes(30));
    inventory->SetModified("Chest_Uncommon", false);
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::ReadyOpen; })) << Errors();
    // Taken before both attempts to open the chest, so the final check shows that the refused
    // attempt gave no gold.
    const std::int32_t gold = inventory->GetCarrencyCount(Metagame::CurrencyType::Gold, 0);
    // A full metal storage (the storage building's first level holds 800): the warning comes first.
    auto* metal = inventory->GetItemByCurrencyType(Metagame::CurrencyType::Metal);
    ASSERT_NE(metal, nullptr);
    // With a limit of zero there would be no storage to fill, and the warning below would prove
    // little.
    ASSERT_GT(inventory->MetalStorageLimit(), 0);
    // Only the missing amount is added: with a limit of 800 and 120 held, that is 680. The storage
    // is then exactly full.
    metal->Add(inventory->MetalStorageLimit() - metal->Count());
    slot->UseSlotAction();
    // The first attempt must stop at the warning. The chest stays in its slot, so the same action
    // can be used again once there is room.
    EXPECT_TRUE(recorder->opened.empty());
    auto* storage = Engine::Object::FindObjectOfType<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup>();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->IsOpenedSelf());
    storage->Close();
    // Raising the limit to 1000 leaves 200 free above the 800 held, so the second attempt meets no
    // warning.
    inventory->SetStorageLimits(1000, 1000);
    slot->UseSlotAction();
    ASSERT_EQ(recorder->opened.size(), 1u);
    EXPECT_EQ(recorder->opened[0]->chestIcon, "icon_chest_uncommon");
    EXPECT_EQ(inventory->GetCarrencyCount(Metagame::CurrencyType::Gold, 0), gold + 150) << "the set was added";
    EXPECT_EQ(inventory->GetItem("Chest_Uncommon")->Count(), 0);
    // Opening the chest also frees the slot, which shows in the saved list as an empty item ID.
    EXPECT_EQ(data->GetChests()->Chests->at(0).ItemID, "");
}

// Pairs a device language with whether the dialog is expected to play in it.
struct AfterDialogCase {
    const char* deviceLanguage;
    bool plays;
};

// WithParamInterface adds the parameter to the existing fixture, so these cases use the same map
// helpers as the other tests.
class MapAfterDialogTest : public MapBootTest, public testing::WithParamInterface<AfterDialogCase> {
protected:
    // A running step has its finish checker on.
    static bool MapTutorialStarted() {
        // Steps of other types are passed over, and the first Step_map_1 decides the answer. Only
        // when there is no such step does the loop run to its end, where each call records a
        // failure.
        for (auto* step : Engine::Object::FindObjectsOfType<Game::Tutorial::TutorialStep>(true)) {
            if (step->GetStepType() != Metagame::TutorialStepType::Step_map_1)
                continue;
            Engine::Transform* finish = step->transform().Find("Finish");
            // A step without a "Finish" child or without a checker on it counts as not started.
            auto* checker = finish ? finish->sceneObject().GetComponent<Game::Tutorial::TutorialChecker>() : nullptr;
            return checker && checker->enabled();
        }
        ADD_FAILURE() << "the map has no first tutorial step";
        return false;
    }
};

TEST_P(MapAfterDialogTest, TheFirstMissionsAfterDialogPlaysOnlyInTheGatedLanguageAndTheTutorialWaitsForTheChain) {
    // The language is set before the first boot, so both start-ups run in it. The base fixture's
    // destructor sets the earlier one back.
    Engine::Localization::LocalizationManager::SetDeviceLanguage(GetParam().deviceLanguage);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    auto* dialog = Engine::Object::FindObjectOfType<UI::StoryDialog::StoryDialog>();
    ASSERT_NE(dialog, nullptr);
    // A reference to the live list, so `recorded` sees an entry that is added later. No new run
    // follows that would leave it pointing at old data.
    const auto& completed = data->GetGameProgress()->StorylineDialogCompleted;
    const auto recorded = [&completed] {
        return std::find(completed.begin(), completed.end(), "dialog_01_001_mission_after") != completed.end();
    };
    // The start steps run one after another, so this turning true means that the chain has moved
    // on beyond the dialog.
    const auto pastDialog = [this] { return root->IsGameLoadingStateFinish(Metagame::StartStepState::StoryDialog); };
    if (GetParam().plays) {
        ASSERT_TRUE(PlayUntil([dialog] { return dialog->IsOpened() && dialog->HasDialog(); })) << Errors();
        // Two seconds of the dialog: the chain and the tutorial wait.
        scenario.Tick(0.05, 40);
        EXPECT_FALSE(pastDialog()) << "the start steps wait for the dialog";
        EXPECT_FALSE(MapTutorialStarted());
        EXPECT_FALSE(recorded());
        // The dialog is ended by a direct call instead of being read to its end. It is recorded as
        // seen, and the chain moves on, only after this.
        dialog->FinishDialog();
        EXPECT_TRUE(PlayUntil(pastDialog)) << Errors();
        EXPECT_TRUE(recorded());
    } else {
        // The step passes without opening the dialog. It is not noted as completed either, because
        // the player has not seen it.
        ASSERT_TRUE(PlayUntil(pastDialog)) << Errors();
        EXPECT_FALSE(dialog->IsOpened());
        EXPECT_FALSE(recorded());
    }
    // The player closes the automatic offer's window, which the chain waits for.
    ASSERT_TRUE(PlayUntil([] {
        // The offer opens by itself at some later frame, so closing it is tried on every frame.
        // The call does nothing while the window is missing or closed.
        AppTesting::CloseOffersWindow();
        return MapTutorialStarted();
    })) << Errors();
    // The tutorial has just started, so the offer step before it must have finished. This is what
    // proves the order.
    EXPECT_TRUE(root->IsGameLoadingStateFinish(Metagame::StartStepState::AutoOffer));
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Languages, MapAfterDialogTest,
                         testing::Values(AfterDialogCase{"Russian", true}, AfterDialogCase{"English", false}),
                         [](const testing::TestParamInfo<AfterDialogCase>& info) {
                             // The language becomes part of the test's name. GoogleTest accepts
                             // only letters, digits and underscores there, and the names must
                             // differ.
                             return std::string(info.param.deviceLanguage);
                         });

// The store fills the store window's stand-in on the real map: a record in the place of every store row but the
// real-money packs, and the free chest of the save is taken through its record once, restarting the timer.
TEST_F(MapBootTest, TheStoreFillsItsWindowPlacesAndTheFreeChestIsTakenThroughThem) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    auto* window = Engine::Object::FindObjectOfType<Metagame::Store::StoreWindowStandIn>();
    ASSERT_NE(window, nullptr);
    using Metagame::EntityType;
    // One place is waited for and the others are then read without a wait, so the store has to
    // fill them all in the same go.
    ASSERT_TRUE(PlayUntil([&] { return window->Last(EntityType::StoreStashPlace_1) != nullptr; })) << Errors();
    std::size_t places = 0;
    for (const auto& row : data->GetMetagameData()->StoreData) {
        // Rows sold for real money are left out here. InAppStoreBootTest buys such a pack after an
        // online start.
        if (row.ProductType() == Metagame::MetagameTablesData::GameProductType::InApp)
            continue;
        SCOPED_TRACE(row.ID());
        EXPECT_NE(window->Last(Metagame::MetagameTablesData::MetagameDataUtils::GetEntityTypeByStorePositionType(
                      row.StorePositionID())),
                  nullptr);
        ++places;
    }
    // The count keeps the loop from passing on an empty or shortened table, where it would check
    // little or nothing.
    EXPECT_EQ(places, 11u) << "five stash places and six market places";

    auto* recorder = Engine::SceneObject::Create("opening")->AddComponent<ChestOpeningRecorder>();
    ui->SetDialogs(recorder, nullptr, nullptr);
    Metagame::StoreModel* store = data->GetStoreModel();
    ASSERT_NE(store, nullptr);
    // Zero is a moment long past, so the free chest is ready now, whatever the save held.
    store->FreeChestUnlockedTicks = 0;
    Metagame::Inventory::Inventory* inventory = data->GetInventory();
    const std::int32_t gold = inventory->GetCarrencyCount(Metagame::CurrencyType::Gold, 0);
    auto free = window->Last<Metagame::Store::StoreProductViewInfo>(EntityType::StoreStashPlace_1);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->GettingItemInfo, nullptr);
    free->GettingItemInfo->GetItem();
    // Without storage room the warning comes first; its cancel goes on with the purchase.
    Engine::SceneObject* popup = MapObject("MapCanvas/NoSpaceInStoragePopup");
    ASSERT_NE(popup, nullptr);
    // The popup shows only if the chest's contents do not fit, so both ways are accepted. Either
    // one has to end with the chest opened once.
    if (popup->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>()->IsOpened()) {
        ASSERT_TRUE(windows.Click(*windows.Find(*popup, "Panel/CancelGroup/Cancel")));
    }
    ASSERT_TRUE(PlayUntil([&] { return recorder->opened.size() == 1u; })) << Errors();
    EXPECT_GT(inventory->GetCarrencyCount(Metagame::CurrencyType::Gold, 0), gold);
    // The value was set to zero above, so anything greater is a new waiting time that taking the
    // chest has started.
    const std::int64_t next = store->FreeChestUnlockedTicks;
    EXPECT_GT(next, 0);
    // The record is read again because `free` was pushed before the chest was taken, while the new
    // one has to carry the restarted timer.
    auto pushed = window->Last<Metagame::Store::StoreProductViewInfo>(EntityType::StoreStashPlace_1);
    // The cast succeeds only for a record that has a timer, so null here would mean that the place
    // shows another kind of offer.
    auto* timer = dynamic_cast<Metagame::Store::TimeGetInfo*>(pushed->GettingItemInfo.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->NextRefreshTicks, next);

    // A second take during the wait must change nothing: the recorder still holds one opening and
    // the timer keeps its end. The extra frame gives a late opening the chance to show.
    pushed->GettingItemInfo->GetItem();
    scenario.Tick();
    EXPECT_EQ(recorder->opened.size(), 1u) << "the timer runs";
    EXPECT_EQ(store->FreeChestUnlockedTicks, next);
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

} // namespace
