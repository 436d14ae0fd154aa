/*
 * Tests the actions that prepare the game for a tutorial step: giving starting items, operating on
 * an item, blocking a button for a while and running a list of actions. Item actions are placed
 * beside a double that serves as both controllers, then triggered by hand. Results show up in two
 * places: the double's list of operations, or the real inventory for anything given or equipped.
 * The inventory and the list of bomb ids belong to the fixture, so cases in one test must undo
 * what earlier ones left.
 */
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "game/tutorial/BlockButtonTimer.h"
#include "game/tutorial/IMetagameController.h"
#include "game/tutorial/ITutorialGameController.h"
#include "game/tutorial/ItemsInit.h"
#include "game/tutorial/OperationItemFakeHelper.h"
#include "game/tutorial/OperationItemHelper.h"
#include "game/tutorial/TutorialInitSteps.h"
#include "game/tutorial/TutorialItems.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using Metagame::MetagameTablesData::ItemType;
using Runtime::Json;

// The mission controller and the map scene root over one inventory and the sample tables; the root notes the
// operations it is asked for.
class ControllersDouble : public Engine::Component, public ITutorialGameController, public IMetagameController {
public:
    const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const override { return tables; }
    Metagame::Inventory::Inventory* GetInventory() override { return inventory; }
    Player::Player* GetCurrentPlayer() const override { return nullptr; }
    // The four operations just leave a note and do not touch the inventory, so a test can tell a
    // call to the controller from a direct inventory change.
    void UnlockItem(const std::string& id) override { operations.push_back("unlock " + id); }
    void CreateItem(const std::string& id) override { operations.push_back("create " + id); }
    void UpgradeItem(const std::string& id) override { operations.push_back("upgrade " + id); }
    void UpgradeItemGems(const std::string& id) override { operations.push_back("upgrade gems " + id); }

    const Metagame::MetagameTablesData::MetagameData* tables = nullptr;
    Metagame::Inventory::Inventory* inventory = nullptr;
    std::vector<std::string> operations;
};

class TutorialInitActionsTest : public TutorialFixture {
protected:
    TutorialInitActionsTest() {
        Engine::ComponentRegistry::Register<ControllersDouble>("ControllersDouble");
        inventory.Initialization(progressModel, tables, upgrades, storyline, research, nullptr, nullptr);
        // The ids come from the same tables the actions read, and the tests use positions in this
        // list as the item indexes they configure.
        bombs = GameItemIDsOfType(tables, ItemType::BombItem);
    }

    // The component of that type (id 1) beside the controllers (id 2) on one object.
    template <class T> T& PlaceAction(const std::string& type, Json fields) {
        // Both controller interfaces are reached through the one component with id 2. Its tables
        // and inventory are filled in after placing, so an action has to be triggered after this
        // returns. The controllers pointer follows the object placed last.
        Engine::SceneObject* object = Place(
            Object(type, Json::array({Component(type, 1, std::move(fields)), Component("ControllersDouble", 2)})));
        controllers = object->GetComponent<ControllersDouble>();
        controllers->tables = &tables;
        controllers->inventory = &inventory;
        return *object->GetComponent<T>();
    }
    std::int32_t Held(const std::string& id) const {
        // An item without an entry and an entry with count 0 both read as 0.
        const auto* entry = inventory.GetItem(id);
        return entry ? entry->Count() : 0;
    }
    void Hold(const std::string& id, std::int32_t count) {
        // Asking for none of an item that has no entry must not create one, so it leaves early.
        if (count == 0 && !inventory.GetItem(id))
            return;
        if (!inventory.GetItem(id))
            inventory.AddItem(id, 1, Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::TakeOnStart);
        auto* entry = inventory.GetItem(id);
        // Adds the difference, which may be negative: going from 3 to 0 adds -3 and leaves an
        // entry with count 0. A new item starts at 1, so a count of 2 adds 1 more.
        entry->Add(count - entry->Count());
    }

    const Metagame::MetagameTablesData::MetagameData& tables = Metagame::Inventory::Testing::SampleTables();
    // Declared before the inventory, which is constructed over it and must be destroyed first;
    // members are built in this order and destroyed in reverse.
    Metagame::Inventory::InventoryModel model;
    Metagame::GameProgressModel progressModel;
    Metagame::UpgradeStatisticsModel upgrades;
    Metagame::StorylineStatisticsModel storyline;
    Metagame::Laboratory::ResearchModel research;
    Metagame::Inventory::Inventory inventory{model};
    std::vector<std::string> bombs;
    ControllersDouble* controllers = nullptr;
};

TEST_F(TutorialInitActionsTest, APlayerWithoutBombsIsGivenAndEquippedTheFirstOneAndAPlayerWithOneKeepsIt) {
    ASSERT_GE(bombs.size(), 2u) << "the sample tables have several bombs";
    // The configured count of 3 is given, and the item equipped, only if no bomb of any kind is
    // held. A single bomb of either kind leaves counts and equipment as they were.
    const struct {
        const char* what;
        std::vector<std::int32_t> held;
        std::vector<std::int32_t> after;
        bool equipped;
    } cases[] = {
        {"no bombs", {0, 0}, {3, 0}, true},
        {"one bomb of the second kind", {0, 1}, {0, 1}, false},
        {"one bomb of the first kind", {1, 0}, {1, 0}, false},
    };
    for (const auto& test : cases) {
        // Bombs beyond the listed ones are set to 0 as well, since one left over would count as
        // already having a bomb.
        for (std::size_t i = 0; i < bombs.size(); ++i)
            Hold(bombs[i], i < test.held.size() ? test.held[i] : 0);
        // The first case leaves this bomb equipped, which would otherwise show up as equipped in
        // the cases after it.
        if (auto* first = inventory.GetItem(bombs[0]))
            first->SetEquiped(false);
        auto& init = PlaceAction<ItemsInit>(
            "ItemsInit",
            {{"_gameController", Ref(2)}, {"_itemType", static_cast<int>(ItemType::BombItem)}, {"_count", 3}});
        init.Init();
        EXPECT_EQ((std::vector<std::int32_t>{Held(bombs[0]), Held(bombs[1])}), test.after) << test.what;
        EXPECT_EQ(inventory.CheckEquipedItem(bombs[0]), test.equipped) << test.what;
        Engine::Object::Destroy(&init.sceneObject());
    }
}

TEST_F(TutorialInitActionsTest, WithoutTablesOrAnItemOfTheTypeNothingIsGiven) {
    for (const std::string& bomb : bombs)
        Hold(bomb, 0);
    auto& init = PlaceAction<ItemsInit>(
        "ItemsInit", {{"_gameController", Ref(2)}, {"_itemType", static_cast<int>(ItemType::BombItem)}, {"_count", 3}});
    // Taken away after placing, as PlaceAction has just set them. With no bombs held, Init would
    // hand out 3 if the tables were there.
    controllers->tables = nullptr;
    init.Init();
    EXPECT_EQ(Held(bombs[0]), 0);
    // This second object has its own double with the tables in place, so here it is the item type
    // alone that yields nothing.
    auto& none = PlaceAction<ItemsInit>(
        "ItemsInit", {{"_gameController", Ref(2)}, {"_itemType", static_cast<int>(ItemType::Unknown)}, {"_count", 3}});
    none.Init();
    EXPECT_EQ(Held(bombs[0]), 0);
}

TEST_F(TutorialInitActionsTest, AnItemOperationActsOnTheItemAtItsIndexAndOnNothingPastTheEnd) {
    const std::string last = std::to_string(bombs.size() - 1);
    // Valid indexes run from 0 to size - 1, and the Upgrade row uses the last of them. An index
    // equal to the size, or -1, leaves the list empty. Each case gets a new double, so no notes
    // carry over.
    const struct {
        OperationItemType operation;
        std::int32_t index;
        std::vector<std::string> operations;
    } cases[] = {
        {OperationItemType::Unlock, 0, {"unlock " + bombs[0]}},
        {OperationItemType::Create, 1, {"create " + bombs[1]}},
        {OperationItemType::Upgrade, static_cast<std::int32_t>(bombs.size() - 1), {"upgrade " + bombs.back()}},
        {OperationItemType::Upgrade_Gems, 0, {"upgrade gems " + bombs[0]}},
        {OperationItemType::Unlock, static_cast<std::int32_t>(bombs.size()), {}},
        {OperationItemType::Unlock, -1, {}},
    };
    for (const auto& test : cases) {
        auto& helper = PlaceAction<OperationItemHelper>("OperationItemHelper",
                                                        {{"_metagameController", Ref(2)},
                                                         {"_itemType", static_cast<int>(ItemType::BombItem)},
                                                         {"_operationType", static_cast<int>(test.operation)},
                                                         {"_index", test.index}});
        helper.OperationApply();
        EXPECT_EQ(controllers->operations, test.operations) << Runtime::EnumName(test.operation) << " " << test.index;
        Engine::Object::Destroy(&helper.sceneObject());
    }
}

TEST_F(TutorialInitActionsTest, EquippingGoesToTheInventoryAndTheFakeHelperUsesTheShownItem) {
    // The item has to be in the inventory, because equipping bypasses the controller's operations
    // and acts on the held entry; that is why the double's list stays empty.
    Hold(bombs[1], 2);
    auto& helper = PlaceAction<OperationItemHelper>("OperationItemHelper",
                                                    {{"_metagameController", Ref(2)},
                                                     {"_itemType", static_cast<int>(ItemType::BombItem)},
                                                     {"_operationType", static_cast<int>(OperationItemType::Equip)},
                                                     {"_index", 1}});
    helper.OperationApply();
    EXPECT_TRUE(inventory.CheckEquipedItem(bombs[1]));
    EXPECT_TRUE(controllers->operations.empty());

    // The fake helper acts on the item of the manager's last show request.
    Engine::SceneObject* root = Place(Object(
        "Root", Json::array({Component("TutorialManager", 5), Component("ControllersDouble", 2)}),
        Json::array(
            {Object("Fake", Json::array({Component("OperationItemFakeHelper", 1,
                                                   {{"_metagameController", Ref(2)},
                                                    {"_operationType", static_cast<int>(OperationItemType::Create)},
                                                    {"_tutorialManager", Ref(5)}})}))})));
    // Taken from this root, because the controllers pointer still refers to the object of the
    // first helper.
    auto* doubles = root->GetComponent<ControllersDouble>();
    auto& fake = *root->GetComponentInChildren<OperationItemFakeHelper>();
    // The fake helper has neither item type nor index configured. Its id comes from the second
    // argument here and reaches CreateItem unchanged, although item_7 was never looked up in the
    // tables by this test.
    root->GetComponent<TutorialManager>()->SetShowStepType({TutorialStepType::Step_equip_1_1}, "item_7");
    fake.OperationApply();
    EXPECT_EQ(doubles->operations, (std::vector<std::string>{"create item_7"}));
}

TEST_F(TutorialInitActionsTest, ABlockedButtonComesBackAfterTheWholeSecondsOfRealTime) {
    // With game time stopped, a timer that counted scaled time would never release the button.
    Engine::Time::SetTimeScale(0.0);
    Engine::SceneObject* object = Place(
        Object("Blocker", Json::array({Component("BlockButtonTimer", 1, {{"_button", Ref(2)}, {"_blockTime", 1.7}}),
                                       Component("Button", 2)})));
    auto& button = *object->GetComponent<Engine::UI::Button>();
    object->GetComponent<BlockButtonTimer>()->Init();
    EXPECT_FALSE(button.interactable());
    // The block of 1.7 s is cut to 1 s. After three frames 0.75 s have passed and the button is
    // still blocked; after five it is 1.25 s and the button is free, which neither 1.7 s nor a
    // rounded 2 s would allow.
    world.Tick(0.25, 3);
    EXPECT_FALSE(button.interactable()) << "0.75 s";
    world.Tick(0.25, 2);
    EXPECT_TRUE(button.interactable()) << "1.25 s: the fraction of 1.7 s is dropped, and game time is stopped";
    // Restores the global time scale, which later tests share.
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(TutorialInitActionsTest, AListOfInitActionsRunsThemInOrderButNotTheListsInIt) {
    // The middle entry of the outer list is itself a list whose one action is Inner. Skipping it
    // must not end the run, so Second still has to follow First while Inner stays out of the
    // record.
    Json nested = Object("Nested", Json::array({Component("TutorialInitSteps", 20, {{"_initSteps", {Ref(31)}}})}),
                         Json::array({Object("Inner", Json::array({Component("RecordingInit", 31)}))}));
    Engine::SceneObject* object = Place(
        Object("List", Json::array({Component("TutorialInitSteps", 1, {{"_initSteps", {Ref(11), Ref(20), Ref(12)}}})}),
               Json::array({Object("First", Json::array({Component("RecordingInit", 11)})), nested,
                            Object("Second", Json::array({Component("RecordingInit", 12)}))})));
    // Cleared after placing, so that the record holds just what this Init call causes.
    Calls().clear();
    object->GetComponent<TutorialInitSteps>()->Init();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init First", "init Second"}));
}

} // namespace
} // namespace Game::Tutorial::Testing
