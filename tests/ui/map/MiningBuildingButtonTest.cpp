/*
 * Drives a mining building's button with made-up records and checks its icon, its tap and its
 * restraint while the building is locked. The fixture stands in for the map: it catches the
 * refreshers that the button hands out through its register event, and Push and Unlock call them
 * directly. Tests move time with scenario.Advance and run a Tick before reading the icon again.
 * Taps are judged by what the listeners and the record's action wrote into the fixture's fields.
 * The last test needs no fixture and checks that a plain building button reports its window type.
 */
#include "ui/map/MiningBuildingButton.h"
#include "ui/map/BuildingButton.h"

#include "core/time/GameDateTime.h"
#include "data/views/UnlockContentInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Metagame::EntityType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::InventoryItems::MiningBuildingItem;
using Runtime::TimeSpan;

// Holds one fixed collection time. Push builds a new instance for each record, so collecting is
// imitated by pushing a record with a later time, not by changing this object.
class TookAt : public Metagame::IBuildingModel {
public:
    explicit TookAt(Runtime::DateTime time)
        : _time(time) {}
    Runtime::DateTime LastTookTime() const override { return _time; }

private:
    Runtime::DateTime _time;
};

// The tests tell the icon states apart by comparing SpriteRefs, so each state, and the scene's own
// sprite in the locked test, comes from its own call.
Engine::UI::SpriteRef Icon() {
    return Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 1.0f, 1.0f});
}

class MiningBuildingButtonTest : public ::testing::Test {
protected:
    // The listeners are attached before the Tick, because both refreshers must be in the map once
    // the constructor ends: Push and Unlock look them up with at(), which throws std::out_of_range
    // for a type that was not registered.
    MiningBuildingButtonTest() {
        auto* object = Engine::SceneObject::Create("mine");
        auto* buttonObject = Engine::SceneObject::Create("button", object);
        image = buttonObject->AddComponent<Engine::UI::Image>();
        buttonObject->AddComponent<Engine::UI::Button>();
        mine = object->AddComponent<UI::Map::MiningBuildingButton>();
        mine->SetButton(buttonObject->GetComponent<Engine::UI::Button>());
        mine->SetIcons(none, has, full);
        mine->SetTypes(Data::MapScreenState::Production_Mine, EntityType::Mine, EntityType::MiningUnlock);
        // Any operation other than Register removes the entry, so this listener also runs while
        // the button is being destroyed and needs a live map then.
        mine->registrRefreshEvent().AddListener(
            [this](UI::Metagame::OperationType operation, EntityType type, UI::Metagame::EntityRefresher refresher) {
                if (operation == UI::Metagame::OperationType::Register)
                    refreshers[type] = refresher;
                else
                    refreshers.erase(type);
            });
        mine->playUseEffectEvent().AddListener([this] { ++effects; });
        mine->openWindowEvent().AddListener([this](Data::MapScreenState state) { openedWindows.push_back(state); });
        scenario.Tick();
    }
    // The button leaves the refresher map while the map is still there.
    ~MiningBuildingButtonTest() override { Engine::Object::DestroyImmediate(&mine->sceneObject()); }

    // A level holding `limit`, collectable from `minTake`, making `speed` per hour; `count` produced so far.
    void Push(int count, int minTake, float speed, int limit, TimeSpan sinceTake, int held = 0, int storage = 100) {
        // GetCount keeps returning the pushed number however far the clock moves. A later icon
        // change therefore has to come from the times worked out from the speed and the last
        // collection, not from a growing count.
        auto item = std::make_shared<MiningBuildingItem>();
        item->SetMinCountTake(minTake);
        item->SetMiningSpeed(speed);
        item->SetStorageLimit(limit);
        auto info = std::make_shared<Metagame::MiningRefreshInfo>();
        info->Item = item;
        info->BuildingModel = std::make_shared<TookAt>(Halvo::Core::TimeUtils::GameDateTime::Now() - sinceTake);
        info->GetCount = [count] { return count; };
        info->Currency = std::make_shared<InventoryItem>("Metal", held);
        info->StorageLimit = storage;
        // The action only notes the type. It neither lowers the count nor raises the held amount,
        // so a test that needs the state after a collection has to push it.
        info->UseEntityAction = [this](EntityType type) { used.push_back(type); };
        refreshers.at(EntityType::Mine)(info);
    }
    void Unlock(bool unlock) {
        refreshers.at(EntityType::MiningUnlock)(
            std::make_shared<Metagame::UnlockContentInfo>(EntityType::MiningUnlock, true, unlock, "", ""));
    }
    Engine::UI::SpriteRef icon() const { return image->sprite(); }

    // Members are built in this order and destroyed in reverse. The scenario thus exists before
    // Icon() fills the sprites, and it outlives the refresher map, which is why the destructor
    // removes the button itself instead of leaving it to the scenario.
    Halvo::Testing::Scenario scenario;
    Engine::UI::SpriteRef none = Icon(), has = Icon(), full = Icon();
    Engine::UI::Image* image = nullptr;
    UI::Map::MiningBuildingButton* mine = nullptr;
    std::map<EntityType, UI::Metagame::EntityRefresher> refreshers;
    std::vector<EntityType> used;
    int effects = 0;
    std::vector<Data::MapScreenState> openedWindows;
};

} // namespace

TEST_F(MiningBuildingButtonTest, TheIconFollowsProductionOnTheRealClock) {
    Unlock(true);
    // 10 made, 15 needed, 5 per hour: collectable after (15 - 10) / 5 = 1 hour, and full after (20
    // - 10) / 5 = 2 hours. The checks at 59 and 60 minutes pin the first change to the minute.
    Push(10, 15, 5.0f, 20, TimeSpan::FromHours(2));
    EXPECT_EQ(icon(), none);
    EXPECT_FALSE(mine->canTake());
    scenario.Advance(TimeSpan::FromMinutes(59));
    scenario.Tick();
    EXPECT_EQ(icon(), none);
    scenario.Advance(TimeSpan::FromMinutes(1));
    scenario.Tick();
    EXPECT_EQ(icon(), has);
    EXPECT_TRUE(mine->canTake());
    scenario.Advance(TimeSpan::FromHours(1));
    scenario.Tick();
    EXPECT_EQ(icon(), full);
}

TEST_F(MiningBuildingButtonTest, ANewRecordCancelsTheTimersAndAFullStoreShowsAtOnce) {
    Unlock(true);
    Push(10, 15, 5.0f, 20, TimeSpan::FromHours(2));
    Push(20, 15, 5.0f, 20, TimeSpan::FromHours(4));
    EXPECT_EQ(icon(), full);
    // An emptied building needs 15 / 5 = 3 hours to become collectable. After the 2 hours below it
    // has made only 10, so any icon other than none would come from a timer of an earlier record.
    Push(0, 15, 5.0f, 20, TimeSpan::Zero());
    scenario.Advance(TimeSpan::FromHours(2));
    scenario.Tick();
    EXPECT_EQ(icon(), none); // the old one-hour timer is gone
}

TEST_F(MiningBuildingButtonTest, ALevelThatMakesNothingShowsWhatIsThereAndStartsNoTimer) {
    // Captures from before the first record, so the final check covers all the cases below,
    // including the zero speed, by which no waiting time can be worked out.
    Runtime::LogCapture log;
    Unlock(true);
    struct Case {
        int count, minTake, limit;
        Engine::UI::SpriteRef expected;
    };
    // With minimum 15 and limit 20, 5 is too little, 16 can be taken and 20 is full. The second
    // check, 30 days on, shows that no change was scheduled.
    for (const Case& c : {Case{5, 15, 20, none}, Case{16, 15, 20, has}, Case{20, 15, 20, full}}) {
        Push(c.count, c.minTake, 0.0f, c.limit, TimeSpan::FromHours(1));
        EXPECT_EQ(icon(), c.expected) << c.count;
        scenario.Advance(TimeSpan::FromDays(30));
        scenario.Tick();
        EXPECT_EQ(icon(), c.expected) << c.count;
    }
    // A level row without production shows nothing to take.
    Push(50, 15, 5.0f, 0, TimeSpan::FromHours(1));
    // 50 is above both the minimum of 15 and the limit of 0, so comparing the count alone would
    // show a filled icon; the zero limit has to win.
    EXPECT_EQ(icon(), none);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error) + log.Count(Runtime::LogLevel::Exception), 0u);
}

TEST_F(MiningBuildingButtonTest, ATapCollectsOnlyWithRoomInTheStorageAndOtherwiseOpensTheWindow) {
    mine->OnClick(); // before any record: nothing to take
    Unlock(true);
    // 16 can be collected, but the storage already holds 100 of 100, so the tap must not call the
    // use action.
    Push(16, 15, 5.0f, 20, TimeSpan::FromHours(3), /*held*/ 100, /*storage*/ 100);
    mine->OnClick();
    EXPECT_TRUE(used.empty());
    // Now 40 + 16 = 56 fits into 100, so this tap collects and plays the effect once. The two
    // opened windows belong to the two earlier taps, which collected nothing.
    Push(16, 15, 5.0f, 20, TimeSpan::FromHours(3), /*held*/ 40, /*storage*/ 100);
    mine->OnClick();
    EXPECT_EQ(used, (std::vector<EntityType>{EntityType::Mine}));
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(openedWindows, (std::vector<Data::MapScreenState>{Data::MapScreenState::Production_Mine,
                                                                Data::MapScreenState::Production_Mine}));
}

TEST_F(MiningBuildingButtonTest, NothingIsDrawnWhileTheBuildingIsLocked) {
    const Engine::UI::SpriteRef scene = Icon();
    image->SetSprite(scene);
    // The record arrives before the unlock state is known and must be kept: the later Unlock(true)
    // draws the full icon without another Push.
    Push(20, 15, 5.0f, 20, TimeSpan::FromHours(4));
    EXPECT_EQ(icon(), scene);
    Unlock(false);
    EXPECT_EQ(icon(), scene);
    Unlock(true);
    EXPECT_EQ(icon(), full);
}

TEST(BuildingButtonTest, OpensItsWindow) {
    Halvo::Testing::Scenario scenario;
    auto* button = Engine::SceneObject::Create("smithy")->AddComponent<UI::Map::BuildingButton>();
    button->SetWindowType(Data::MapScreenState::Laboratory);
    std::vector<Data::MapScreenState> opened;
    button->openWindowEvent().AddListener([&](Data::MapScreenState state) { opened.push_back(state); });
    button->OnClick();
    EXPECT_EQ(opened, (std::vector<Data::MapScreenState>{Data::MapScreenState::Laboratory}));
}
