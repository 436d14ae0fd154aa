/*
 * Checks the provider that lets inventory code use the map's dialogs. A double stands in for the
 * map: it records what it is asked to show and keeps the OK actions, which the tests call to play
 * the user's answer.
 */
#include "ui/metagame/InventoryDialogProvider.h"
#include "ui/metagame/IDialogProvider.h"

#include <gtest/gtest.h>

#include <vector>

namespace UI::Metagame {
namespace {

// The map's dialogs: the text settings answer with their member name; simple dialogs keep their OK action.
class DialogProviderDouble final : public IDialogProvider {
public:
    void OpenShortMoneyDialog(const LocalizedString& text) override { shortMoney.push_back(text); }
    // Keeps the action but no title, while the three-argument overload below keeps both. Entries
    // in titles and okActions therefore line up by index only when that other overload is used.
    void OpenSimpleDialog(const LocalizedString&, std::function<void()> finishAction) override {
        okActions.push_back(std::move(finishAction));
    }
    void OpenSimpleDialog(const LocalizedString& title, const LocalizedString&,
                          std::function<void()> finishAction) override {
        titles.push_back(title);
        okActions.push_back(std::move(finishAction));
    }
    // The term is the enumerator's own name, so the expected strings below must follow the enum's
    // spelling, "ShortMonyText" included.
    LocalizedString GetSettingStringParametr(MetagameTextSettingType type) const override {
        return LocalizedString(std::string(Runtime::EnumName(type)));
    }

    std::vector<LocalizedString> shortMoney;
    std::vector<LocalizedString> titles;
    std::vector<std::function<void()>> okActions;
};

TEST(InventoryDialogProviderTest, TextsComeFromTheTextSettingsAndShortMoneyKeepsItsValues) {
    DialogProviderDouble map;
    // The double is declared first, so it outlives the provider that is built on it.
    InventoryDialogProvider dialogs(map);
    EXPECT_EQ(dialogs.GetShortMoneyText().term, "ShortMonyText");
    EXPECT_EQ(dialogs.GetNotEnoughResourcesText().term, "NotEnoughResources");
    EXPECT_EQ(dialogs.GetAdditionalPurchaseText().term, "AdditionalPurchase");

    ::Metagame::Inventory::DialogText text("ShortMonyText");
    // The value has to arrive with the text: the term alone would pass the first check below but
    // lose the amount.
    text.parameters.SetParameterValue("0", "5<sprite=1>");
    dialogs.OpenShortMoneyDialog(text);
    ASSERT_EQ(map.shortMoney.size(), 1u);
    EXPECT_EQ(map.shortMoney[0].term, "ShortMonyText");
    ASSERT_NE(map.shortMoney[0].parameters.Find("0"), nullptr);
    EXPECT_EQ(map.shortMoney[0].parameters.Find("0")->text, "5<sprite=1>");
}

TEST(InventoryDialogProviderTest, TheOfferIsConfirmedByOkOnceAndWaitsUntilThen) {
    DialogProviderDouble map;
    InventoryDialogProvider dialogs(map);
    // The call returns a promise at once and leaves one OK action with the map. Until that action
    // runs, the promise stays pending.
    const auto confirmed = dialogs.OpenSimpleDialog({"NotEnoughResources"}, {"AdditionalPurchase"});
    ASSERT_EQ(map.okActions.size(), 1u);
    EXPECT_EQ(map.titles[0].term, "NotEnoughResources");
    EXPECT_FALSE(confirmed.GetAwaiter()->IsCompleted());

    map.okActions[0]();
    ASSERT_TRUE(confirmed.GetAwaiter()->IsCompleted());
    EXPECT_TRUE(confirmed.GetAwaiter()->GetResult());
    // The dialog's action can be called more than once, so completing an already finished promise
    // must be harmless and leave the result true.
    map.okActions[0](); // a second OK changes nothing
    EXPECT_TRUE(confirmed.GetAwaiter()->GetResult());
}

} // namespace
} // namespace UI::Metagame
