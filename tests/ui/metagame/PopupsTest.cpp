/*
 * Drives the storage, chest-slot and warning popups through their buttons, checks the sorting of
 * item views, and ends with the controller opening two of the popups. Each popup is built from
 * bare scene objects, wired while inactive and then activated. The tests open it, invoke a
 * button's click event and look at which callback ran, what an awaited answer holds and whether
 * the popup closed. Awaited answers are mostly read without a frame in between, so they have to be
 * complete as soon as the button or the closing call returns.
 */
#include "tests/ui/metagame/DialogTestSupport.h"

#include "ui/metagame/FullChestSlotsDialog.h"
#include "ui/metagame/GameWarningPopup.h"
#include "ui/metagame/ItemViewUtils.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"
#include "ui/metagame/Registration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using DialogTest::IsDone;
using DialogTest::ResultOf;
using Metagame::EntityType;
using UI::Metagame::Windows::MainWindow::DialogResult;
using UI::Metagame::Windows::MainWindow::FullChestSlotsDialog;
using UI::Metagame::Windows::MainWindow::GameNotificationSetting;
using UI::Metagame::Windows::MainWindow::GameWarningPopup;
using UI::Metagame::Windows::MainWindow::GameWarningType;
using UI::Metagame::Windows::MainWindow::ISortViewInfo;
using UI::Metagame::Windows::MainWindow::ItemViewUtils;
using UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup;

namespace {

Engine::UI::Button* MakeButton(const std::string& name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Button>();
}

// Invokes the event directly, with no pointer input or visibility check, so a button in a hidden
// group can be clicked too.
void Click(Engine::UI::Button* button) {
    button->onClick().Invoke();
}

class StoragePopupTest : public ::testing::Test {
protected:
    // Groups, buttons and the listener are all attached while the root is inactive, and activation
    // comes last, so the popup does not start half wired.
    StoragePopupTest() {
        root = Engine::SceneObject::Create("storagePopup");
        root->SetActive(false);
        popup = root->AddComponent<NoSpaceInStoragePopup>();
        metal = Engine::SceneObject::Create("metal", root);
        herbage = Engine::SceneObject::Create("herbage", root);
        cancelGroup = Engine::SceneObject::Create("cancelGroup", root);
        ok = MakeButton("ok", root);
        // The cancel button sits under its group, so switching the group off hides the button with
        // it.
        cancel = MakeButton("cancel", cancelGroup);
        popup->SetGroups(&metal->transform(), &herbage->transform(), &cancelGroup->transform());
        popup->SetButtons(ok, cancel);
        // Each raised state is kept in order, so a test can tell no event, one event and a
        // repeated event apart.
        popup->openUpgradeStorageWindowEvent().AddListener(
            [this](Data::MapScreenState state) { raised.push_back(state); });
        root->SetActive(true);
    }

    // Gives one letter for each group that is on and a dash for one that is off: herbage and
    // cancel shown without metal read "-HC". It looks at each group's own flag, whatever the state
    // of its parent.
    std::string Groups() const {
        return std::string(metal->activeSelf() ? "M" : "-") + (herbage->activeSelf() ? "H" : "-") +
               (cancelGroup->activeSelf() ? "C" : "-");
    }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root;
    NoSpaceInStoragePopup* popup;
    Engine::SceneObject* metal;
    Engine::SceneObject* herbage;
    Engine::SceneObject* cancelGroup;
    Engine::UI::Button* ok;
    Engine::UI::Button* cancel;
    std::vector<Data::MapScreenState> raised;
};

TEST_F(StoragePopupTest, TheGroupsFollowTheEntityTypeAndTheCancelButtonTheForm) {
    struct Case {
        std::string name;
        std::function<void()> open;
        std::string groups;
    };
    // The popup is not closed between the rows, so each one also checks that the groups of the row
    // before are switched off. Going from "-HC" to "---" fails if either herbage or cancel is left
    // on.
    const std::vector<Case> cases{
        {"mine", [&] { popup->Open(EntityType::Mine); }, "M--"},
        {"ferma with cancel", [&] { popup->Open(EntityType::Ferma, [] {}); }, "-HC"},
        {"another type", [&] { popup->Open(EntityType::Storage); }, "---"},
        {"awaited mine", [&] { (void)popup->ShowDialog(EntityType::Mine); }, "M--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(Groups(), c.groups);
        EXPECT_TRUE(popup->IsOpenedSelf());
    }
}

TEST_F(StoragePopupTest, OkOfAPlainOpenRaisesTheStorageUpgradeAndCloses) {
    popup->Open(EntityType::Ferma);
    Click(ok);
    // Comparing the whole vector also proves that the event was raised exactly once.
    EXPECT_EQ(raised, std::vector<Data::MapScreenState>{Data::MapScreenState::Production_Storage});
    EXPECT_FALSE(popup->IsOpenedSelf());
}

TEST_F(StoragePopupTest, CancelRunsItsCallbackOnceAndAnEarlierCallbackNever) {
    int first = 0;
    int second = 0;
    popup->Open(EntityType::Mine, [&] { ++first; });
    // The second open replaces the callback of the first. The replaced one is dropped without
    // being run, which is why first stays 0.
    popup->Open(EntityType::Mine, [&] { ++second; });
    Click(cancel);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(popup->IsOpenedSelf());
    EXPECT_TRUE(raised.empty());
}

TEST_F(StoragePopupTest, AnAwaitedDialogAnswersWithItsButtonWithoutRaisingTheUpgrade) {
    // Both buttons answer an awaited dialog, cancel included, although its group is hidden in this
    // form.
    for (const auto& [button, result] : {std::pair{ok, DialogResult::Ok}, std::pair{cancel, DialogResult::Cancel}}) {
        auto answer = popup->ShowDialog(EntityType::Mine);
        EXPECT_FALSE(IsDone(answer));
        Click(button);
        // Read right after the click, with no tick, so the button handler itself has to complete
        // the answer.
        EXPECT_EQ(ResultOf(answer), std::optional(result));
        EXPECT_FALSE(popup->IsOpenedSelf());
    }
    EXPECT_TRUE(raised.empty());
    // An awaited OK leaves the upgrade to the caller, who can raise it through this method. The
    // vector was empty up to here, so the single entry comes from this call.
    popup->InvokeOpenUpgradeStorageWindowEvent();
    EXPECT_EQ(raised, std::vector<Data::MapScreenState>{Data::MapScreenState::Production_Storage});
}

TEST_F(StoragePopupTest, AnAwaitedDialogEndsWithCancelWhenThePopupClosesAnyOtherWay) {
    struct Case {
        std::string name;
        std::function<void()> close;
    };
    // The last two rows reopen the popup while an answer is pending. The older answer has to end
    // with Cancel, or its awaiter would be left waiting for a dialog that no longer belongs to it.
    const std::vector<Case> cases{
        {"close", [&] { popup->Close(); }},
        {"close with fade", [&] { popup->CloseWithFade(0.2f); }},
        {"another open", [&] { popup->Open(EntityType::Ferma); }},
        {"another awaited open", [&] { (void)popup->ShowDialog(EntityType::Ferma); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = popup->ShowDialog(EntityType::Mine);
        c.close();
        // Even the 0.2 s fade must not delay the answer, as no frame has run since the close.
        EXPECT_EQ(ResultOf(answer), std::optional(DialogResult::Cancel));
        // Two of the rows leave the popup open, so it is closed here to give the next one the same
        // start.
        popup->Close();
    }
    auto answer = popup->ShowDialog(EntityType::Mine);
    // Destruction comes last because the popup cannot be used afterwards. This is the one answer
    // that is read after a frame has passed.
    Engine::Object::Destroy(root);
    scenario.Tick();
    EXPECT_EQ(ResultOf(answer), std::optional(DialogResult::Cancel)) << "destroyed";
}

TEST(FullChestSlotsDialogTest, EachButtonRunsItsOwnCallbackWhenSetAndCloses) {
    Halvo::Testing::Scenario scenario;
    auto* root = Engine::SceneObject::Create("fullSlots");
    root->SetActive(false);
    auto* dialog = root->AddComponent<FullChestSlotsDialog>();
    auto* toChests = MakeButton("toChests", root);
    auto* ok = MakeButton("ok", root);
    auto* cancel = MakeButton("cancel", root);
    dialog->SetButtons(toChests, ok, cancel);
    root->SetActive(true);

    std::vector<std::string> ran;
    // The dialog is opened anew for each button because every click closes it. Three clicks leave
    // only two entries, so cancel runs neither callback.
    for (auto* button : {toChests, ok, cancel}) {
        dialog->Open([&] { ran.push_back("chests"); }, [&] { ran.push_back("ok"); });
        Click(button);
        EXPECT_FALSE(dialog->IsOpenedSelf());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"chests", "ok"}));
    dialog->Open(nullptr, nullptr);
    Click(ok);
    EXPECT_FALSE(dialog->IsOpenedSelf()) << "no callback: it still closes";
}

class WarningPopupTest : public ::testing::Test {
protected:
    // The popup is wired completely before the root is activated. Only one warning type gets
    // settings, which leaves the others free for the case without an entry.
    WarningPopupTest() {
        root = Engine::SceneObject::Create("warning");
        root->SetActive(false);
        popup = root->AddComponent<GameWarningPopup>();
        // Both text components share one object: the plain one carries alignment and spacing, the
        // localized one the term.
        auto* textObject = Engine::SceneObject::Create("text", root);
        text = textObject->AddComponent<Engine::UI::Text>();
        locText = textObject->AddComponent<Engine::UI::LocalizedText>();
        title = MakeLoc("title");
        buttonText = MakeLoc("buttonText");
        imageGroup = Engine::SceneObject::Create("imageGroup", root);
        image = Engine::SceneObject::Create("image", imageGroup)->AddComponent<Engine::UI::Image>();
        withImage = Engine::SceneObject::Create("withImage", root);
        // The two toggle places differ in x and y, (10, 0) against (-10, 5), so a toggle put at
        // the wrong one is noticed.
        withImage->transform().SetPosition({10, 0, 0});
        withoutImage = Engine::SceneObject::Create("withoutImage", root);
        withoutImage->transform().SetPosition({-10, 5, 0});
        apply = MakeButton("apply", root);
        cancel = MakeButton("cancel", root);
        toggle = Engine::SceneObject::Create("toggle", root)->AddComponent<Engine::UI::Toggle>();
        popup->SetTexts(title, text, locText, buttonText);
        popup->SetImage(&imageGroup->transform(), image);
        popup->SetTogglePositions(&withImage->transform(), &withoutImage->transform());
        popup->SetControls(apply, toggle, cancel);
        // No image field is set, so this entry relies on the defaults of the setting to count as a
        // warning without a picture.
        GameNotificationSetting plain;
        plain.GameWarningType = GameWarningType::NotEnoughtPower;
        plain.LocTitle = "power_title";
        plain.LocText = "power_text";
        plain.LocButtonText = "to_smithy";
        plain.CharacterSpacing = 2.5f;
        popup->SetWarningSettings({plain});
        root->SetActive(true);
    }

    // Puts a plain and a localized text on one object and returns the localized one, which is the
    // part the popup is given.
    Engine::UI::LocalizedText* MakeLoc(const std::string& name) {
        auto* object = Engine::SceneObject::Create(name, root);
        object->AddComponent<Engine::UI::Text>();
        return object->AddComponent<Engine::UI::LocalizedText>();
    }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root;
    GameWarningPopup* popup;
    Engine::UI::Text* text;
    Engine::UI::LocalizedText* locText;
    Engine::UI::LocalizedText* title;
    Engine::UI::LocalizedText* buttonText;
    Engine::SceneObject* imageGroup;
    Engine::UI::Image* image;
    Engine::SceneObject* withImage;
    Engine::SceneObject* withoutImage;
    Engine::UI::Button* apply;
    Engine::UI::Button* cancel;
    Engine::UI::Toggle* toggle;
};

TEST_F(WarningPopupTest, AWarningWithoutAPictureCentresItsTextAndPutsTheToggleInItsPlace) {
    std::vector<std::string> ran;
    popup->Open(
        GameWarningType::NotEnoughtPower, [&] { ran.push_back("apply"); }, [&] { ran.push_back("cancel"); },
        [&](bool show) { ran.push_back(show ? "show" : "hide"); });
    EXPECT_TRUE(popup->IsOpenedSelf());
    EXPECT_FALSE(imageGroup->activeSelf());
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(text->horizontalAlignment(), Engine::UI::HorizontalAlignment::Center);
    EXPECT_FLOAT_EQ(text->characterSpacing(), 2.5f);
    EXPECT_EQ(locText->term(), "power_text");
    EXPECT_EQ(title->term(), "power_title");
    EXPECT_EQ(buttonText->term(), "to_smithy");
    EXPECT_EQ(toggle->transform().position(), withoutImage->transform().position());
    // Inverts the current value instead of setting a fixed one, so the toggle changes whatever
    // state the popup opened it in.
    toggle->SetIsOn(!toggle->isOn());
    Click(apply);
    EXPECT_FALSE(popup->IsOpenedSelf());
    // Two entries with "apply" at the end mean that the toggle's callback ran once, before the
    // apply callback, and that cancel did not run. Whether the first entry is "show" or "hide" is
    // left open.
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran.back(), "apply");
}

TEST_F(WarningPopupTest, AWarningWithoutSettingsOpensNothingAndRunsNothing) {
    bool ran = false;
    popup->Open(
        GameWarningType::NotEquipBestWeapon, [&] { ran = true; }, [&] { ran = true; }, [&](bool) { ran = true; });
    EXPECT_FALSE(popup->IsOpenedSelf());
    // Clicking after the refused open shows that the popup did not keep the callbacks it was
    // given.
    Click(cancel);
    EXPECT_FALSE(ran);
}

TEST_F(WarningPopupTest, WarningSettingsReadFromAFileFillThePopup) {
    // The types have to be registered before the lookup by name, which would otherwise give null
    // and stop the test at the assertion below.
    UI::Metagame::RegisterTypes();
    const Engine::ComponentRegistry::Type* type = Engine::ComponentRegistry::Find("GameWarningPopup");
    ASSERT_NE(type, nullptr);
    // The warning type is written as its number, taken from the enum, so the JSON stays right if
    // the enum values move.
    const auto fields = Runtime::Json::parse(R"({"_warningSettings": [{"GameWarningType": )" +
                                             std::to_string(static_cast<int>(GameWarningType::NotEquipBestWeapon)) +
                                             R"(, "LocTitle": "weapon_title", "LocText": "weapon_text",
        "HasImage": false, "Sprite": null, "LocButtonText": "to_heroes", "CharacterSpacing": 1.5}]})");
    std::string error;
    // The reader fills the popup the fixture has already built, so its texts and buttons stay
    // wired and only the settings come from the JSON.
    ASSERT_TRUE(type->read(fields, *popup, error)) << error;

    popup->Open(GameWarningType::NotEquipBestWeapon, [] {}, [] {}, [](bool) {});
    EXPECT_TRUE(popup->IsOpenedSelf());
    EXPECT_EQ(title->term(), "weapon_title");
    EXPECT_EQ(locText->term(), "weapon_text");
    EXPECT_EQ(buttonText->term(), "to_heroes");
    EXPECT_FLOAT_EQ(text->characterSpacing(), 1.5f);
}

// Pairs a fixed order with a transform it does not own. The scene object has to outlive the view.
class SortView final : public ISortViewInfo {
public:
    SortView(int order, Engine::Transform* transform)
        : _order(order)
        , _transform(transform) {}
    int GetOrder() const override { return _order; }
    Engine::Transform* GetTransform() const override { return _transform; }

private:
    int _order;
    Engine::Transform* _transform;
};

TEST(ItemViewUtilsTest, ViewsTradeTheirPlacesByOrderAndOthersKeepTheirs) {
    Halvo::Testing::Scenario scenario;
    auto* parent = Engine::SceneObject::Create("list");
    std::vector<Engine::SceneObject*> children;
    for (int i = 0; i < 8; ++i)
        children.push_back(Engine::SceneObject::Create("child" + std::to_string(i), parent));
    // The views hold places 4, 5 and 6 with orders 3, 1 and 2. Sorted by order, child5 goes to 4,
    // child6 to 5 and child4 to 6. The places are only shared out among the three, so child0 and
    // child7 on either side do not move.
    SortView a(3, &children[4]->transform());
    SortView b(1, &children[5]->transform());
    SortView c(2, &children[6]->transform());
    ItemViewUtils::SortItems({&a, &b, &c});
    EXPECT_EQ(children[5]->transform().GetSiblingIndex(), 4);
    EXPECT_EQ(children[6]->transform().GetSiblingIndex(), 5);
    EXPECT_EQ(children[4]->transform().GetSiblingIndex(), 6);
    EXPECT_EQ(children[7]->transform().GetSiblingIndex(), 7);
    EXPECT_EQ(children[0]->transform().GetSiblingIndex(), 0);
}

TEST(ItemViewUtilsTest, NoViewsChangeNothingAndAMissingViewIsLoggedAndLeavesTheOrder) {
    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture log;
    // An empty list is an ordinary input and must not log an error.
    ItemViewUtils::SortItems({});
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
    auto* parent = Engine::SceneObject::Create("list");
    auto* first = Engine::SceneObject::Create("first", parent);
    auto* second = Engine::SceneObject::Create("second", parent);
    // The orders are the reverse of the places, so a sort would swap the two. Finding first still
    // at 0 proves that the null entry stopped the whole sort and not just its own part.
    SortView a(2, &first->transform());
    SortView b(1, &second->transform());
    ItemViewUtils::SortItems({&a, nullptr, &b});
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

// The UI controller's popup service reaches the real popups through its narrow interfaces.
TEST(PopupServiceWiringTest, TheControllerOpensTheStorageAndWarningPopups) {
    Halvo::Testing::Scenario scenario;
    auto* map = Engine::SceneObject::Create("map");
    auto* controller = map->AddComponent<UI::Metagame::MetaGameUIController>();
    auto* storage = Engine::SceneObject::Create("storage", map)->AddComponent<NoSpaceInStoragePopup>();
    auto* warning = Engine::SceneObject::Create("warning", map)->AddComponent<GameWarningPopup>();
    // Only the type is set. The popup refuses to open for a type without an entry, so this much is
    // needed even though the texts do not matter here.
    GameNotificationSetting setting;
    setting.GameWarningType = GameWarningType::NotEquipBestArmor;
    warning->SetWarningSettings({setting});
    // The two popups that this test does not open are passed as null.
    controller->SetPopups(nullptr, storage, warning, nullptr);
    controller->OpenNoSpaceInStoragePopup(EntityType::Mine, nullptr);
    // Null callbacks must not keep a popup from opening.
    controller->OpenWarningPopup(GameWarningType::NotEquipBestArmor, nullptr, nullptr, nullptr);
    EXPECT_TRUE(storage->IsOpenedSelf());
    EXPECT_TRUE(warning->IsOpenedSelf());
}

} // namespace
