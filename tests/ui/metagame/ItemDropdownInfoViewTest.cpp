/*
 * Drives the currency dropdown with counts, switch requests and event starts and ends, and checks
 * which options exist, which one is selected and what the delta texts show. The fixture wires the
 * view on an inactive object, then activates it and ticks once, so each test starts with the
 * refreshers in its registry and calls them itself, in the place of a controller. A last small
 * test checks the canvas of the side panel, which follows messages sent through an event router.
 */
#include "ui/metagame/ItemDropdownInfoView.h"
#include "ui/metagame/LeftSidePanelSwitcher.h"
#include "ui/metagame/RefreshItemInfo.h"
#include "ui/metagame/SwitchCurrencyInfo.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"
#include "ui/framework/EventRouter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using ::Metagame::EntityType;
using ::Metagame::MetagameTablesData::Events::GameEventType;
using UI::Metagame::View::CurrencyItemInfo;
using UI::Metagame::View::CustomOptionData;
using UI::Metagame::View::ItemDropdownInfoView;

// Gold, emeralds and the wheels of the racing event; the registry is a map of the refreshers the view registers.
class ItemDropdownInfoViewTest : public ::testing::Test {
protected:
    ItemDropdownInfoViewTest() {
        auto* object = Engine::SceneObject::Create("dropdown");
        // The object stays inactive until the currencies, texts and listener are set, so
        // activation meets a fully wired view and its registrations find the listener.
        object->SetActive(false);
        dropdown = object->AddComponent<Engine::UI::Dropdown>();
        view = object->AddComponent<ItemDropdownInfoView>();
        view->SetDropdown(dropdown);
        view->SetCurrencyItemInfo({{{}, EntityType::CurrencyGold, 0, false},
                                   {{}, EntityType::CurrencyEmerald, 0, false},
                                   {{}, EntityType::CurrencyBigRacingWheels, 0, false}});
        deltas = {Engine::SceneObject::Create("delta0", object)->AddComponent<Engine::UI::Text>(),
                  Engine::SceneObject::Create("delta1", object)->AddComponent<Engine::UI::Text>()};
        view->SetDeltaTexts({deltas[0], deltas[1]});
        view->SetFormats("+{0}", "-{0}");
        view->registrRefreshEvent().AddListener(
            [this](UI::Metagame::OperationType operation, EntityType type, UI::Metagame::EntityRefresher refresher) {
                if (operation == UI::Metagame::OperationType::Register)
                    registry[type] = std::move(refresher);
                else
                    registry.erase(type);
            });
        object->SetActive(true);
        world.Tick();
    }
    // The view leaves the registry map while the map is still there.
    ~ItemDropdownInfoViewTest() override { Engine::Object::DestroyImmediate(&view->sceneObject()); }

    // Hands the view a count through the refresher it registered. at() throws for a type without a
    // refresher, so a lost registration fails the test instead of passing unnoticed.
    void Count(EntityType type, int value) {
        registry.at(type)(std::make_shared<UI::Metagame::RefreshItemInfo>("id", type, value));
    }
    // Lists the Index each option carries, which is the currency's place in the list given to the
    // view and not the option's place in the dropdown. The cast relies on the view filling the
    // dropdown with CustomOptionData.
    std::vector<int> OptionIndexes() const {
        std::vector<int> indexes;
        for (const auto& option : dropdown->options())
            indexes.push_back(static_cast<const CustomOptionData&>(*option).Index);
        return indexes;
    }

    Halvo::Testing::TestWorld world;
    Engine::UI::Dropdown* dropdown = nullptr;
    ItemDropdownInfoView* view = nullptr;
    std::vector<Engine::UI::Text*> deltas;
    std::map<EntityType, UI::Metagame::EntityRefresher> registry;
};

TEST_F(ItemDropdownInfoViewTest, EveryCurrencyHasAnOptionAndARefresher) {
    EXPECT_EQ(OptionIndexes(), (std::vector<int>{0, 1, 2}));
    // One refresher for each of the three currencies and one for switch requests.
    EXPECT_EQ(registry.size(), 4u);
    EXPECT_TRUE(registry.contains(EntityType::SwitchCurrency));
}

TEST_F(ItemDropdownInfoViewTest, ACountSelectsItsCurrencyAndASwitchShowsTheNamedOne) {
    Count(EntityType::CurrencyGold, 10);
    Count(EntityType::CurrencyEmerald, 7);
    // The emerald count came last, so its option, second in the list, is the selected one.
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->options()[1]->text, "7");
    registry.at(EntityType::SwitchCurrency)(
        std::make_shared<UI::Metagame::View::SwitchCurrencyInfo>(EntityType::CurrencyGold));
    EXPECT_EQ(dropdown->value(), 0);
    // A currency the view does not hold is ignored.
    registry.at(EntityType::SwitchCurrency)(
        std::make_shared<UI::Metagame::View::SwitchCurrencyInfo>(EntityType::CurrencyScrolls));
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(ItemDropdownInfoViewTest, ChangesAfterTheFirstShowTheirSizeInAlternatingTexts) {
    Count(EntityType::CurrencyGold, 120);
    world.Tick();
    // The first count has nothing to be compared with, so 120 is taken as the start and no delta
    // appears.
    EXPECT_EQ(deltas[0]->text(), "");
    Count(EntityType::CurrencyGold, 150);
    EXPECT_EQ(deltas[0]->text(), "+30");
    world.Tick(0.1, 3);
    // From 150 to 100 is a change of 50 downwards; it goes through the minus format into the
    // second text while the first still holds its +30.
    Count(EntityType::CurrencyGold, 100);
    EXPECT_EQ(deltas[1]->text(), "-50");
    world.Tick(0.05, 5);
    EXPECT_EQ(deltas[0]->color().a, 0.0f); // the older one faded out
    EXPECT_GT(deltas[1]->color().a, 0.0f);
}

TEST_F(ItemDropdownInfoViewTest, EventCurrencyOptionsComeAndGoAtTheirPlace) {
    view->FinishedEvent(GameEventType::BigRacing);
    EXPECT_EQ(OptionIndexes(), (std::vector<int>{0, 1}));
    // The refresher outlives the option: the count is accepted, but brings no option back.
    Count(EntityType::CurrencyBigRacingWheels, 5);
    EXPECT_EQ(dropdown->options().size(), 2u);

    view->FinishedEvent(GameEventType::BigRacing); // nothing left to remove
    view->StartEvent(GameEventType::BigRacing);
    view->StartEvent(GameEventType::BigRacing); // a second start adds no second option
    EXPECT_EQ(OptionIndexes(), (std::vector<int>{0, 1, 2}));

    view->FinishedEvent(GameEventType::BigRacing);
    // With gold taken out by hand the dropdown holds just index 1, so the wheels must go in at
    // position 1; their own index, 2, would lie past the end of the list.
    dropdown->RemoveOptionAt(0);
    view->StartEvent(GameEventType::BigRacing);
    EXPECT_EQ(OptionIndexes(), (std::vector<int>{1, 2}));
}

TEST_F(ItemDropdownInfoViewTest, AnEventWithoutACurrencyEntryAddsNothing) {
    // None of the three currencies belongs to this event, so there is no option to insert.
    view->StartEvent(GameEventType::PupZemli);
    EXPECT_EQ(OptionIndexes(), (std::vector<int>{0, 1, 2}));
}

TEST(LeftSidePanelSwitcherTest, TheCanvasFollowsTheEvent) {
    Halvo::Testing::TestWorld world;
    auto* object = Engine::SceneObject::Create("panel");
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    auto* switcher = object->AddComponent<UI::Metagame::View::LeftSidePanelSwitcher>();
    switcher->SetCanvas(canvas);
    auto router = std::make_shared<UI::EventRouter<UI::LeftPanelVisibleEvent>>();
    switcher->Inject(router);
    router->Send(UI::LeftPanelVisibleEvent(false));
    EXPECT_FALSE(canvas->enabled());
    router->Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_TRUE(canvas->enabled());
}

} // namespace
