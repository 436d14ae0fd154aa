/*
 * Puts badge views under a scene root that carries a MetaGameUIController and checks which images
 * they switch on as news records arrive. MakeBadge wires a badge's registration event to the
 * controller. The test then calls the setters, a scenario tick starts the badge, and Push sends
 * records through the controller to whatever is registered for that entity type. Counted badges
 * work one step further on: source views hold pointers to them and step their count up or down.
 * The order is create, configure, tick, push, since the badges are set up with their entity types
 * before their first frame.
 */
#include "ui/metagame/ChangerUnlockContentView.h"
#include "ui/metagame/HideShowUnlockContentView.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/NewIndicatorFreeChestReady.h"
#include "ui/metagame/NewsIndicatorByEntityTypeView.h"
#include "ui/metagame/NewsIndicatorByEquipmentTypeView.h"
#include "ui/metagame/NewsIndicatorByHeroTypeView.h"
#include "ui/metagame/NewsIndicatorByItemTypeView.h"
#include "ui/metagame/NewsIndicatorChestView.h"
#include "ui/metagame/NewsIndicatorMultiTypeView.h"
#include "ui/metagame/NewsIndicatorView.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"
#include "ui/metagame/SwitchNewsIndicatorByItemTypeView.h"
#include "ui/metagame/SwitcherNewsIndicatorUnlockContentView.h"

#include "core/time/GameDateTime.h"
#include "data/views/ChestSlotInfo.h"
#include "data/views/EquipmentItemInfo.h"
#include "data/views/LaboratoryItemInfo.h"
#include "data/views/ResearchItemInfo.h"
#include "data/views/StoreProductViewInfo.h"
#include "data/views/TimeGetInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/Image.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Metagame::EntityType;
using Metagame::EquipmentItemInfo;
using Metagame::EquipmentItemState;
using Metagame::EquipmentType;
using Metagame::HeroType;
using Metagame::LaboratoryItemInfo;
using Metagame::LaboratoryItemState;
using Metagame::ResearchItemInfo;
using Metagame::UnlockContentInfo;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::Chests::StateChest;
using UI::Metagame::MetaGameUIController;
using namespace UI::Metagame::Windows::MainWindow::View;

namespace {

// The arguments run unlock, seen, while the record's constructor takes seen first and unlock
// second, so keep the swap when editing. The defaults describe a feature that is news: unlocked
// and not yet seen. Unlocked(type, true, true) is a feature already seen, and Unlocked(type,
// false) a locked one.
std::shared_ptr<UnlockContentInfo> Unlocked(EntityType type, bool unlock = true, bool seen = false) {
    return std::make_shared<UnlockContentInfo>(type, seen, unlock, "", "");
}

// Sending the same id first with unopened true and then with false plays a bomb being opened, so a
// badge has to match the two records by id.
std::shared_ptr<LaboratoryItemInfo> Bomb(const std::string& id, bool unopened) {
    return std::make_shared<LaboratoryItemInfo>(
        id, ItemType::BombItem, unopened ? LaboratoryItemState::ReadyToOpen : LaboratoryItemState::Unlock);
}

// A map scene: the UI controller on the root; badges stand under it and start on the next frame.
class NewsBadgesTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the scenario exists before any scene object
    // is created, and root must stay above controller, whose initialiser uses it.
    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root = Engine::SceneObject::Create("map");
    MetaGameUIController* controller = root->AddComponent<MetaGameUIController>();

    // Returns the badge before its first frame, so the caller can still set entity types and
    // targets. The picture is made for each badge, even when the caller does not ask for it
    // through the image argument.
    template <class B> B* MakeBadge(const std::string& name, Engine::UI::Image** image = nullptr) {
        auto* object = Engine::SceneObject::Create(name, root);
        auto* badge = object->AddComponent<B>();
        auto* picture = Engine::SceneObject::Create(name + "Image", object)->AddComponent<Engine::UI::Image>();
        // The badge classes share no single interface for this, so the setter is looked up at
        // compile time: a class without SetNewIndicator skips the call instead of failing to
        // compile. Renaming the setter in a view would therefore silently leave its image unwired
        // here.
        if constexpr (requires { badge->SetNewIndicator(picture); })
            badge->SetNewIndicator(picture);
        // Also resolved at compile time. The operation is passed on unchanged, so joining and
        // leaving the registry take the same path through this listener, which the destruction
        // tests rely on.
        if constexpr (requires { badge->registrRefreshEvent(); })
            badge->registrRefreshEvent().AddListener([this](UI::Metagame::OperationType operation, EntityType type,
                                                            UI::Metagame::EntityRefresher refresher) {
                controller->RegisterEntityRefresher(operation, type, refresher);
            });
        if (image)
            *image = picture;
        return badge;
    }

    SimpleNewsIndicatorView* MakeCounted(Engine::UI::Image** image) {
        return MakeBadge<SimpleNewsIndicatorView>("counted", image);
    }

    // The type chooses who is notified and is independent of the record's own class, so a test can
    // deliver a record of the wrong class on purpose.
    void Push(EntityType type, std::shared_ptr<Metagame::BaseRefreshInfo> info) { controller->Refresh(type, info); }
};

TEST_F(NewsBadgesTest, ACountedBadgeShowsWhileAnySourceHasNewsAndNeverCountsBelowZero) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeCounted(&image);
    scenario.Tick();
    struct Step {
        bool up;
        int count;
    };
    // Steps build on each other: up, up, down, down gives 1, 2, 1, 0. The second down at zero must
    // be dropped and not remembered. If it were stored as -1, the last up would give 0 instead of
    // 1 and the image would stay off.
    for (const auto& step :
         std::vector<Step>{{false, 0}, {true, 1}, {true, 2}, {false, 1}, {false, 0}, {false, 0}, {true, 1}}) {
        badge->Refresh(step.up);
        SCOPED_TRACE(step.count);
        EXPECT_EQ(badge->refCount(), step.count);
        EXPECT_EQ(image->enabled(), step.count > 0);
        EXPECT_EQ(badge->HasNews(), step.count > 0);
    }
}

TEST_F(NewsBadgesTest, ASourceThatCountedUpBeforeTheBadgeStartedLeavesItOn) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeCounted(&image);
    // Runs before the tick that starts the badge, so start-up has to set the image from the count
    // already held and must not simply hide it.
    badge->Refresh(true);
    scenario.Tick();
    EXPECT_TRUE(image->enabled());
}

// Three kinds of source share one counted badge; each steps once per change of its own news.
TEST_F(NewsBadgesTest, NewsFromSeveralSourcesAppearsAndGoesOnOneCountedBadge) {
    Engine::UI::Image* image = nullptr;
    auto* counted = MakeCounted(&image);

    auto* features = MakeBadge<SwitcherNewsIndicatorUnlockContentView>("features");
    features->SetIndicatorViews({counted});
    // Two features feed one source, yet it adds at most one to the counted badge. It steps up when
    // the first of them becomes news and steps down when the last one has been seen.
    features->SetUnlockContentRefreshs({EntityType::LaboratoryUnlock, EntityType::SmithyUnlock});

    auto* bombs = MakeBadge<SwitchNewsIndicatorByItemTypeView>("bombs");
    bombs->SetIndicatorViews({counted});
    // Limits this source to bombs. Laboratory records of other item types reach it through the
    // same entity type and must leave its count alone.
    bombs->ItemType = ItemType::BombItem;
    bombs->SetEntityTypes(EntityType::LaboratoryItem, EntityType::LaboratoryUnlock);

    auto* freeChest = MakeBadge<NewIndicatorFreeChestReady>("freeChest");
    freeChest->SetNewsViews({counted});
    freeChest->SetEntityType(EntityType::StoreStashPlace_1);
    scenario.Tick();

    const auto now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
    // Takes the moment the chest becomes free, as an offset from one fixed now. One second is 1e7
    // ticks, so freeAt(60) lies 600,000,000 ticks ahead, while freeAt(0) is already due when it is
    // pushed.
    const auto freeAt = [now](double seconds) {
        return std::make_shared<Metagame::Store::StoreProductViewInfo>(
            std::make_shared<Metagame::Store::TimeGetInfo>(now + static_cast<std::int64_t>(seconds * 1e7)));
    };

    struct Step {
        std::string name;
        EntityType type;
        std::shared_ptr<Metagame::BaseRefreshInfo> info;
        int count;
    };
    // The records are cumulative and cannot be reordered without new counts. Features, bombs and
    // the free chest each add one, giving 3. Seeing the laboratory keeps 3 because the smithy is
    // still news; seeing the smithy gives 2, opening the bomb 1, and a chest timer set 60 seconds
    // ahead 0.
    const std::vector<Step> steps{
        {"laboratory unlocked, not seen", EntityType::LaboratoryUnlock, Unlocked(EntityType::LaboratoryUnlock), 1},
        {"smithy unlocked too: the source already has news", EntityType::SmithyUnlock,
         Unlocked(EntityType::SmithyUnlock), 1},
        {"a new bomb", EntityType::LaboratoryItem, Bomb("bomb1", true), 2},
        {"the same bomb again", EntityType::LaboratoryItem, Bomb("bomb1", true), 2},
        {"a potion is not the bomb source's type", EntityType::LaboratoryItem,
         std::make_shared<LaboratoryItemInfo>("potion", ItemType::PotionItem, LaboratoryItemState::ReadyToOpen), 2},
        {"a free chest ready", EntityType::StoreStashPlace_1, freeAt(0), 3},
        {"laboratory seen; smithy still news", EntityType::LaboratoryUnlock,
         Unlocked(EntityType::LaboratoryUnlock, true, true), 3},
        {"smithy seen", EntityType::SmithyUnlock, Unlocked(EntityType::SmithyUnlock, true, true), 2},
        {"the bomb opened", EntityType::LaboratoryItem, Bomb("bomb1", false), 1},
        {"the free chest taken", EntityType::StoreStashPlace_1, freeAt(60), 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Delivery is synchronous: the expectations follow at once, with no tick between the push
        // and the change of count and image.
        Push(step.type, step.info);
        EXPECT_EQ(counted->refCount(), step.count);
        EXPECT_EQ(image->enabled(), step.count > 0);
    }
}

TEST_F(NewsBadgesTest, AnItemBadgeHoldsOneEntryPerNewItemAndShowsOnlyWhileTheFeatureIsUnlocked) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorView>("items", &image);
    badge->SetEntityTypes(EntityType::LaboratoryItem, EntityType::LaboratoryUnlock);
    scenario.Tick();

    // The same id is sent twice, so the badge must keep a set of ids and not a tally of records. A
    // tally would reach 2 here and need two openings to clear.
    Push(EntityType::LaboratoryItem, Bomb("bomb1", true));
    Push(EntityType::LaboratoryItem, Bomb("bomb1", true));
    EXPECT_EQ(badge->newIndicateIDs().size(), 1u);
    EXPECT_FALSE(image->enabled()) << "the feature is still locked";

    // The bomb arrived while the feature was locked and is not sent again. The badge has to
    // remember its id and show it as soon as the unlock record comes.
    Push(EntityType::LaboratoryUnlock, Unlocked(EntityType::LaboratoryUnlock));
    EXPECT_TRUE(image->enabled());
    // The entity type matches but the class does not, so the badge must check the class before
    // reading it and keep its earlier unlocked state.
    Push(EntityType::LaboratoryUnlock, std::make_shared<Metagame::Chests::ChestSlotInfo>());
    EXPECT_TRUE(image->enabled()) << "a record of another class is ignored";

    // The id is the same and the state is no longer ReadyToOpen, so the entry is removed and, with
    // the set empty, the image goes off although the feature remains unlocked.
    Push(EntityType::LaboratoryItem, Bomb("bomb1", false));
    EXPECT_TRUE(badge->newIndicateIDs().empty());
    EXPECT_FALSE(image->enabled());
}

TEST_F(NewsBadgesTest, ABaseCountOfTwoShowsFromTheThirdNewsItem) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorView>("items", &image);
    badge->SetEntityTypes(EntityType::LaboratoryItem, EntityType::LaboratoryUnlock);
    // The image needs more new items than the base count: with 2, the ids "a" and "b" give counts
    // of 1 and 2 and stay hidden, and the third id gives 3 and shows.
    badge->SetBaseCount(2);
    scenario.Tick();
    Push(EntityType::LaboratoryUnlock, Unlocked(EntityType::LaboratoryUnlock));
    for (const auto* id : {"a", "b"}) {
        Push(EntityType::LaboratoryItem, Bomb(id, true));
        EXPECT_FALSE(image->enabled()) << id;
    }
    // The third item is a research record sent under the laboratory entity type, so the badge has
    // to count both record classes in the same set of ids.
    Push(EntityType::LaboratoryItem, std::make_shared<ResearchItemInfo>("c", ItemType::BombItem, [] { return true; }));
    EXPECT_TRUE(image->enabled());
}

TEST_F(NewsBadgesTest, ABadgeOutsideTheMapStaysHiddenAndWarnsOnce) {
    // Must exist before the badges start in order to catch their warnings. Its counts run over the
    // whole test, which is why the second badge is expected to bring the total to 2.
    Runtime::LogCapture log;
    // Created without a parent, so no controller stands above it. MakeBadge is not used because it
    // would place the badge under the map root.
    auto* outside = Engine::SceneObject::Create("outside");
    auto* badge = outside->AddComponent<NewsIndicatorView>();
    auto* image = Engine::SceneObject::Create("image", outside)->AddComponent<Engine::UI::Image>();
    badge->SetNewIndicator(image);
    // Three frames instead of one, to show that the missing controller is reported once and not on
    // each frame.
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "no MetaGameUIController"));
    // Destroying a badge that never registered must not try to leave a registry it never joined,
    // so no error may be logged.
    Engine::Object::Destroy(outside);
    scenario.Tick();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);

    // The slot badge hides its upgrade image as well and subscribes to no currency.
    auto* slot = Engine::SceneObject::Create("slot");
    auto* equipment = slot->AddComponent<NewsIndicatorByEquipmentTypeView>();
    auto* upgrade = Engine::SceneObject::Create("upgrade", slot)->AddComponent<Engine::UI::Image>();
    // The first two parts are passed as null, so the view has to check each part before using it.
    equipment->SetUpgradeParts(nullptr, nullptr, upgrade);
    equipment->SetCurrencyEntityTypes({EntityType::CurrencyGold});
    scenario.Tick();
    EXPECT_FALSE(upgrade->enabled());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 2u);
    Engine::Object::Destroy(slot);
    scenario.Tick();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(NewsBadgesTest, ADestroyedBadgeLeavesTheRegistry) {
    auto* badge = MakeBadge<NewsIndicatorView>("items");
    badge->SetEntityTypes(EntityType::LaboratoryItem, EntityType::LaboratoryUnlock);
    scenario.Tick();
    EXPECT_TRUE(controller->GetEntityTypeRefresher(EntityType::LaboratoryItem));
    Engine::Object::Destroy(&badge->sceneObject());
    // The registry is read after a further tick, which gives the destroyed object's clean-up time
    // to run. Both the item type and the unlock type must be gone, not just the first one.
    scenario.Tick();
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::LaboratoryItem));
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::LaboratoryUnlock));
}

TEST_F(NewsBadgesTest, EveryKindOfBadgeLeavesEachOfItsEntityTypesWhenDestroyed) {
    using Types = std::vector<EntityType>;
    struct Case {
        const char* name;
        // A factory and not a ready badge: the objects are created in the loop, one case at a
        // time. Several cases share entity types, for example EquipmentItem and SmithyUnlock, so
        // badges alive together would keep each other's types registered and spoil the check after
        // destruction.
        std::function<Engine::Component*()> make;
        // Has to list what the badge registers in total, including types that the factory does not
        // set itself. A type left out here is simply not checked.
        Types types;
    };
    const std::vector<Case> cases{
        {"multi type",
         [this] {
             auto* badge = MakeBadge<NewsIndicatorMultiTypeView>("multi");
             badge->SetEntityTypes({EntityType::LaboratoryItem, EntityType::EquipmentItem}, EntityType::SmithyUnlock);
             return badge;
         },
         {EntityType::LaboratoryItem, EntityType::EquipmentItem, EntityType::SmithyUnlock}},
        {"chests",
         [this] {
             auto* badge = MakeBadge<NewsIndicatorChestView>("chests");
             // Only the unlock type is set here. The four chest slots in the expected list are
             // registered by the badge on its own.
             badge->SetUnlockContentRefresh(EntityType::TreasuryUnlock);
             return badge;
         },
         {EntityType::ChestSlot_1, EntityType::ChestSlot_2, EntityType::ChestSlot_3, EntityType::ChestSlot_4,
          EntityType::TreasuryUnlock}},
        {"features",
         [this] {
             auto* badge = MakeBadge<NewsIndicatorUnlockContentView>("features");
             badge->SetUnlockContentRefreshs({EntityType::MiningUnlock, EntityType::FermaUnlock});
             return badge;
         },
         {EntityType::MiningUnlock, EntityType::FermaUnlock}},
        {"counted features",
         [this] {
             auto* badge = MakeBadge<SwitcherNewsIndicatorUnlockContentView>("counted features");
             badge->SetUnlockContentRefreshs({EntityType::RaidsUnlock});
             return badge;
         },
         {EntityType::RaidsUnlock}},
        {"equipment slot",
         [this] {
             auto* badge = MakeBadge<NewsIndicatorByEquipmentTypeView>("slot");
             badge->SetEntityTypes(EntityType::EquipmentItem, EntityType::SmithyUnlock);
             // Currencies are registered next to the item and unlock types, so four types have to
             // be released when this badge goes.
             badge->SetCurrencyEntityTypes({EntityType::CurrencyGold, EntityType::CurrencyMetal});
             return badge;
         },
         {EntityType::EquipmentItem, EntityType::SmithyUnlock, EntityType::CurrencyGold, EntityType::CurrencyMetal}},
        {"icon",
         [this] {
             auto* badge = MakeBadge<ChangerUnlockContentView>("icon");
             badge->SetUnlockContentRefreshs({EntityType::StoreUnlock, EntityType::RaidsUnlock});
             return badge;
         },
         {EntityType::StoreUnlock, EntityType::RaidsUnlock}},
        {"hidden content",
         [this] {
             auto* badge = MakeBadge<HideShowUnlockContentView>("hidden");
             badge->SetUnlockContentEntityTypes({EntityType::LaboratoryUnlock});
             return badge;
         },
         {EntityType::LaboratoryUnlock}},
        {"free chest",
         [this] {
             auto* badge = MakeBadge<NewIndicatorFreeChestReady>("free chest");
             badge->SetEntityType(EntityType::StoreStashPlace_1);
             return badge;
         },
         {EntityType::StoreStashPlace_1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Component* badge = c.make();
        scenario.Tick();
        // Checked before destruction as well, since otherwise a badge that never registered at all
        // would pass the second loop.
        for (const EntityType type : c.types)
            EXPECT_TRUE(controller->GetEntityTypeRefresher(type)) << Runtime::EnumName(type);
        Engine::Object::Destroy(&badge->sceneObject());
        scenario.Tick();
        for (const EntityType type : c.types)
            EXPECT_FALSE(controller->GetEntityTypeRefresher(type)) << Runtime::EnumName(type);
    }
}

TEST_F(NewsBadgesTest, TheHeroBadgeShowsTheNewsOfTheShiftedHeroWrappingAtTheBounds) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorByHeroTypeView>("hero", &image);
    badge->SetEntityTypes(EntityType::EquipmentItem, EntityType::SmithyUnlock);
    scenario.Tick();
    // The one new item belongs to Alesha. No SmithyUnlock record is sent, yet the image is
    // expected to show for Alesha, so this badge does not wait for the unlock as the plain item
    // badge does.
    Push(EntityType::EquipmentItem, std::make_shared<EquipmentItemInfo>("sword", ItemType::AleshaWeaponItem,
                                                                        EquipmentItemState::ReadyToOpen, false));
    struct Case {
        int shift;
        // The hero chosen on screen; the badge itself reports the hero at the given shift from
        // this one.
        HeroType selected;
        HeroType shown;
    };
    for (const auto& c : std::vector<Case>{{1, HeroType::Ilya, HeroType::Alesha},
                                           {-1, HeroType::Alesha, HeroType::Ilya},
                                           {1, HeroType::Alesha, HeroType::Dobrynya},
                                           {0, HeroType::Alesha, HeroType::Alesha}}) {
        SCOPED_TRACE(c.shift);
        // The two heroes are the bounds for wrapping. Shift 1 from Ilya, the upper bound, goes
        // round to Alesha, and shift -1 from Alesha goes round to Ilya. Shift 1 from Alesha stays
        // inside and gives Dobrynya.
        badge->SetShift(c.shift, HeroType::Alesha, HeroType::Ilya);
        badge->SetHeroType(c.selected);
        EXPECT_EQ(badge->heroType(), c.shown);
        EXPECT_EQ(image->enabled(), c.shown == HeroType::Alesha) << "only Alesha has news";
    }
}

TEST_F(NewsBadgesTest, TheEntityBadgeFollowsTheShiftedPanelWrappingAroundItsList) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorByEntityTypeView>("entity", &image);
    badge->SetUnlockContentRefreshs({EntityType::MiningUnlock, EntityType::FermaUnlock});
    // The order of this list defines the indices: Mining 0, Ferma 1, Treasury 2. The shift of -1
    // makes the badge speak for the panel before the selected one.
    badge->SetEntityTypes({EntityType::MiningUnlock, EntityType::FermaUnlock, EntityType::TreasuryUnlock}, -1);
    scenario.Tick();
    // Ferma is news and Mining has been seen. Treasury gets no record at all, and that must count
    // as no news.
    Push(EntityType::FermaUnlock, Unlocked(EntityType::FermaUnlock));
    Push(EntityType::MiningUnlock, Unlocked(EntityType::MiningUnlock, true, true));
    struct Case {
        int selected;
        int index;
        bool shown;
    };
    // Selecting 0 gives 0 - 1 = -1, which has to wrap to 2. In C++ -1 % 3 is still -1, so the
    // remainder alone is not enough. Selecting 2 gives 1, Ferma, the one panel with news, and
    // selecting 1 gives 0.
    for (const auto& c : std::vector<Case>{{0, 2, false}, {2, 1, true}, {1, 0, false}}) {
        SCOPED_TRACE(c.selected);
        badge->SetEntitySelectedIndex(c.selected);
        EXPECT_EQ(badge->index(), c.index);
        EXPECT_EQ(image->enabled(), c.shown);
    }
}

TEST_F(NewsBadgesTest, AFeatureIsNewsOnlyWhenUnlockedAndNotSeen) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorUnlockContentView>("feature", &image);
    badge->SetUnlockContentRefreshs({EntityType::RaidsUnlock});
    scenario.Tick();
    struct Case {
        bool unlock;
        bool seen;
        bool shown;
    };
    // One badge receives the three records in turn, so the second case also proves that a seen
    // record switches off an image that was on.
    for (const auto& c : std::vector<Case>{{true, false, true}, {true, true, false}, {false, false, false}}) {
        Push(EntityType::RaidsUnlock, Unlocked(EntityType::RaidsUnlock, c.unlock, c.seen));
        EXPECT_EQ(image->enabled(), c.shown) << c.unlock << c.seen;
    }
}

TEST_F(NewsBadgesTest, TheChestBadgeShowsAReadyChestOrOneWaitingWhileNoneUnlocks) {
    struct Case {
        std::string name;
        bool unlock;
        // States for the first slots in order. The push loop below has two slot types to index, so
        // a case may hold at most two states.
        std::vector<StateChest> slots;
        bool shown;
    };
    // ReadyOpen shows whatever the other slot does. ReadyUnlock shows only while no slot is
    // Unlocking, because the two together leave nothing to act on. A locked feature hides the
    // badge even with both ready states present.
    const std::vector<Case> cases{
        {"ready to unlock while another unlocks", true, {StateChest::ReadyUnlock, StateChest::Unlocking}, false},
        {"ready to unlock beside an empty slot", true, {StateChest::ReadyUnlock, StateChest::Empty}, true},
        {"ready to open beside one unlocking", true, {StateChest::Unlocking, StateChest::ReadyOpen}, true},
        {"nothing to do", true, {StateChest::Empty, StateChest::Unlocking}, false},
        {"locked feature", false, {StateChest::ReadyOpen, StateChest::ReadyUnlock}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::UI::Image* image = nullptr;
        // A fresh badge for each case, destroyed at the end of the loop body, so slot states kept
        // by one badge do not reach the next case.
        auto* badge = MakeBadge<NewsIndicatorChestView>("chests", &image);
        badge->SetUnlockContentRefresh(EntityType::TreasuryUnlock);
        scenario.Tick();
        Push(EntityType::TreasuryUnlock, Unlocked(EntityType::TreasuryUnlock, c.unlock));
        const EntityType slots[] = {EntityType::ChestSlot_1, EntityType::ChestSlot_2};
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            Push(slots[i], std::make_shared<Metagame::Chests::ChestSlotInfo>(c.slots[i]));
        EXPECT_EQ(image->enabled(), c.shown);
        Engine::Object::Destroy(&badge->sceneObject());
        scenario.Tick();
    }
}

TEST_F(NewsBadgesTest, TheUpgradeBadgeShowsForAnUpgradableItemAtOrAfterTheFirstEquippedOne) {
    // The position in the case's list matters as well as the two flags, because items are pushed
    // in that order.
    struct Item {
        bool equipped;
        bool upgradable;
    };
    struct Case {
        std::string name;
        std::vector<Item> items;
        bool upgrade;
    };
    // The search starts at the first equipped item and includes it. In {false, true}, {true,
    // false} the upgradable item is at 0 and the equipped one at 1, so nothing is found. Swapping
    // them puts the equipped one at 0 and the upgradable one at 1, which shows. With nothing
    // equipped there is no starting point and the image stays off.
    const std::vector<Case> cases{
        {"upgradable before the equipped one", {{false, true}, {true, false}}, false},
        {"upgradable after the equipped one", {{true, false}, {false, true}}, true},
        {"the equipped one upgradable", {{true, true}}, true},
        {"nothing equipped", {{false, true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::UI::Image* image = nullptr;
        auto* badge = MakeBadge<NewsIndicatorByEquipmentTypeView>("weapon", &image);
        auto* upgrade = Engine::SceneObject::Create("upgrade", root)->AddComponent<Engine::UI::Image>();
        badge->SetEntityTypes(EntityType::EquipmentItem, EntityType::SmithyUnlock);
        badge->SetSlot(HeroType::Alesha, EquipmentType::Weapon);
        badge->SetUpgradeParts(nullptr, nullptr, upgrade);
        badge->SetCurrencyEntityTypes({EntityType::CurrencyGold});
        scenario.Tick();
        // Gives each item its own id, "w0", "w1" and so on, so that a later item is not taken for
        // an update of an earlier one. The upgradable flag is captured by value because the
        // callable is stored in the record and may outlive the loop variable.
        int n = 0;
        for (const auto& item : c.items)
            Push(EntityType::EquipmentItem,
                 std::make_shared<EquipmentItemInfo>("w" + std::to_string(n++), ItemType::AleshaWeaponItem,
                                                     EquipmentItemState::Unlock, item.equipped,
                                                     [up = item.upgradable] { return up; }));
        // An item of another slot and another hero's item change nothing.
        Push(EntityType::EquipmentItem,
             std::make_shared<EquipmentItemInfo>("armor", ItemType::AleshaArmorItem, EquipmentItemState::Unlock, true,
                                                 [] { return true; }));
        Push(EntityType::EquipmentItem,
             std::make_shared<EquipmentItemInfo>("ilya", ItemType::IlyaWeaponItem, EquipmentItemState::Unlock, true,
                                                 [] { return true; }));
        // Carries no amount, just the notice that the currency changed. The upgrade result has to
        // be right after this notice too, and the record's plain base class must not upset the
        // badge.
        Push(EntityType::CurrencyGold, std::make_shared<Metagame::BaseRefreshInfo>());
        EXPECT_EQ(upgrade->enabled(), c.upgrade);
        // The items are in the Unlock state and not ReadyToOpen, so the image for new items has no
        // reason to show.
        EXPECT_FALSE(image->enabled());
        Engine::Object::Destroy(&badge->sceneObject());
        // The upgrade image stands under the root and not under the badge, so destroying the badge
        // does not remove it.
        Engine::Object::Destroy(&upgrade->sceneObject());
        scenario.Tick();
    }
}

TEST_F(NewsBadgesTest, AnUnopenedItemOfTheHeroShowsNewInsteadOfUpgrade) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorByEquipmentTypeView>("weapon", &image);
    auto* upgrade = Engine::SceneObject::Create("upgrade", root)->AddComponent<Engine::UI::Image>();
    badge->SetEntityTypes(EntityType::EquipmentItem, EntityType::SmithyUnlock);
    badge->SetSlot(HeroType::Alesha, EquipmentType::Weapon);
    badge->SetUpgradeParts(nullptr, nullptr, upgrade);
    scenario.Tick();
    // Equipped and upgradable at once, so the upgrade image shows straight after this push,
    // without any currency record.
    Push(EntityType::EquipmentItem,
         std::make_shared<EquipmentItemInfo>("old", ItemType::AleshaWeaponItem, EquipmentItemState::Unlock, true,
                                             [] { return true; }));
    EXPECT_TRUE(upgrade->enabled());
    // The old item is still upgradable, but an unopened one takes precedence: the new image goes
    // on and the upgrade image goes off, so the two are never lit together here.
    Push(EntityType::EquipmentItem, std::make_shared<EquipmentItemInfo>("new", ItemType::AleshaWeaponItem,
                                                                        EquipmentItemState::ReadyToOpen, false));
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(upgrade->enabled());
    // Neither item belongs to Ilya, so changing the hero has to re-evaluate both images without a
    // new record.
    badge->SetHeroType(HeroType::Ilya);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(upgrade->enabled());
}

TEST_F(NewsBadgesTest, TheFreeChestSourceStepsUpOnceWhenItsTimerRunsOutOnRealTime) {
    Engine::UI::Image* image = nullptr;
    auto* counted = MakeCounted(&image);
    auto* source = MakeBadge<NewIndicatorFreeChestReady>("freeChest");
    source->SetNewsViews({counted});
    source->SetEntityType(EntityType::StoreStashPlace_1);
    scenario.Tick();
    const auto now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
    // Due in 30 seconds, that is 30 * 10,000,000 = 300,000,000 ticks from now. The source must
    // wait for this by itself, as no further record is pushed.
    Push(EntityType::StoreStashPlace_1, std::make_shared<Metagame::Store::StoreProductViewInfo>(
                                            std::make_shared<Metagame::Store::TimeGetInfo>(now + 30LL * 10'000'000)));
    EXPECT_EQ(counted->refCount(), 0);
    Engine::Time::SetTimeScale(0.0); // a paused game does not hold the real-time wait
    // After 29 one-second frames the timer still has a second to run. Two more make 31 and the
    // count becomes 1. Another 40 must not raise it again, because the source steps once per
    // change.
    scenario.Tick(1.0, 29);
    EXPECT_EQ(counted->refCount(), 0);
    scenario.Tick(1.0, 2);
    EXPECT_EQ(counted->refCount(), 1);
    scenario.Tick(1.0, 40);
    EXPECT_EQ(counted->refCount(), 1);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // here. EXPECT failures do not end the test, so this line is still reached after one.
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(NewsBadgesTest, ANewRecordCancelsTheWaitOfTheOneBefore) {
    Engine::UI::Image* image = nullptr;
    auto* counted = MakeCounted(&image);
    auto* source = MakeBadge<NewIndicatorFreeChestReady>("freeChest");
    source->SetNewsViews({counted});
    source->SetEntityType(EntityType::StoreStashPlace_1);
    scenario.Tick();
    // Reads the clock on each call, because time moves on between the pushes; an offset from a
    // single early now would make the later timers too short.
    const auto freeIn = [](double seconds) {
        const auto now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
        return std::make_shared<Metagame::Store::StoreProductViewInfo>(
            std::make_shared<Metagame::Store::TimeGetInfo>(now + static_cast<std::int64_t>(seconds * 1e7)));
    };
    Push(EntityType::StoreStashPlace_1, freeIn(10));
    scenario.Tick(1.0, 5);
    // Arrives 5 seconds into the 10-second wait and is already due. The source steps up at once
    // and has to drop the pending wait.
    Push(EntityType::StoreStashPlace_1, freeIn(0));
    EXPECT_EQ(counted->refCount(), 1) << "time already up: at once";
    scenario.Advance(Runtime::TimeSpan::FromSeconds(1));
    Push(EntityType::StoreStashPlace_1, freeIn(100));
    EXPECT_EQ(counted->refCount(), 0) << "a new timer steps down";
    // With the 5 seconds ticked earlier, at least 25 have passed since the first record, well
    // beyond its 10. A wait that was still alive would have raised the count by now.
    scenario.Tick(1.0, 20);
    EXPECT_EQ(counted->refCount(), 0) << "the first record's wait would have ended by now";
    // Together with the previous 20 this makes 110 seconds, past the 100 of the last record. A
    // count of exactly 1 shows that a single wait was left to fire.
    scenario.Tick(1.0, 90);
    EXPECT_EQ(counted->refCount(), 1);
}

TEST_F(NewsBadgesTest, UnlockViewsSwapIconAndLockAndRevealContentOnce) {
    auto* changer = MakeBadge<ChangerUnlockContentView>("changer");
    auto* icon = Engine::SceneObject::Create("icon", root)->AddComponent<Engine::UI::Image>();
    auto* lock = Engine::SceneObject::Create("lock", root)->AddComponent<Engine::UI::Image>();
    changer->SetImages(icon, lock);
    changer->SetUnlockContentRefreshs({EntityType::RaidsUnlock});
    auto* reveal = MakeBadge<HideShowUnlockContentView>("reveal");
    auto* content = Engine::SceneObject::Create("content", root);
    reveal->SetContent(&content->transform());
    // Registers for the same entity type as the changer above, so one push has to reach both views
    // and a second registration must not replace the first.
    reveal->SetUnlockContentEntityTypes({EntityType::RaidsUnlock});
    scenario.Tick();
    // The content is created active and no record has been sent, so it is the view's start that
    // hides it.
    EXPECT_FALSE(content->activeSelf());

    Push(EntityType::RaidsUnlock, Unlocked(EntityType::RaidsUnlock, false));
    EXPECT_FALSE(icon->sceneObject().activeSelf());
    EXPECT_TRUE(lock->sceneObject().activeSelf());
    EXPECT_FALSE(content->activeSelf());

    Push(EntityType::RaidsUnlock, Unlocked(EntityType::RaidsUnlock));
    EXPECT_TRUE(icon->sceneObject().activeSelf());
    EXPECT_FALSE(lock->sceneObject().activeSelf());
    EXPECT_TRUE(content->activeSelf());

    // The feature is locked again, but the reveal works in one direction: a locked record is no
    // reason to hide content that has been shown.
    Push(EntityType::RaidsUnlock, Unlocked(EntityType::RaidsUnlock, false));
    EXPECT_TRUE(content->activeSelf()) << "nothing hides it again";
}

TEST_F(NewsBadgesTest, TheMultiTypeBadgeCountsItemsOfEveryListedType) {
    Engine::UI::Image* image = nullptr;
    auto* badge = MakeBadge<NewsIndicatorMultiTypeView>("multi", &image);
    badge->SetEntityTypes({EntityType::LaboratoryItem, EntityType::EquipmentItem}, EntityType::LaboratoryUnlock);
    // The base count applies to the total over the listed types, not to each type. The bomb alone
    // gives 1, which is not above 1. The sword comes in under the other type and makes 2, so the
    // image shows.
    badge->SetBaseCount(1);
    scenario.Tick();
    Push(EntityType::LaboratoryUnlock, Unlocked(EntityType::LaboratoryUnlock));
    Push(EntityType::LaboratoryItem, Bomb("bomb", true));
    EXPECT_FALSE(image->enabled());
    Push(EntityType::EquipmentItem, std::make_shared<EquipmentItemInfo>("sword", ItemType::AleshaWeaponItem,
                                                                        EquipmentItemState::ReadyToOpen, false));
    EXPECT_TRUE(image->enabled());
}

} // namespace
