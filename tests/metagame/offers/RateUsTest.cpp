/*
 * Drives a rate-us page through its star buttons and checks what a tap leaves behind: the purchase
 * flag on the user's record in memory and on disk, the opened URL and the analytics event. The
 * fixture wires the page and calls OnCreate but leaves Configure to the tests, because a tap
 * counts only after it. Opened() and Reported() scan records that build up during a test, so the
 * tests compare counts taken before and after a tap.
 */
#include "tests/metagame/offers/PagesTestSupport.h"

#include "metagame/offers/RateUs.h"

#include "core/app/AppUrlsConfig.h"
#include "data/analytics/TarvexAnalytics.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::RateUs;
using namespace Metagame::Offers::Testing;

constexpr const char* StorePage = "https://store.example/app";

// A rate-us page of five star buttons, made for the offer as the carousel makes it, with store links that differ
// per platform.
class RateUsTest : public PagesFixture {
protected:
    // SetParts, SetUserOffers and Inject come before OnCreate, so the page has its buttons, links,
    // records and hero service when it is created. The three links differ, so a match with
    // StorePage can come from the Android entry alone.
    RateUsTest() {
        urls = TablesTest::ReadAsset<Halvo::Core::App::AppUrlsConfig>(
            std::string(R"({"_iosUrl": "ios", "_androidUrl": ")") + StorePage + R"(", "_defaultUrl": "default"})");
        for (int i = 0; i < 5; ++i)
            stars.push_back(
                Engine::SceneObject::Create("Star" + std::to_string(i), pageRoot)->AddComponent<Engine::UI::Button>());
        page = pageRoot->AddComponent<RateUs>();
        page->SetParts(stars, urls.get());
        page->SetUserOffers(records.get());
        page->Inject(heroService);
        page->OnCreate(offer);
    }

    std::size_t Opened() const {
        std::size_t count = 0;
        for (const std::string& url : Engine::Application::OpenedUrls())
            if (url == StorePage)
                ++count;
        return count;
    }
    std::size_t Reported() {
        scenario.Tick();
        std::size_t count = 0;
        for (const auto& event : *events)
            if (event.name == Data::TarvexAnalytics::RateUsOffersEvent &&
                event.Get<std::string>("OfferID") == OfferId &&
                event.Get<std::string>("Version") == Data::TarvexAnalytics::AnalyticsVersion)
                ++count;
        return count;
    }
    static bool SavedPurchased() {
        // A second config is loaded from storage, so a flag set just in memory does not pass.
        Metagame::Offers::UserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file[OfferId] && file[OfferId]->purchased();
    }

    std::unique_ptr<Halvo::Core::App::AppUrlsConfig> urls;
    std::vector<Engine::UI::Button*> stars;
    RateUs* page = nullptr;
};

TEST_F(RateUsTest, EveryStarRatesOpeningTheStorePageAndRemovingTheOfferForGood) {
    page->Configure(offer);
    EXPECT_EQ(heroService->heroKey(), "DobrynyaDialog");
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE("star " + std::to_string(i));
        NewRecord();
        page->Configure(offer);
        // Both counts are read after Configure, so the differences cover the tap alone.
        const std::size_t opened = Opened();
        const std::size_t reported = Reported();
        stars[i]->onClick().Invoke();
        EXPECT_TRUE(offer->user->purchased());
        EXPECT_TRUE(SavedPurchased()) << "saved at once";
        EXPECT_EQ(Opened(), opened + 1) << "the Android store page, whatever the platform";
        EXPECT_EQ(Reported(), reported + 1);
    }
}

TEST_F(RateUsTest, NothingHappensBeforeAConfigureAndAPageMadeAgainRatesOncePerTap) {
    const std::size_t opened = Opened();
    stars[2]->onClick().Invoke();
    EXPECT_FALSE(offer->user->purchased());
    EXPECT_EQ(Opened(), opened);
    EXPECT_EQ(Reported(), 0u);

    // OnCreate has now run twice on one page; a second listener left on the button would give two
    // opened pages and two events here.
    page->OnCreate(offer);
    page->Configure(offer);
    stars[0]->onClick().Invoke();
    EXPECT_EQ(Opened(), opened + 1);
    EXPECT_EQ(Reported(), 1u);
}

} // namespace
