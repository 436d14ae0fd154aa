/*
 * Tests the registry that leads a record for an entity type to the callbacks registered for it:
 * order of calls, removal by object and method, changes made while a refresh runs, typed and
 * scoped registrations. The views are small structs, most of which write to a shared journal, so
 * one comparison checks both who was called and in what order. Other tests follow the controller
 * through its first two frames, through a registration sent by event, and through the lookup of
 * the download controller.
 */
#include "ui/metagame/MetaGameUIController.h"
#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Metagame::BaseRefreshInfo;
using Metagame::EntityType;
using UI::Metagame::EntityRefresher;
using UI::Metagame::MetaGameUIController;
using UI::Metagame::OperationType;

namespace {

using Journal = std::vector<std::string>;

// A view whose refresher notes its name and the record it got.
struct View {
    std::string name;
    // Not owned; the journal must outlive the view.
    Journal* journal;
    void Refresh(const std::shared_ptr<BaseRefreshInfo>& info) {
        // A missing record is noted and not skipped, so a test can see that null was passed
        // through.
        journal->push_back(name + (info ? ":record" : ":none"));
    }
    // Two refreshers bound to the same view and method compare equal, which lets Unregister find
    // an entry with a freshly made one. The view must stay where it is, since its address is
    // bound.
    EntityRefresher refresher() { return EntityRefresher::Bind(this, &View::Refresh); }
};

class MetaGameUIControllerTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    MetaGameUIController* controller = Engine::SceneObject::Create("ui")->AddComponent<MetaGameUIController>();
    // Declared before the views, which take its address.
    Journal journal;
    View a{"a", &journal};
    View b{"b", &journal};
    std::shared_ptr<BaseRefreshInfo> record = std::make_shared<BaseRefreshInfo>();

    void Register(View& view, EntityType type = EntityType::ChestSlot_1) {
        controller->RegisterEntityRefresher(OperationType::Register, type, view.refresher());
    }
    void Unregister(View& view, EntityType type = EntityType::ChestSlot_1) {
        controller->RegisterEntityRefresher(OperationType::Unregister, type, view.refresher());
    }
};

} // namespace

TEST_F(MetaGameUIControllerTest, RefreshCallsTheCallbacksOfTheTypeInRegistrationOrder) {
    Register(a);
    Register(b);
    // Under another type, so the refresh of ChestSlot_1 must leave it out; it is called below
    // through the callback fetched for ChestSlot_2.
    Register(b, EntityType::ChestSlot_2);
    controller->Refresh(EntityType::ChestSlot_1, record);
    EXPECT_EQ(journal, (Journal{"a:record", "b:record"}));

    journal.clear();
    controller->Refresh(EntityType::Mine, record); // nobody registered: nothing happens
    controller->GetEntityTypeRefresher(EntityType::ChestSlot_2)(nullptr);
    EXPECT_EQ(journal, (Journal{"b:none"}));
}

TEST_F(MetaGameUIControllerTest, UnregisteringRemovesTheLastOccurrenceMatchedByObjectAndMethod) {
    Register(a);
    Register(a);
    // Takes one of the two equal entries, so one call remains.
    Unregister(a);
    controller->Refresh(EntityType::ChestSlot_1, record);
    EXPECT_EQ(journal, (Journal{"a:record"})) << "registered twice, unregistered once";

    // One entry of a is left on ChestSlot_1; neither a view without an entry nor a type without
    // one may touch it.
    Unregister(b); // not registered: nothing changes
    Unregister(a, EntityType::Mine);
    Unregister(a);
    // The result is an empty callback and not one that does nothing, so it tests as false.
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::ChestSlot_1)) << "all removed: like never registered";
    journal.clear();
    controller->Refresh(EntityType::ChestSlot_1, record);
    EXPECT_TRUE(journal.empty());

    Register(b);
    controller->Refresh(EntityType::ChestSlot_1, record);
    EXPECT_EQ(journal, (Journal{"b:record"})) << "a new registration works as the first";
}

TEST_F(MetaGameUIControllerTest, TheForceRefresherFollowsEveryRegistrationButNoUnregistration) {
    Register(a); // no force refresher yet: only stored
    std::vector<EntityType> forced;
    controller->SetEntityForceRefresher([&](EntityType type) { forced.push_back(type); });
    Register(b, EntityType::CurrencyGold);
    Register(a, EntityType::LaboratoryUnlock);
    Unregister(b, EntityType::CurrencyGold);
    // Neither the registration made before the force refresher was set nor the unregistration is
    // in the list.
    EXPECT_EQ(forced, (std::vector<EntityType>{EntityType::CurrencyGold, EntityType::LaboratoryUnlock}));
    EXPECT_FALSE(controller->GetEntityIDRefresher("any id"));
}

TEST_F(MetaGameUIControllerTest, ARefreshRunsTheCallbacksItBeganWithAndAThrowingOneStopsTheRest) {
    View late{"late", &journal};
    // Changes the registry from inside the refresh: b is taken out and late put in while b still
    // waits for its turn.
    EntityRefresher first = [&](const std::shared_ptr<BaseRefreshInfo>&) {
        journal.push_back("first");
        Unregister(b);
        Register(late);
    };
    controller->RegisterEntityRefresher(OperationType::Register, EntityType::ChestSlot_1, first);
    Register(b);
    // Fetched before the refresh, thus made of first and b. After the refresh the registry holds
    // first and late instead.
    auto combined = controller->GetEntityTypeRefresher(EntityType::ChestSlot_1);
    controller->Refresh(EntityType::ChestSlot_1, record);
    // b still runs and late does not: the refresh works on the callbacks present at its start.
    EXPECT_EQ(journal, (Journal{"first", "b:record"}));

    journal.clear();
    combined(record);
    EXPECT_EQ(journal, (Journal{"first", "b:record"})) << "a combined callback keeps the callbacks it was made of";

    controller->RegisterEntityRefresher(OperationType::Register, EntityType::Mine,
                                        [](const std::shared_ptr<BaseRefreshInfo>&) { throw std::runtime_error("x"); });
    // Registered after the throwing callback, so it is next in line; the exception leaves Refresh
    // before a is reached.
    Register(a, EntityType::Mine);
    journal.clear();
    EXPECT_THROW(controller->Refresh(EntityType::Mine, record), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

namespace {

class CloseButtonDouble final : public Engine::Component, public UI::Metagame::View::ICloseButton {
public:
    std::vector<UI::Metagame::View::StateCloseButton> states;
    void Open(UI::Metagame::View::StateCloseButton state) override { states.push_back(state); }
};

class ChestFlyDouble final : public Engine::Component, public UI::Metagame::IChestFlyEffect {
public:
    std::vector<Engine::Component*> scrollers;
    void Init(Engine::Component* cameraScroller) override { scrollers.push_back(cameraScroller); }
};

// Has no behaviour; the test just compares its address with the one handed to the chest effect.
class Scroller final : public Engine::Component {};

} // namespace

TEST(MetaGameUIControllerStart, PutsTheCornerButtonHomeThenArmsTheChestFlyOneFrameLater) {
    Halvo::Testing::TestWorld world;
    auto& object = *Engine::SceneObject::Create("ui");
    auto* controller = object.AddComponent<MetaGameUIController>();
    auto* button = object.AddComponent<CloseButtonDouble>();
    auto* chestFly = object.AddComponent<ChestFlyDouble>();
    auto* scroller = object.AddComponent<Scroller>();
    controller->SetCloseButton(button);
    controller->SetChestFlyEffect(chestFly);
    controller->SetCameraScroller(scroller);

    // Checking between the two ticks pins the order: the button is set in the first, the scroll
    // position and the chest effect follow in the second.
    world.Tick();
    EXPECT_EQ(button->states, std::vector{UI::Metagame::View::StateCloseButton::ToHome});
    EXPECT_FALSE(controller->IsScrollPositionInited());
    EXPECT_TRUE(chestFly->scrollers.empty());
    world.Tick();
    EXPECT_TRUE(controller->IsScrollPositionInited());
    EXPECT_EQ(chestFly->scrollers, std::vector<Engine::Component*>{scroller});
    EXPECT_EQ(controller->fadeTime(), 0.3f);
}

TEST(MetaGameUIControllerStart, WithoutItsSceneWiringItStillMarksTheScrollPosition) {
    Halvo::Testing::TestWorld world;
    auto* controller = Engine::SceneObject::Create("ui")->AddComponent<MetaGameUIController>();
    // Two ticks carry it past the same two steps; button, chest effect and scroller are unset, and
    // the controller must pass them by.
    world.Tick(0.02, 2);
    EXPECT_TRUE(controller->IsScrollPositionInited());
}

TEST(MetaGameUIEvents, ARegisterRefreshEventReachesTheRegistryThroughItsBoundListener) {
    Halvo::Testing::TestWorld world;
    auto* controller = Engine::SceneObject::Create("ui")->AddComponent<MetaGameUIController>();
    UI::Metagame::RegisterRefreshEvent event;
    // What the scene data binds.
    event.AddPersistentListener(UI::Metagame::RegisterRefreshEvent::Listener::Bind(
        static_cast<UI::Metagame::IEntityRefreshProvider*>(controller),
        &UI::Metagame::IEntityRefreshProvider::RegisterEntityRefresher));
    Journal journal;
    View view{"view", &journal};
    // Goes from the event through the bound interface method into the registry, so the refresh
    // below finds the view.
    event.Invoke(OperationType::Register, EntityType::Ferma, view.refresher());
    controller->Refresh(EntityType::Ferma,
                        std::make_shared<Metagame::UnlockContentInfo>(EntityType::Ferma, false, true, "", ""));
    EXPECT_EQ(journal, (Journal{"view:record"}));
}

namespace {

// A view of unlock records, for the typed registrations: notes the records it is handed by reference and keeps the
// last one it is handed as a shared record.
struct UnlockView {
    Journal* journal;
    // Shares ownership of the record, so the test can compare it with the very one that was sent.
    std::shared_ptr<const Metagame::UnlockContentInfo> kept;
    void Refresh(const Metagame::UnlockContentInfo& info) { journal->push_back(info.Unlock ? "unlocked" : "locked"); }
    void Keep(const std::shared_ptr<const Metagame::UnlockContentInfo>& info) { kept = info; }
};

std::shared_ptr<Metagame::UnlockContentInfo> FermaUnlock(bool unlock) {
    return std::make_shared<Metagame::UnlockContentInfo>(EntityType::Ferma, false, unlock, "", "");
}

} // namespace

TEST_F(MetaGameUIControllerTest, AScopedRefresherStaysWhileItsSubscriptionLastsAndOutlivesTheController) {
    {
        // Its end at the closing brace is what withdraws the refresher.
        Runtime::ScopedSubscription subscription =
            controller->RegisterEntityRefresherScoped(EntityType::ChestSlot_1, a.refresher());
        controller->Refresh(EntityType::ChestSlot_1, record);
        EXPECT_EQ(journal, (Journal{"a:record"}));
    }
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::ChestSlot_1)) << "withdrawn with its subscription";

    Runtime::ScopedSubscription outlived =
        controller->RegisterEntityRefresherScoped(EntityType::ChestSlot_1, b.refresher());
    // Destroys at once, without waiting for a tick, so the subscription outlives its registry. The
    // fixture's controller pointer must not be used after this.
    Engine::Object::DestroyImmediate(&controller->sceneObject());
    outlived.Reset(); // the registry went first: nothing to withdraw
}

TEST_F(MetaGameUIControllerTest, ATypedRefresherGetsItsRecordsAndLogsOtherOnesOncePerRegistration) {
    // Starts the capture before the registrations, so that the errors they lead to are counted.
    Runtime::LogCapture log;
    UnlockView view{&journal, nullptr};
    // The parameter of the method passed in chooses the form: a reference gets the record's
    // content, a shared pointer the record itself. The view is declared before the subscriptions,
    // so they end first.
    Runtime::ScopedSubscription byReference =
        controller->RegisterEntityRefresher(EntityType::Ferma, &view, &UnlockView::Refresh);
    Runtime::ScopedSubscription shared =
        controller->RegisterEntityRefresher(EntityType::Ferma, &view, &UnlockView::Keep);
    controller->Refresh(EntityType::Ferma, FermaUnlock(true));
    const auto last = FermaUnlock(false);
    controller->Refresh(EntityType::Ferma, last);
    EXPECT_EQ(journal, (Journal{"unlocked", "locked"}));
    EXPECT_EQ(view.kept, last) << "the shared form hands over the record itself";
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);

    // Three rounds with a plain base record and with null reach two registrations, 12 wrong
    // deliveries in all, yet 2 errors are logged: each registration reports once and stays quiet
    // after that.
    for (int time = 0; time < 3; ++time) {
        controller->Refresh(EntityType::Ferma, record);
        controller->Refresh(EntityType::Ferma, nullptr);
    }
    EXPECT_EQ(journal.size(), 2u) << "other records and none are not delivered";
    EXPECT_EQ(view.kept, last);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u) << "once per registration";
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Ferma"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "UnlockContentInfo"));

    byReference.Reset();
    shared.Reset();
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::Ferma));
}

TEST(MetaGameUIEvents, AScopedRegistrationThroughTheEventUnregistersTheSameCallbackWhenItEnds) {
    Halvo::Testing::TestWorld world;
    UI::Metagame::RegisterRefreshEvent event;
    std::vector<std::pair<OperationType, EntityType>> invoked;
    // The callback that came with Register, kept to be called directly and to be compared on
    // Unregister.
    EntityRefresher registered;
    event.AddListener([&](OperationType operation, EntityType type, EntityRefresher refresher) {
        invoked.emplace_back(operation, type);
        if (operation == OperationType::Register)
            registered = refresher;
        else
            EXPECT_TRUE(refresher == registered) << "the callback it registered";
    });
    Journal journal;
    UnlockView view{&journal, nullptr};
    {
        // There is no controller here; the subscription itself stands for the pair of calls,
        // Register now and Unregister at the closing brace.
        Runtime::ScopedSubscription subscription =
            event.RegisterEntityRefresher(EntityType::Ferma, &view, &UnlockView::Refresh);
        registered(FermaUnlock(true));
        EXPECT_EQ(journal, (Journal{"unlocked"}));
    }
    EXPECT_EQ(invoked,
              (std::vector<std::pair<OperationType, EntityType>>{{OperationType::Register, EntityType::Ferma},
                                                                 {OperationType::Unregister, EntityType::Ferma}}));
}

namespace {

// Empty; it just gives the lookup a component to start from.
struct Asking final : Engine::Component {};

TEST_F(MetaGameUIControllerTest, HandsOutTheMapsDownloadControllerToTheObjectsBelowIt) {
    auto* button = Engine::SceneObject::Create("button");
    // The button has to sit below the controller, where the lookup can reach it.
    button->transform().SetParent(&controller->transform());
    auto* asking = button->AddComponent<Asking>();
    EXPECT_EQ(Data::FindDownloadController(*asking), nullptr) << "a scene without one has none";
    auto* download = Engine::SceneObject::Create("download")->AddComponent<Data::DownloadController>();
    controller->SetDownloadController(download);
    EXPECT_EQ(Data::FindDownloadController(*asking), download);
}

} // namespace
