/*
 * Pushes subscription records through the UI controller to one slot and reads back what the slot
 * put on its widgets. The fixture builds the slot's scene with a locked and an unlocked face, a
 * price, a button and a gift object, all wired before the slot is activated. Info makes a record
 * for a purchase state, Push delivers it by entity type, and the record's actions write to calls
 * when the button is clicked. Analytics events end up in a recording back end that Reported
 * drains, so a call sees what came since the last one.
 */
#include "metagame/store/SubscriptionSlot.h"
#include "metagame/store/Registration.h"

#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"

#include "ui/metagame/MetaGameUIController.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using UI::Metagame::Windows::MainWindow::BaseWindow;
using Calls = std::vector<std::string>;

// Sits on the canvas above the slot and lets a test choose where the store was opened from. With
// the default, Any, a held subscription is expected to report nothing.
class OpenWindowHelperStandIn : public Engine::Component, public IOpenWindowHelper {
public:
    Data::FromScreen GetFromScreen() const override { return fromScreen; }
    Data::FromScreen fromScreen = Data::FromScreen::Any;
};

Engine::UI::LocalizedText* Label(const std::string& name, Engine::SceneObject* parent) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::Text>();
    return object->AddComponent<Engine::UI::LocalizedText>();
}

// A slot of the store window as the scene builds it: two faces with two perk lines each, under the map's UI
// controller and the store's window-opening service.
class SubscriptionSlotTest : public ::testing::Test {
protected:
    SubscriptionSlotTest() {
        RegisterTypes();
        helper = canvas->AddComponent<OpenWindowHelperStandIn>();
        Engine::SceneObject* object = Engine::SceneObject::Create("slot", canvas);
        // Kept inactive while it is being wired. Activating it at the end, followed by a tick,
        // lets the slot start with its entity type, faces, terms and parts already set.
        object->SetActive(false);
        slot = object->AddComponent<SubscriptionSlot>();
        SubscriptionSlot::Face faces[2];
        for (int face = 0; face < 2; ++face) {
            auto* state = Engine::SceneObject::Create(face == 0 ? "locked" : "unlocked", object);
            faces[face].state = state->AddComponent<BaseWindow>();
            faces[face].title = Label("title", state);
            for (int line = 0; line < 2; ++line) {
                auto* bust = Engine::SceneObject::Create("line", state)->AddComponent<GameBustSlot>();
                bust->SetLabel(Label("text", &bust->sceneObject()));
                faces[face].lines.push_back(bust);
            }
        }
        locked = faces[0];
        unlocked = faces[1];
        slot->SetEntityType(EntityType::StoreSubscriptionSlot_2);
        slot->SetFaces(locked, unlocked);
        // The last entry fills the {0} of the record's price: "499<sprite=0 {0}>" becomes
        // "499<sprite=0 color=#FFF>".
        slot->SetTerms({"buy", "retry", "price_format", "no_internet", "color=#FFF"});
        button = Engine::SceneObject::Create("button", object)->AddComponent<Engine::UI::Button>();
        buttonLabel = Label("label", &button->sceneObject());
        price = Label("price", object);
        dailyGift = Engine::SceneObject::Create("gift", object);
        slot->SetParts(price, button, buttonLabel, dailyGift);
        object->SetActive(true);
        scenario.Tick();
    }

    // Perk n gets the term perk_n and the argument n + 2, so the default of two perks gives perk_0
    // with "2" and perk_1 with "3". The actions capture the fixture and must not be run after it
    // is gone.
    std::shared_ptr<SubscribeInfo> Info(PurchaseState state, std::size_t perks = 2) {
        auto info = std::make_shared<SubscribeInfo>();
        info->SubscriptionName = "subscription_prince";
        for (std::size_t perk = 0; perk < perks; ++perk)
            info->BuffDescriptions.push_back({"perk_" + std::to_string(perk), {std::to_string(perk + 2)}});
        info->PriceText = "499<sprite=0 {0}>";
        info->HasDailyGift = state == PurchaseState::Purchased;
        info->PurchaseState = state;
        info->BuyAction = [this] { calls.push_back("buy"); };
        info->RefreshAction = [this] { calls.push_back("refresh"); };
        return info;
    }
    void Push(const std::shared_ptr<BaseRefreshInfo>& info) { ui->Refresh(EntityType::StoreSubscriptionSlot_2, info); }
    std::vector<Halvo::Testing::ReportedEvent> Reported(const std::string& name) {
        // Events are gathered after a tick, so that those still waiting can reach the recorder.
        // The clearing below drops events of other names too.
        scenario.Tick();
        std::vector<Halvo::Testing::ReportedEvent> found;
        std::copy_if(received->begin(), received->end(), std::back_inserter(found),
                     [&name](const auto& event) { return event.name == name; });
        received->clear();
        return found;
    }
    // Looks at the line's own object, so the answer does not depend on which face is open.
    static bool Shown(const GameBustSlot* line) { return line->sceneObject().activeSelf(); }

    // Members are initialised in this order: the scenario before the scene objects, and canvas
    // before the ui component added to it. They all exist by the time the constructor body runs.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> received = Halvo::Testing::RecordingBackEnd::Install();
    Engine::SceneObject* canvas = Engine::SceneObject::Create("canvas");
    UI::Metagame::MetaGameUIController* ui = canvas->AddComponent<UI::Metagame::MetaGameUIController>();
    OpenWindowHelperStandIn* helper = nullptr;
    SubscriptionSlot* slot = nullptr;
    SubscriptionSlot::Face locked;
    SubscriptionSlot::Face unlocked;
    Engine::UI::Button* button = nullptr;
    Engine::UI::LocalizedText* buttonLabel = nullptr;
    Engine::UI::LocalizedText* price = nullptr;
    Engine::SceneObject* dailyGift = nullptr;
    Calls calls;
};

TEST_F(SubscriptionSlotTest, EachPurchaseStateShowsItsFaceTextsAndButton) {
    struct Case {
        PurchaseState state;
        bool lockedOpen;
        std::string price;
        std::vector<std::string> priceArguments;
        std::string label;
        Calls click;
        bool gift;
    };
    const std::vector<Case> cases = {
        {PurchaseState::Unknown, true, "no_internet", {}, "retry", {"refresh"}, false},
        {PurchaseState::NotPurchased, true, "price_format", {"499<sprite=0 color=#FFF>"}, "buy", {"buy"}, false},
        {PurchaseState::Purchased, false, "", {}, "", {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Runtime::EnumName(test.state));
        // Blanks what the previous case wrote. The Purchased row expects an empty price and label,
        // which text left by NotPurchased could spoil.
        price->SetTerm("");
        price->SetFormatArguments({});
        buttonLabel->SetTerm("");
        dailyGift->SetActive(false);
        calls.clear();
        Push(Info(test.state));
        // Half a second in five ticks gives the two faces time to open and close.
        scenario.Tick(0.1, 5);
        EXPECT_EQ(locked.state->IsOpenedSelf(), test.lockedOpen);
        EXPECT_EQ(unlocked.state->IsOpenedSelf(), !test.lockedOpen);
        const SubscriptionSlot::Face& shown = test.lockedOpen ? locked : unlocked;
        EXPECT_EQ(shown.title->term(), "subscription_prince");
        EXPECT_EQ(shown.lines[1]->GetComponentInChildren<Engine::UI::LocalizedText>()->term(), "perk_1");
        EXPECT_EQ(price->term(), test.price);
        EXPECT_EQ(price->formatArguments(), test.priceArguments);
        EXPECT_EQ(buttonLabel->term(), test.label);
        EXPECT_EQ(dailyGift->activeSelf(), test.gift);
        button->onClick().Invoke();
        EXPECT_EQ(calls, test.click);
    }
}

TEST_F(SubscriptionSlotTest, ARefreshDropsTheEarlierButtonListenerAndIgnoresOtherRecords) {
    Push(Info(PurchaseState::NotPurchased));
    Push(Info(PurchaseState::Unknown));
    // This record is not a SubscribeInfo, so the slot must keep the state of the push before it.
    // Had the listeners piled up, the click would give buy and then refresh.
    Push(std::make_shared<BaseRefreshInfo>());
    button->onClick().Invoke();
    EXPECT_EQ(calls, Calls{"refresh"});

    Push(Info(PurchaseState::Purchased));
    button->onClick().Invoke();
    EXPECT_EQ(calls, Calls{"refresh"}) << "a held subscription's button calls nothing";
    EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

TEST_F(SubscriptionSlotTest, DescriptionLinesShowTheirPerkOrHide) {
    struct Case {
        std::size_t perks;
        bool first;
        bool second;
    };
    // With two lines, a third perk is not shown. Going from 3 down to 0 also checks that lines
    // shown earlier are hidden again.
    for (const Case& test : {Case{3, true, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(test.perks);
        Push(Info(PurchaseState::Unknown, test.perks));
        EXPECT_EQ(Shown(locked.lines[0]), test.first);
        EXPECT_EQ(Shown(locked.lines[1]), test.second);
    }
    // After the case with no perks the first line has to come back, with perk 0's argument, 0 + 2.
    Push(Info(PurchaseState::Unknown, 1));
    EXPECT_EQ(locked.lines[0]->GetComponentInChildren<Engine::UI::LocalizedText>()->formatArguments(),
              std::vector<std::string>{"2"});
}

TEST_F(SubscriptionSlotTest, AHeldSubscriptionReportsOnEveryRefreshOnlyWhileTheStoreWasOpenedFromAMission) {
    Push(Info(PurchaseState::Purchased));
    EXPECT_TRUE(Reported("has_subscription").empty()) << "opened from the map";

    helper->fromScreen = Data::FromScreen::FromGame;
    Push(Info(PurchaseState::Purchased));
    Push(Info(PurchaseState::Purchased));
    // This third push is of a subscription that is not held and adds no event, so two are
    // expected: one per refresh, not one per opening of the store.
    Push(Info(PurchaseState::NotPurchased));
    const auto reported = Reported("has_subscription");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].Get<std::string>("Version"), "0.0.8");
}

TEST_F(SubscriptionSlotTest, ADestroyedSlotLeavesTheRegistry) {
    Engine::Object::Destroy(&slot->sceneObject());
    // The lookup comes after a tick, which lets the destruction finish.
    scenario.Tick();
    EXPECT_FALSE(ui->GetEntityTypeRefresher(EntityType::StoreSubscriptionSlot_2));
}

} // namespace
} // namespace Metagame::Store
