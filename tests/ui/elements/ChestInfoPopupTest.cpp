/*
 * Builds the chest pop-up from JSON templates written here and checks what its rows, button,
 * opening time and price refresh show for a given chest. The fixture registers types and terms,
 * instantiates the template and hands the pop-up a scripted pricing double. A test then fills it
 * through SetInfo, lets time pass with ticks and reads the texts back by object path. The last
 * tests cover an info button that opens a provider's pop-up, a segmented progress bar and the
 * sample pop-up loaded from the content directory.
 */
#include "ui/elements/ChestInfoPopup.h"
#include "ui/elements/ChestInfoButton.h"
#include "ui/elements/MissionProgressBar.h"
#include "ui/elements/Registration.h"
#include "ui/utils/PriceUtils.h"

#include "data/inventory/IChestUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Metagame::ChestButtonInfo;
using Metagame::ChestFillingInfo;
using Metagame::ChestItemParamInfo;
using Metagame::ChestItemType;
using Metagame::MetagameTablesData::Chests::CardFilterType;
using Metagame::MetagameTablesData::Chests::StateChest;
using UI::Elements::ChestInfoPopup;

namespace {

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. A template
// that does not read fails the test with the reader's message and gives null.
std::unique_ptr<Engine::Template> ReadTemplate(std::string_view text) {
    auto read = Engine::Template::Read(text, "Test.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    return read.Ok() ? std::move(read).value() : nullptr;
}

// A slot's object: its count text and the hero of card rows.
std::string Slot(int index) {
    // Each slot owns a block of ids: slot 2 has 120 for its component, 121 for the count text and
    // 122 for the owner text. The pop-up's "_slots" list refers to the component ids 100 to 150,
    // so a change of this formula must be made there too.
    const int id = 100 + index * 10;
    return R"({"name": "Slot)" + std::to_string(index) + R"(", "components": [
        {"type": "ItemChestInfoSlot", "id": )" +
           std::to_string(id) + R"(, "fields": {"_countText": {"ref": )" + std::to_string(id + 1) +
           R"(}, "_cardOwnerText": {"ref": )" + std::to_string(id + 2) + R"(}}}],
        "children": [{"name": "Count", "components": [{"type": "Text", "id": )" +
           std::to_string(id + 1) + R"(}]},
                     {"name": "Owner", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": )" +
           std::to_string(id + 2) + R"(}]}]})";
}

// The chest pop-up as content places it: two hero rows in the special group, four more rows, the action button
// and the opening time. Amount formats: "{0}-{1}" and "x{0}"; no entry for Herbage.
std::string PopupTemplate() {
    // Slots 0 and 1 are children of the special group and slots 2 to 5 sit directly under the
    // pop-up; the fixture's path helpers depend on this split. The remaining ids stay below 100,
    // out of the way of the slots' blocks.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Popup", "components": [{"type": "CanvasGroup"}, {"type": "ChestInfoPopup", "fields": {
            "_heroInfos": [{"CardFilterType": 3, "HeroText": "Hero/Ilya"}],
            "_itemInfos": [{"ChestItemType": 0, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 1, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 2, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 4, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 5, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 6, "Format2": "{0}-{1}", "Format1": "x{0}"},
                           {"ChestItemType": 7, "Format2": "{0}-{1}", "Format1": "x{0}"}],
            "_specialItemGroup": {"ref": 50},
            "_slots": [{"ref": 100}, {"ref": 110}, {"ref": 120}, {"ref": 130}, {"ref": 140}, {"ref": 150}],
            "_chestName": {"ref": 60},
            "_buttonGroup": {"ref": 70}, "_button": {"ref": 71}, "_buttonText": {"ref": 72},
            "_startOpenLocText": "Chest/Start", "_freeOpenLocText": "Chest/Free", "_openLocText": "Chest/Open",
            "_priceFormatLocText": "Chest/Price",
            "_timeGroup": {"ref": 80}, "_timeText": {"ref": 81},
            "_timeHoursLocFormat": "Time/Hours", "_timeMinutesLocFormat": "Time/Minutes",
            "_timeSecondsLocFormat": "Time/Seconds"}}],
         "children": [
            {"name": "Special", "id": 50, "children": [)" +
           Slot(0) + "," + Slot(1) + "]}," + Slot(2) + "," + Slot(3) + "," + Slot(4) + "," + Slot(5) + R"(,
            {"name": "Name", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 60}]},
            {"name": "ButtonGroup", "id": 70, "children": [{"name": "Button", "components": [
                {"type": "Button", "id": 71}, {"type": "Text"}, {"type": "LocalizedText", "id": 72}]}]},
            {"name": "Time", "id": 80, "children": [{"name": "Text", "components": [{"type": "Text", "id": 81}]}]}
         ]}]}]})";
}

// The chest rules' speed-up pricing: answers in turn, each a price (or none once the time is up) and the seconds
// to the next ask.
class ChestUtilsDouble : public Metagame::Chests::IChestUtils {
public:
    // The pop-up tests need just the pricing, so this and the next method only satisfy the
    // interface.
    void GenerateChestItemSet(const Metagame::MetagameTablesData::MetagameData&, const Metagame::Inventory::Inventory&,
                              std::string_view, Metagame::Inventory::InventoryItemSet&) override {}
    std::shared_ptr<ChestFillingInfo>
    MakeChestFillingInfo(const Metagame::MetagameTablesData::Chests::ChestData&) override {
        return nullptr;
    }

    // No emeralds means that the time has run out, which is different from a price of 0.
    struct Answer {
        std::optional<int> emeralds;
        double seconds;
    };

    // Uses up the front answer and treats an empty queue as time run out. A price goes to
    // refreshAction and then buyAction, and the wait is returned: {5, 60.0} reports 5 emeralds and
    // wants the next ask after 60 s. Without a price closeAction runs and 0 is returned, which
    // tells the pop-up to stop asking.
    double PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                        const PriceAction& buyAction, const std::function<void()>& closeAction) override {
        ++asks;
        lastTicks = unlockedTicks;
        lastPricePerMinute = pricePerMinute;
        // A copy, since the element itself is removed from the queue before the answer is used.
        const Answer answer = answers.empty() ? Answer{std::nullopt, 0.0} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (!answer.emeralds) {
            closeAction();
            return 0.0;
        }
        const Metagame::Price price = Emeralds(*answer.emeralds);
        refreshAction(price);
        buyAction(price);
        return answer.seconds;
    }

    static Metagame::Price Emeralds(int count) {
        return Metagame::Price(Metagame::PriceCurrency(Metagame::CurrencyType::Emerald, count));
    }

    std::deque<Answer> answers;
    // Counts the calls, including those answered from an empty queue, so a test can see whether
    // the refresh is still running.
    int asks = 0;
    // The arguments of the latest call, kept to check that the pop-up passes on the chest's own
    // values.
    std::int64_t lastTicks = 0;
    float lastPricePerMinute = 0.0f;
};

// No value gives an empty function, which marks a bound as absent; a bound of 0 is a function that
// returns 0. The number is captured by copy, so the function does not depend on the argument's
// lifetime.
std::function<std::int32_t()> Amount(std::optional<int> value) {
    if (!value)
        return {};
    return [v = *value] { return v; };
}

// Either bound may be missing. With the formats of the test template, 5 and 10 read "5-10", while
// a minimum of 3 alone reads "x3".
ChestItemParamInfo Line(ChestItemType type, std::optional<int> minimum, std::optional<int> maximum) {
    return ChestItemParamInfo{type, Amount(minimum), Amount(maximum)};
}

class ChestInfoPopupTest : public ::testing::Test {
protected:
    ChestInfoPopupTest() {
        // The template names its components by string, so the types must be registered before it
        // is instantiated. The terms are loaded first as well, because the pop-up's texts are
        // looked up in them.
        UI::Elements::RegisterTypes();
        Engine::Localization::LocalizationManager::LoadTermsFromJson(R"({"languages":["English"],"terms":{
            "Chest/Start":["Start"], "Chest/Free":["Open free"], "Chest/Open":["Open"],
            "Chest/Price":["Speed up {0}"], "Hero/Ilya":["Ilya"], "Chest/Epic":["Epic chest"], "Chest/Name":["Chest"],
            "Time/Hours":["{0} h"], "Time/Minutes":["{0} min"], "Time/Seconds":["{0} s"]}})");
        proto = ReadTemplate(PopupTemplate());
        root = Engine::Object::Instantiate(proto.get());
        popup = Find("Popup")->GetComponent<ChestInfoPopup>();
        popup->SetChestUtils(&chestUtils);
    }

    // Paths start below the root canvas, hence the leading "Popup".
    Engine::SceneObject* Find(std::string_view path) const { return driver.Find(*root, path); }
    // Looks at the object's own flag and not at its parents: a slot in the hidden special group
    // can still count as shown.
    bool Shown(std::string_view path) const { return Find(path)->activeSelf(); }
    std::string SlotText(int index) const {
        const std::string base = index < 2 ? "Popup/Special/Slot" : "Popup/Slot";
        return Find(base + std::to_string(index) + "/Count")->GetComponent<Engine::UI::Text>()->text();
    }
    // Returns the term's key, such as "Hero/Ilya", and not the translated name.
    std::string SlotOwner(int index) const {
        const std::string base = index < 2 ? "Popup/Special/Slot" : "Popup/Slot";
        return Find(base + std::to_string(index) + "/Owner")->GetComponent<Engine::UI::LocalizedText>()->term();
    }
    bool SlotShown(int index) const {
        return Shown((index < 2 ? "Popup/Special/Slot" : "Popup/Slot") + std::to_string(index));
    }
    std::string ButtonText() const {
        return Find("Popup/ButtonGroup/Button")->GetComponent<Engine::UI::Text>()->text();
    }

    // A chest with one line of gold and a button in the given state. The price per minute and the
    // unlock ticks are set so that a test can find the same numbers again in the pricing double.
    // Without an action the button gets an empty function.
    std::shared_ptr<ChestFillingInfo> Chest(StateChest state, std::function<void()> action = {}) const {
        auto chest = std::make_shared<ChestFillingInfo>();
        chest->ChestName = "Chest/Name";
        chest->ChestItemParamInfos = {Line(ChestItemType::Gold, 5, 10)};
        chest->ChestButtonInfo = std::make_shared<ChestButtonInfo>();
        chest->ChestButtonInfo->StateChest = state;
        chest->ChestButtonInfo->ButtonAction = std::move(action);
        chest->ChestButtonInfo->PricePerMinute = 2.0f;
        chest->ChestButtonInfo->UnlockedTicks = 123456789;
        return chest;
    }

    Halvo::Testing::Scenario scenario;
    // Built from the scenario, which must therefore stay declared before it.
    Halvo::Testing::WindowDriver driver{scenario};
    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* root = nullptr;
    ChestInfoPopup* popup = nullptr;
    ChestUtilsDouble chestUtils;
};

TEST_F(ChestInfoPopupTest, RowsFollowTheLinesByKindAndAmountsFromTheFirstRowOrTheSpecialGroup) {
    struct Case {
        const char* name;
        CardFilterType filter;
        std::vector<ChestItemParamInfo> lines;
        // Per slot: the text, or none for a hidden slot; slots 0 and 1 only count with a filter.
        std::vector<std::optional<std::string>> rows;
        std::string owner;
    };
    // In the first case rows begin at slot 2. Scrolls with 0 to 0 and Herbage, which has no
    // format, take no slot; equal bounds give "x5" and a minimum alone "x3". Bombs with just a
    // maximum keep a slot but show no text, and Metal finds all four slots taken. In the second
    // case the filter opens the special group, so rows begin at slot 0 and carry the hero's term.
    const std::vector<Case> cases = {
        {"no hero filter",
         CardFilterType::All,
         {Line(ChestItemType::Gold, 5, 10), Line(ChestItemType::Scrolls, 0, 0), Line(ChestItemType::Gems, 5, 5),
          Line(ChestItemType::Herbage, 3, 4), Line(ChestItemType::Potions, 3, std::nullopt),
          Line(ChestItemType::Bombs, std::nullopt, 7), Line(ChestItemType::Metal, 1, 2)},
         {std::nullopt, std::nullopt, "5-10", "x5", "x3", ""},
         ""},
        {"one hero's cards",
         CardFilterType::Ilya,
         {Line(ChestItemType::Cards, 2, 4), Line(ChestItemType::Gold, 10, std::nullopt),
          Line(ChestItemType::Gems, 1, 1)},
         {"2-4", "x10", "x1", std::nullopt, std::nullopt, std::nullopt},
         "Hero/Ilya"},
    };
    // One pop-up serves both cases, so the second fill also has to hide slots 3 to 5, which the
    // first had shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chest = std::make_shared<ChestFillingInfo>();
        chest->CardFilterType = c.filter;
        chest->ChestName = "Chest/Epic";
        chest->ChestItemParamInfos = c.lines;
        popup->SetInfo(chest);
        EXPECT_EQ(Shown("Popup/Special"), c.filter != CardFilterType::All);
        // Without a filter the special group is hidden as a whole, so the state of its two slots
        // does not matter and they are skipped.
        for (int slot = c.filter == CardFilterType::All ? 2 : 0; slot < 6; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(SlotShown(slot), c.rows[slot].has_value());
            if (c.rows[slot]) {
                EXPECT_EQ(SlotText(slot), *c.rows[slot]);
                EXPECT_EQ(SlotOwner(slot), c.owner);
            }
        }
        EXPECT_EQ(Find("Popup/Name")->GetComponent<Engine::UI::LocalizedText>()->term(), "Chest/Epic");
        EXPECT_FALSE(Shown("Popup/ButtonGroup")) << "a chest outside the slots has no button";
        EXPECT_FALSE(Shown("Popup/Time"));
    }
}

TEST_F(ChestInfoPopupTest, TheButtonTextFollowsTheChestsState) {
    struct Case {
        StateChest state;
        Metagame::Price price;
        std::optional<std::string> text; // none: the button group is hidden
        bool timeShown;
    };
    const Metagame::Price thirty = ChestUtilsDouble::Emeralds(30);
    // The expected text is put together with the same price helper, so this test does not pin how
    // a price is written.
    const std::string thirtyText = "Speed up " + UI::Utils::PriceUtils::GetPriceText(thirty);
    // A stash chest with a price of 0, or with no price set, reads as free and not as a speed-up.
    // Only the chest that is ready to unlock shows the opening time, and the free chest has no
    // button at all.
    const std::vector<Case> cases = {
        {StateChest::ReadyUnlock, {}, "Start", true},
        {StateChest::ReadyOpen, {}, "Open free", false},
        {StateChest::RequirementAnotherChest, thirty, thirtyText, false},
        {StateChest::StashChest, thirty, thirtyText, false},
        {StateChest::StashChest, ChestUtilsDouble::Emeralds(0), "Open free", false},
        {StateChest::StashChest, {}, "Open free", false},
        {StateChest::FreeChest, {}, std::nullopt, false},
        {StateChest::Open, {}, "Open", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.state));
        auto chest = Chest(c.state);
        chest->ChestButtonInfo->Price = c.price;
        // 7205 s, shown as "2 h 5 s": the minutes are zero and left out. Every state gets the
        // time, so a hidden time group is due to the state.
        chest->ChestButtonInfo->Seconds = 2 * 3600 + 5;
        popup->SetInfo(chest);
        EXPECT_EQ(Shown("Popup/ButtonGroup"), c.text.has_value());
        if (c.text) {
            EXPECT_EQ(ButtonText(), *c.text);
        }
        EXPECT_EQ(Shown("Popup/Time"), c.timeShown);
        if (c.timeShown) {
            EXPECT_EQ(Find("Popup/Time/Text")->GetComponent<Engine::UI::Text>()->text(), "2 h 5 s");
        }
    }

    // Fills in a known text first, since the check is that the empty state does not overwrite it.
    popup->SetInfo(Chest(StateChest::Open));
    popup->SetInfo(Chest(StateChest::Empty));
    EXPECT_EQ(ButtonText(), "Open") << "an empty slot leaves the text as it was";
}

TEST_F(ChestInfoPopupTest, TheOpeningTimeCountsWholeHoursAndLeavesOutEmptyParts) {
    using Runtime::TimeSpan;
    struct Case {
        TimeSpan time;
        std::string text;
    };
    // 26 hours stay 26 and do not turn into a day and 2 hours. A part that is zero disappears
    // together with its unit, so a time of zero gives an empty string.
    for (const Case& c :
         {Case{TimeSpan::FromSeconds(26 * 3600 + 5), "26 h 5 s"}, Case{TimeSpan::FromSeconds(180), "3 min"},
          Case{TimeSpan::FromSeconds(3600 + 60 + 1), "1 h 1 min 1 s"}, Case{TimeSpan::Zero(), ""}}) {
        EXPECT_EQ(popup->GetLocalTime(c.time), c.text) << c.text;
    }
}

TEST_F(ChestInfoPopupTest, AnUnlockingChestsPriceIsAskedAgainOnRealTimeUntilItRunsOut) {
    // The price is 5 for the first 60 s and 4 for the next 30 s, and then the time is up. The
    // checks below stop on either side of the first change.
    chestUtils.answers = {{5, 60.0}, {4, 30.0}, {std::nullopt, 0.0}};
    popup->Open();
    popup->SetInfo(Chest(StateChest::Unlocking));
    const std::string priceText = UI::Utils::PriceUtils::GetPriceText(ChestUtilsDouble::Emeralds(5));
    EXPECT_EQ(ButtonText(), "Speed up " + priceText);
    EXPECT_EQ(chestUtils.lastTicks, 123456789);
    EXPECT_FLOAT_EQ(chestUtils.lastPricePerMinute, 2.0f);

    // With the game clock standing still, a second ask can come only from a wait that runs on real
    // time.
    Engine::Time::SetTimeScale(0.0); // the map may run the game clock at any scale
    // 59 s is one short of the first wait, so there must still be a single ask; the next second
    // brings the second one.
    scenario.Tick(1.0, 59);
    EXPECT_EQ(chestUtils.asks, 1);
    scenario.Tick(1.0, 1);
    EXPECT_EQ(chestUtils.asks, 2);
    EXPECT_EQ(ButtonText(), "Speed up " + UI::Utils::PriceUtils::GetPriceText(ChestUtilsDouble::Emeralds(4)));
    scenario.Tick(1.0, 30);
    EXPECT_EQ(chestUtils.asks, 3);
    EXPECT_EQ(ButtonText(), "Open free") << "the time has run out";
    // Far longer than the earlier waits: an answer of 0 must end the refresh, not lead to an ask
    // in each frame.
    scenario.Tick(1.0, 120);
    EXPECT_EQ(chestUtils.asks, 3) << "the refresh ended with the answer of 0";
    // The time scale is global state and would otherwise stay at 0 for the tests that follow in
    // the same process.
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(ChestInfoPopupTest, ClosingOrFillingAgainEndsThePriceRefresh) {
    // Way 0 closes at once, way 1 closes with a fade and way 2 fills the pop-up with a chest that
    // needs no refresh.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        chestUtils.asks = 0;
        // The second answer is there to be left over. The 30 s below cover the 10 s wait three
        // times, so a refresh that went on would raise the count above 1.
        chestUtils.answers = {{5, 10.0}, {5, 10.0}};
        popup->Open();
        popup->SetInfo(Chest(StateChest::Unlocking));
        if (way == 0)
            popup->Close();
        else if (way == 1)
            popup->CloseWithFade(0.2f);
        else
            popup->SetInfo(Chest(StateChest::Open));
        scenario.Tick(1.0, 30);
        EXPECT_EQ(chestUtils.asks, 1);
    }
}

TEST_F(ChestInfoPopupTest, TheButtonClosesThePopupAndThenRunsTheChestsAction) {
    int actions = 0;
    popup->Open();
    popup->SetInfo(Chest(StateChest::ReadyOpen, [&] {
        // Checked inside the action, because the order matters here: the pop-up must already be
        // closed when the chest's action starts.
        EXPECT_FALSE(popup->IsOpenedSelf());
        ++actions;
    }));
    ASSERT_TRUE(driver.Click(*Find("Popup/ButtonGroup/Button")));
    EXPECT_EQ(actions, 1);

    // The second chest has no action. Had the first chest's listener stayed on the button, this
    // click would raise the count to 2.
    popup->Open();
    popup->SetInfo(Chest(StateChest::Open));
    ASSERT_TRUE(driver.Click(*Find("Popup/ButtonGroup/Button")));
    EXPECT_FALSE(popup->IsOpenedSelf()) << "without an action the button just closes";
    EXPECT_EQ(actions, 1) << "filling again replaced the earlier listener";
}

// Whatever holds the screen's pop-up.
class ChestProviderDouble : public Engine::Component,
                            public UI::Metagame::IChestInfoProvider,
                            public UI::Metagame::IChestInfoPopup {
public:
    // The double is provider and pop-up in one, so what the button does to the pop-up it finds can
    // be read from the same object. Null stands for a screen that has none.
    UI::Metagame::IChestInfoPopup* GetChestInfoPopup() override { return hasPopup ? this : nullptr; }
    void SetInfo(const std::shared_ptr<ChestFillingInfo>& info) override { shown = info; }
    void OpenWithFade(float time) override { fades.push_back(time); }

    bool hasPopup = true;
    std::shared_ptr<ChestFillingInfo> shown;
    // Collects the fade times, so the number of openings can be checked along with the duration.
    std::vector<float> fades;
};

TEST(ChestInfoButtonTest, ATapFillsAndFadesInThePopupOfTheNearestProvider) {
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    UI::Elements::RegisterTypes();
    // The name must match the type string in the template below.
    Engine::ComponentRegistry::Register<ChestProviderDouble>("ChestProviderDouble");
    // The provider sits on the window, two levels above the button, so it can be found only by
    // searching up through the parents.
    auto proto = ReadTemplate(R"({"objects": [{"name": "Window", "components": [
            {"type": "Canvas"}, {"type": "ChestProviderDouble"}],
        "children": [{"name": "Reward", "children": [{"name": "Info", "components": [
            {"type": "Button", "id": 2}, {"type": "ChestInfoButton", "fields": {"_infoButton": {"ref": 2}}}]}]}]}]})");
    auto* window = Engine::Object::Instantiate(proto.get());
    auto* provider = window->GetComponent<ChestProviderDouble>();
    Engine::SceneObject* info = driver.Find(*window, "Reward/Info");
    scenario.Tick();

    auto chest = std::make_shared<ChestFillingInfo>();
    auto* button = info->GetComponent<UI::Elements::ChestInfoButton>();
    // A null chest must leave the button without a listener, so this click changes nothing.
    button->SetInfo(nullptr);
    ASSERT_TRUE(driver.Click(*info));
    EXPECT_EQ(provider->shown, nullptr) << "no chest, no listener";

    button->SetInfo(chest);
    ASSERT_TRUE(driver.Click(*info));
    EXPECT_EQ(provider->shown, chest);
    // A single entry also shows that one tap opens the pop-up once, with no listener left over
    // from the null fill.
    EXPECT_EQ(provider->fades, std::vector<float>{0.2f});

    provider->hasPopup = false;
    // Cleared first, because the earlier tap had stored the chest here.
    provider->shown = nullptr;
    ASSERT_TRUE(driver.Click(*info));
    EXPECT_EQ(provider->shown, nullptr) << "a provider without a pop-up: nothing";
}

TEST(MissionProgressBarTest, HoldsOneSegmentPerStepWithTheFirstIndexLit) {
    Halvo::Testing::Scenario scenario;
    UI::Elements::RegisterTypes();
    Engine::Localization::LocalizationManager::LoadTermsFromJson(
        R"({"languages":["English"],"terms":{"Mission/Place":["Mission {0}"]}})");
    auto proto = ReadTemplate(R"({"objects": [{"name": "Bar", "components": [
            {"type": "MissionProgressBar", "fields": {"_text": {"ref": 2}, "_format": "{0}/{1}",
                                                      "_parentTransform": {"ref": 3}, "_bar": {"ref": 4}}}],
        "children": [{"name": "Text", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 2,
                                                                      "fields": {"term": "Mission/Place"}}]},
                     {"name": "Segments", "id": 3, "children": [{"name": "Segment", "components": [
                         {"type": "Image", "id": 4}]}]}]}]})");
    // The term has one placeholder and the bar's "_format" fills it: 2 of 6 becomes "2/6" and then
    // "Mission 2/6".
    auto* bar = Engine::Object::Instantiate(proto.get());
    auto* progress = bar->GetComponent<UI::Elements::MissionProgressBar>();
    Engine::Transform* segments = bar->transform().Find("Segments");

    struct Case {
        int index;
        int count;
    };
    // The cases run on the same bar, so the count grows from 4 to 6 and then shrinks to 3 and 0.
    // Segments have to be both added and removed.
    for (const Case& c : {Case{0, 4}, Case{4, 4}, Case{2, 6}, Case{1, 3}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        progress->SetProgress(c.index, c.count);
        ASSERT_EQ(segments->childCount(), std::max(c.count, 1)) << "the template segment always stays";
        // Segments before the index are lit: for 2 of 6, numbers 0 and 1 are enabled and the other
        // four are not. For 0 of 0 the one remaining segment is off.
        for (int p = 0; p < segments->childCount(); ++p)
            EXPECT_EQ(segments->GetChild(p)->sceneObject().GetComponent<Engine::UI::Image>()->enabled(), p < c.index)
                << "segment " << p;
        EXPECT_EQ(bar->transform().Find("Text")->sceneObject().GetComponent<Engine::UI::Text>()->text(),
                  "Mission " + std::to_string(c.index) + "/" + std::to_string(c.count));
    }
}

} // namespace

namespace {

// The sample pop-up lists every kind of content and names the hero of a filtered chest's cards.
TEST(ChestInfoPopupTemplateTest, TheSamplePopupShowsEveryKindOfContent) {
    Halvo::Testing::Scenario scenario;
    Engine::TestDataRoot data;
    // Points resource loading at the content directory of the source tree. The path is global, so
    // it is set back to empty at the end.
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    UI::Elements::RegisterTypes();
    // Starts before the load, so errors logged while the template is read or instantiated are
    // counted too.
    Runtime::LogCapture log;
    auto* proto = Engine::Resources::Load<Engine::Template>("UI/ChestInfoPopup");
    ASSERT_NE(proto, nullptr);
    Engine::SceneObject* object = Engine::Object::Instantiate(proto);
    ASSERT_NE(object, nullptr);
    auto* popup = object->GetComponent<ChestInfoPopup>();
    ASSERT_NE(popup, nullptr);

    auto chest = std::make_shared<ChestFillingInfo>();
    chest->CardFilterType = CardFilterType::Dobrynya;
    // Casts each number up to the last type used here, so the enum's values must be contiguous
    // from 0. Bounds of 1 and 2 give the text "1-2" for a kind whose range format is set.
    for (int type = 0; type <= static_cast<int>(ChestItemType::LotteryTikets); ++type)
        chest->ChestItemParamInfos.push_back(Line(static_cast<ChestItemType>(type), 1, 2));
    // Cut to the eight slots of the sample, so that each line has a slot to go to.
    chest->ChestItemParamInfos.resize(8);
    popup->SetInfo(chest);
    // The argument includes inactive objects, so a slot left hidden is still listed and then fails
    // the check below.
    const auto slots = object->GetComponentsInChildren<UI::Elements::ItemChestInfoSlot>(true);
    ASSERT_EQ(slots.size(), 8u);
    for (auto* slot : slots) {
        EXPECT_TRUE(slot->sceneObject().activeSelf()) << slot->name();
        EXPECT_EQ(slot->transform().Find("Count")->sceneObject().GetComponent<Engine::UI::Text>()->text(), "1-2");
        EXPECT_NE(slot->transform().Find("Icon")->sceneObject().GetComponent<Engine::UI::Image>()->sprite(), nullptr);
    }
    EXPECT_EQ(slots[0]->transform().Find("Owner")->sceneObject().GetComponent<Engine::UI::LocalizedText>()->term(),
              "Hero/Dobrynya");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
    Engine::Application::SetContentPath({});
}

} // namespace
