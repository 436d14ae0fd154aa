#include "tests/metagame/offers/RewardTestSupport.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::LotteryAnimationStandIn;
using Metagame::Offers::LotteryRewardHelperStateStandIn;
using Metagame::Offers::PlayerHelperDescriptionDialogStandIn;
using Metagame::Offers::RewardPlayerHelperWindow;

// The window with its defaults: waits of 0.1 s, fades and flashes of 0.3 s, all on the game clock.
class RewardPlayerHelperWindowTest : public Metagame::Offers::Testing::RewardFixture {
protected:
    // Marks the calls already logged while the scene was set up, so that NewCalls() starts out
    // empty.
    RewardPlayerHelperWindowTest() { calls = lottery().calls().size(); }

    RewardPlayerHelperWindow& window() const { return Find<RewardPlayerHelperWindow>(); }
    LotteryAnimationStandIn& lottery() const { return Find<LotteryAnimationStandIn>(); }
    LotteryRewardHelperStateStandIn& state() const { return Find<LotteryRewardHelperStateStandIn>(); }
    Engine::Color flash() const {
        return Place("HelperWindow/Flash").sceneObject().GetComponent<Engine::UI::Image>()->color();
    }
    Engine::Color helperImage() const {
        return Place("HelperWindow/Raw").sceneObject().GetComponent<Engine::UI::RawImage>()->color();
    }
    bool Rendering() const { return Active("Render/Model"); }
    // The level 4 passed here differs from the 3 that the helper double returns, so a check on it
    // proves that the passed value was used.
    void Open() {
        window().OpenWindow(&helperRewards.at("Helper_Wolf"), Metagame::Store::PlayerHelperInfo(4),
                            &helperAbilities.at("Helper_Wolf"));
    }
    // Runs frames of 0.01 s for `seconds`.
    void Run(double seconds) { world.Tick(0.01, static_cast<int>(seconds * 100 + 0.5)); }
    std::vector<std::string> NewCalls() const {
        const auto& all = lottery().calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(calls), all.end()};
    }

    std::size_t calls = 0;
};

TEST_F(RewardPlayerHelperWindowTest, OpensAfterItsWaitThenFlashesTheHelperIn) {
    Open();
    EXPECT_TRUE(state().opened());
    EXPECT_EQ(state().reward(), &helperRewards.at("Helper_Wolf"));
    EXPECT_EQ(state().info().Rare, 4);
    EXPECT_EQ(flash(), Engine::Color::white());
    EXPECT_EQ(helperImage(), Engine::Color::clear());

    // The frames add up to 0.08 s here and to 0.12 s after the next run, one on each side of the
    // 0.1 s wait.
    Run(0.08);
    EXPECT_FALSE(window().IsOpenedSelf()) << "it waits 0.1 s first";
    EXPECT_TRUE(NewCalls().empty());
    Run(0.04);
    EXPECT_TRUE(window().IsOpenedSelf());
    EXPECT_TRUE(Rendering());
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"SetReward", "SkipAnimation", "PlayAnimation"}));
    EXPECT_EQ(lottery().reward(), &helperRewards.at("Helper_Wolf"));

    // The time is now 0.37 s and the window's fade ends at about 0.4 s. The next stop, 0.57 s,
    // lies inside the 0.3 s flash, and the last one, 0.87 s, lies after it.
    Run(0.25);
    EXPECT_EQ(helperImage(), Engine::Color::clear()) << "the flash waits for the window's fade";
    EXPECT_FLOAT_EQ(flash().a, 1.0f);
    Run(0.2);
    EXPECT_GT(helperImage().a, 0.0f);
    EXPECT_LT(helperImage().a, 1.0f);
    Run(0.3);
    EXPECT_EQ(helperImage(), Engine::Color::white());
    EXPECT_FLOAT_EQ(flash().a, 0.0f);
}

TEST_F(RewardPlayerHelperWindowTest, OpeningAgainRestartsTheWait) {
    Open();
    Run(0.06);
    Open();
    // The first call is now 0.12 s old and would have opened the window, but the second is just
    // 0.06 s old. The next run brings that one to 0.11 s.
    Run(0.06);
    EXPECT_FALSE(window().IsOpenedSelf()) << "the first opening's wait was stopped";
    Run(0.05);
    EXPECT_TRUE(window().IsOpenedSelf());
}

TEST_F(RewardPlayerHelperWindowTest, TheInfoButtonOpensTheDescriptionOfTheHelper) {
    Open();
    auto& description = Find<PlayerHelperDescriptionDialogStandIn>();
    EXPECT_FALSE(description.opened());
    // The window is still waiting to open, yet the button already works, because OpenWindow sets
    // the helper's data before the wait.
    state().PressInfo();
    EXPECT_EQ(description.abilityData(), &helperAbilities.at("Helper_Wolf"));
    EXPECT_TRUE(description.opened());
    EXPECT_FLOAT_EQ(description.fade(), 0.3f);
}

TEST_F(RewardPlayerHelperWindowTest, TheCloseButtonResetsAtOnceAndStopsRenderingAfterTheFade) {
    Open();
    Run(1.0);
    ASSERT_TRUE(Rendering());
    // Moves the mark past the calls made by the opening, so that only those of the closing are
    // compared.
    calls = lottery().calls().size();

    Button("HelperWindow/Close").onClick().Invoke();
    EXPECT_FALSE(window().IsOpenedSelf());
    EXPECT_FALSE(state().opened());
    EXPECT_EQ(flash(), Engine::Color::white());
    EXPECT_EQ(helperImage(), Engine::Color::clear());
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"HardCloseAnimation"}));
    EXPECT_EQ(lottery().reward(), nullptr);
    // Stops at 0.2 s and then at 0.35 s, on both sides of the 0.3 s fade.
    Run(0.2);
    EXPECT_TRUE(Rendering()) << "the models stay while the window fades";
    Run(0.15);
    EXPECT_FALSE(Rendering());
}

} // namespace
