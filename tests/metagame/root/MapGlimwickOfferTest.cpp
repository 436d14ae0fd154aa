/*
 * Plays the cross-promotion offer through on the map: the introduction, the link card and the
 * video card. Rewards are checked in the promo model, which is loaded from the resources, and in
 * the inventory. The steps depend on each other, since the introduction opens the page whose cards
 * are tapped afterwards. Log messages are captured for the whole run, so that they can explain a
 * failure and be searched for errors at the end.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "game/presentation/StoryDialog.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/GlimwickVideoView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The sample map scene over the packed content for a player who has finished the first chapter's ninth mission:
// the cross-promotion offer is current, with its page made from the scene's template.
class MapGlimwickOfferTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapGlimwickOfferTest() {
        PackedMapContent();
        std::vector<std::string> finished;
        for (int mission = 1; mission <= 9; ++mission)
            finished.push_back("01_00" + std::to_string(mission) + "_Mission");
        Player(finished);
        LoadingWindow();
    }

    // Reads offers, which the test must have filled from the root first. Null means that the offer
    // is not current.
    std::shared_ptr<Metagame::Offers::RuntimeOffer> Offer() const {
        for (const auto& offer : offers->actualOffers())
            if (offer->model->id() == "Offer_Glimwick")
                return offer;
        return nullptr;
    }
    // The page on show: the last one under the carousel's current root (the forced page goes there last).
    Metagame::Offers::GlimwickPromo* ShownPage() const {
        // Each missing step gives null instead of a crash, so this can be polled before the page
        // exists.
        auto* switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        Engine::Transform* current = switcher ? switcher->transform().Find("Current") : nullptr;
        return current && current->childCount() > 0
                   ? current->GetChild(current->childCount() - 1)->GetComponent<Metagame::Offers::GlimwickPromo>()
                   : nullptr;
    }
    // Returns a reference and not a copy, so each call reads the progress as it stands at that
    // moment.
    static Metagame::Offers::GlimwickRewardPromoModel& Model() {
        return *Engine::Resources::Load<Metagame::Offers::GlimwickRewardPromoModel>("Offers/GlimwickRewardPromoModel");
    }
    std::string Logged() const {
        std::string text;
        for (const auto& message : quiet.Messages())
            text += message + "\n";
        return text;
    }

    // Built before the constructor's body runs, so messages from preparing the content and loading
    // the map are captured too.
    Runtime::LogCapture quiet;
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::OffersController* offers = nullptr;
};

TEST_F(MapGlimwickOfferTest, TheIntroductionPlaysAfterTheStartStepsAndTheLinkAndVideoStepsGrantTheirChests) {
    root = OpenMap(scenario);
    ASSERT_NE(root, nullptr) << Logged();
    offers = root->offersController();
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(Offer(), nullptr) << "the sample's cross-promotion is current after the ninth mission";

    root->MapStart();
    auto* dialog = Engine::Object::FindObjectOfType<UI::StoryDialog::StoryDialog>(true);
    ASSERT_NE(dialog, nullptr);
    // The condition also acts: each poll finishes the dialog that is open, until the model notes
    // the introduction as shown. After that no further dialog is closed.
    ASSERT_TRUE(scenario.DrainUntil([&] {
        if (dialog->HasDialog() && !Model().dialogShown())
            dialog->FinishDialog();
        return Model().dialogShown();
    })) << Logged();
    ASSERT_TRUE(scenario.DrainUntil([&] { return ShownPage() != nullptr && offers->isWindowOpened(); }))
        << "the introduction opens the offer on its page";
    Metagame::Offers::GlimwickPromo* page = ShownPage();
    EXPECT_EQ(page->rewards().size(), 4u);

    const auto* emeralds =
        Data::GlobalData::instance()->GetInventory()->GetItemByCurrencyType(Metagame::CurrencyType::Emerald);
    ASSERT_NE(emeralds, nullptr);
    // The entry is live and its count will change, so the number is copied before the link is
    // tapped.
    const std::int32_t before = emeralds->Count();
    auto* link = page->transform().Find("Cards/OpenUrl")->GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(scenario.DrainUntil([&] { return link->IsInteractable(); }));
    ASSERT_TRUE(link->Click());
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    // Losing and regaining focus plays the part of a player who goes to the opened page and comes
    // back. The reward is looked for only after the return.
    Engine::PlayerLoop::SetFocus(false);
    Engine::PlayerLoop::SetFocus(true);
    // Comparing the whole list also proves that the link brought no other reward with it.
    EXPECT_EQ(Model().received(),
              std::vector<Metagame::Offers::GlimwickRewardType>{Metagame::Offers::GlimwickRewardType::OpenUrl});
    EXPECT_GT(emeralds->Count(), before) << "the epic chest's emeralds are in the inventory";

    // The video, skipped by holding its skip control for five seconds.
    ASSERT_TRUE(page->transform().Find("Cards/Video")->GetComponent<Engine::UI::Button>()->Click());
    auto* video = page->GetComponentInChildren<Metagame::Offers::GlimwickVideoView>(true);
    ASSERT_TRUE(video->sceneObject().activeInHierarchy());
    video->OnSkipButtonDown();
    // 110 frames of 0.05 seconds make 5.5 seconds, half a second more than the hold needs. The
    // control is never released in between.
    scenario.Tick(0.05, 110);
    // Two of the four rewards, the link and the video, have now been received: 2 / 4 gives 50.
    EXPECT_EQ(Model().GetProgress(), 50);
    EXPECT_FALSE(video->sceneObject().activeInHierarchy()) << "back on the cards";

    // Checked last, so an error logged in any earlier step fails the test as well.
    EXPECT_FALSE(quiet.Contains(Runtime::LogLevel::Error, "Glimwick")) << Logged();
    EXPECT_FALSE(quiet.Contains(Runtime::LogLevel::Error, "has no method")) << Logged();
}

} // namespace
