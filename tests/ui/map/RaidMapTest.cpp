/*
 * Checks the raid part of the map screen: the bar with its countdown and paid restart, the raid
 * sites with their effects and battle window, and the view that switches game events. Each fixture
 * builds a small scene by hand, runs a Tick so that the components start, then fills them with
 * records and reads back texts, active flags and raised events. The bar depends on two clocks, the
 * game clock for the time left and the frames for when it redraws, so tests move them together or
 * apart on purpose. Download answers come from a double that is queued in advance.
 */
#include "ui/map/RaidBarView.h"
#include "ui/map/RaidUIView.h"
#include "ui/map/RaidView.h"
#include "ui/map/RaidViewController.h"
#include "ui/map/Registration.h"
#include "ui/map/SwitcherEntityView.h"

#include "tests/ui/map/MapTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/views/SwitchRefreshInfo.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace {

using Metagame::RaidMissionInfo;
using Metagame::RaidMissionsInfo;
using Metagame::RaidState;
using Runtime::TimeSpan;
using UI::Metagame::Windows::MainWindow::BaseWindow;

Runtime::DateTime Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

class RaidBarViewTest : public ::testing::Test {
protected:
    // The cloud is a window of its own inside the bar and holds the price and the restart button,
    // so opening or closing it affects both at once while the countdown text stays outside it.
    RaidBarViewTest() {
        auto* object = Engine::SceneObject::Create("raid bar");
        timeText = Engine::SceneObject::Create("time", object)->AddComponent<Engine::UI::Text>();
        auto* cloudObject = Engine::SceneObject::Create("cloud", object);
        cloudObject->AddComponent<Engine::UI::CanvasGroup>();
        cloud = cloudObject->AddComponent<BaseWindow>();
        priceText = Engine::SceneObject::Create("price", cloudObject)->AddComponent<Engine::UI::Text>();
        restart = Engine::SceneObject::Create("restart", cloudObject)->AddComponent<Engine::UI::Button>();
        bar = object->AddComponent<UI::Map::RaidBarView>();
        bar->SetTimeText(timeText, "{0} min {1} s");
        bar->SetCloud(cloud, priceText, restart);
        bar->SetForceUnlockContent(true);
        scenario.Tick();
    }

    // The missions are empty records, since the bar tests vary only their number; 0 raids stands
    // for a used-up set. The time left is turned into a fixed moment on the game clock, so it
    // shrinks only when that clock moves.
    std::shared_ptr<RaidMissionsInfo> Info(TimeSpan left, int raids, float pricePerMinute = 2.0f) {
        auto info = std::make_shared<RaidMissionsInfo>();
        for (int i = 0; i < raids; ++i)
            info->Missions.push_back(std::make_shared<RaidMissionInfo>());
        info->DateTime = Now() + left;
        info->GetRefreshPrice = [pricePerMinute] { return pricePerMinute; };
        info->RestartRaids = [this] { ++restarts; };
        return info;
    }
    // The game clock, real time and scaled time all move on by the seconds, in frames of 0.1 s.
    void Pass(double seconds) {
        // The clock jumps the whole span before the first frame, so each redraw in these frames
        // already sees the end time. Adding 0.5 rounds the frame count to the nearest whole
        // number, so 29 s gives 290 frames even if the product falls slightly short.
        scenario.gameClock().Advance(TimeSpan::FromSeconds(seconds));
        scenario.Tick(0.1, static_cast<int>(seconds * 10.0 + 0.5));
    }
    // Keeps the text before the first '<', so the checks do not depend on what follows the number.
    // Without a '<', find returns npos and substr returns the whole text.
    std::string price() const { return priceText->text().substr(0, priceText->text().find('<')); }

    Halvo::Testing::Scenario scenario;
    Engine::UI::Text* timeText = nullptr;
    BaseWindow* cloud = nullptr;
    Engine::UI::Text* priceText = nullptr;
    Engine::UI::Button* restart = nullptr;
    UI::Map::RaidBarView* bar = nullptr;
    int restarts = 0;
};

} // namespace

TEST_F(RaidBarViewTest, TheCountdownTicksOnScaledTimeInWholeMinutesAndSeconds) {
    // 3725.5 s is 62 * 60 + 5.5: minutes are not split into hours, and the half second is cut off.
    // The half also keeps the checks away from the edge of a second.
    bar->RaidFill(Info(TimeSpan::FromSeconds(3725.5), 2));
    EXPECT_EQ(timeText->text(), "62 min 5 s");
    EXPECT_FALSE(cloud->IsOpenedSelf());
    Pass(1.0);
    EXPECT_EQ(timeText->text(), "62 min 4 s");

    // Paused, the countdown waits; the focus coming back refreshes it at once.
    Engine::Time::SetTimeScale(0.0);
    // Only the game clock moves here, by 10 s; the frames that follow do not advance it. The time
    // left goes from 3724.5 s to 3714.5 s, which is the 61 min 54 s shown once the focus returns.
    scenario.Advance(TimeSpan::FromSeconds(10));
    scenario.Tick(1.0, 3);
    EXPECT_EQ(timeText->text(), "62 min 4 s");
    Engine::PlayerLoop::SetFocus(true);
    EXPECT_EQ(timeText->text(), "61 min 54 s");
    // The time scale is not part of the fixture, so the test puts it back. Failed EXPECT checks do
    // not end a test, so this line is reached even then.
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(RaidBarViewTest, AUsedUpSetOffersTheRestartAtAPriceThatDropsEveryEmerald) {
    // 90.25 minutes at 2 per minute is 180.5, shown as 181. One emerald is worth 60 / 2 = 30 s,
    // and the price is redrawn at that step.
    bar->RaidFill(Info(TimeSpan::FromMinutes(90.25), 0, 2.0f));
    EXPECT_TRUE(cloud->IsOpenedSelf());
    EXPECT_EQ(price(), "181");
    restart->onClick().Invoke();
    EXPECT_EQ(restarts, 1);
    Pass(29.0);
    // After 29 s the exact value is about 179.5, yet the text still says 181, because the first 30
    // s step has not ended. At 30 s it is 89.75 * 2 = 179.5, shown as 180.
    EXPECT_EQ(price(), "181");
    Pass(1.0);
    EXPECT_EQ(price(), "180");
    Pass(30.0);
    EXPECT_EQ(price(), "179");
}

TEST_F(RaidBarViewTest, ThePassedRefillTimeClosesTheCloudAndStopsTheCountdown) {
    bar->RaidFill(Info(TimeSpan::FromSeconds(30), 0, 2.0f));
    EXPECT_TRUE(cloud->IsOpenedSelf());
    EXPECT_EQ(timeText->text(), "0 min 30 s");
    // Passing one second at a time keeps the clock and the frames in step, so the countdown runs
    // through its ticks as in play instead of meeting a single jump.
    for (int second = 0; second < 29; ++second)
        Pass(1.0);
    EXPECT_EQ(timeText->text(), "0 min 1 s");
    EXPECT_TRUE(cloud->IsOpenedSelf());
    Pass(1.0);
    // At zero the cloud closes but the text is not written again, so "0 min 1 s" remains. The same
    // text 5 s later shows that the countdown has stopped.
    EXPECT_FALSE(cloud->IsOpenedSelf());
    Pass(5.0);
    EXPECT_EQ(timeText->text(), "0 min 1 s");

    // Without a price function the price stays as it was.
    priceText->SetText("kept");
    auto info = Info(TimeSpan::FromMinutes(5), 0);
    info->GetRefreshPrice = nullptr;
    bar->RaidFill(info);
    EXPECT_EQ(priceText->text(), "kept");
}

namespace {

// IndexPosition chooses the site that shows the raid; its place in the Missions list does not. The
// site number also goes into the ID and the level path, so a test can tell which raid reached the
// window or the download controller. Charges 2, experience 30 and gold 120 are fixed and are read
// back in the battle window test.
std::shared_ptr<RaidMissionInfo> Raid(int site, int difficulty, Metagame::HeroType heroType) {
    auto raid = std::make_shared<RaidMissionInfo>();
    auto data = std::make_shared<Metagame::MetagameTablesData::RaidMissionData>();
    data->SetPlayerHelperChargeCount(2);
    data->SetRewardExp(30);
    data->SetID("raid_" + std::to_string(site));
    data->SetDifficulty(difficulty);
    raid->MissionData = data;
    auto hero = std::make_shared<Metagame::MetagameTablesData::HeroData>();
    hero->SetHeroType(heroType);
    raid->HeroData = hero;
    auto level = std::make_shared<Metagame::MetagameTablesData::LevelData>();
    level->SetPath("Scenes/Raids/" + std::to_string(site));
    raid->LevelData = level;
    raid->IndexPosition = site;
    raid->GetGoldReward = [] { return 120; };
    return raid;
}

class RaidSitesTest : public ::testing::Test {
protected:
    RaidSitesTest() {
        UI::Map::RegisterTypes();
        Engine::Screen::SetSize(800, 400);
        auto* cameraObject = Engine::SceneObject::Create("camera");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        effects = &Engine::SceneObject::Create("effects")->transform();

        // The template for the effects. Its children are named because the tests look them up by
        // name in the copies, and the grades are numbered from 1 so that the name matches the
        // raid's difficulty.
        auto* protoObject = Engine::SceneObject::Create("raid effect");
        proto = protoObject->AddComponent<UI::Map::RaidView>();
        std::vector<Engine::Transform*> grades;
        for (int i = 0; i < 4; ++i)
            grades.push_back(&Engine::SceneObject::Create("grade " + std::to_string(i + 1), protoObject)->transform());
        proto->SetGrades(grades);
        proto->SetBase(&Engine::SceneObject::Create("base", protoObject)->transform());
        proto->SetColors({Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1}, Engine::Color{0, 0, 1, 1}}, {},
                         nullptr);

        auto* root = Engine::SceneObject::Create("map screen");
        // The provider sits on the parent of the raids object and is never handed to the
        // controller, which has to find it in the hierarchy. Moving it elsewhere would cut the
        // controller off from the double.
        provider = root->AddComponent<MapTesting::DownloadProvider>();
        auto* controllerObject = Engine::SceneObject::Create("raids", root);
        std::vector<UI::Map::RaidUIView*> sites;
        // Five sites give the valid positions 0 to 4; the first test uses 5 as the position
        // without a site.
        for (int i = 0; i < 5; ++i) {
            auto* siteObject = Engine::SceneObject::Create("site " + std::to_string(i), controllerObject);
            siteObject->transform().SetPosition({100.0f * static_cast<float>(i + 1), 100.0f, 10.0f});
            auto* site = siteObject->AddComponent<UI::Map::RaidUIView>();
            site->SetButton(siteObject->AddComponent<Engine::UI::Button>());
            sites.push_back(site);
        }
        controller = controllerObject->AddComponent<UI::Map::RaidViewController>();
        controller->SetRaidViews(sites);
        controller->SetCamera(camera);
        controller->SetContent(effects);
        controller->SetProto(proto);
        controller->openWindow().AddListener(
            [this](std::shared_ptr<Metagame::BattleMissionInfo> info) { opened.push_back(info); });
        this->sites = sites;
        scenario.Tick();
    }

    // Reads the object's own flag and ignores its parents. The same holds for Grade and Base, so a
    // base can count as shown while the effect around it is switched off.
    bool Shown(int site) const { return sites[static_cast<std::size_t>(site)]->sceneObject().activeSelf(); }
    UI::Map::RaidView* Effect(int site) const { return sites[static_cast<std::size_t>(site)]->raidView(); }
    static bool Grade(UI::Map::RaidView* view, int grade) {
        return view->transform().Find("grade " + std::to_string(grade))->sceneObject().activeSelf();
    }
    static bool Base(UI::Map::RaidView* view) { return view->transform().Find("base")->sceneObject().activeSelf(); }

    Halvo::Testing::Scenario scenario;
    Engine::Render::Camera* camera = nullptr;
    Engine::Transform* effects = nullptr;
    UI::Map::RaidView* proto = nullptr;
    MapTesting::DownloadProvider* provider = nullptr;
    UI::Map::RaidViewController* controller = nullptr;
    std::vector<UI::Map::RaidUIView*> sites;
    std::vector<std::shared_ptr<Metagame::BattleMissionInfo>> opened;
};

} // namespace

TEST_F(RaidSitesTest, EachRaidShowsOnItsSiteAndRaidsWithoutASiteAreSkipped) {
    auto info = std::make_shared<RaidMissionsInfo>();
    info->State = RaidState::Idle;
    // Positions 0 and 2 have sites, while 5 is past the last one and must be passed over without
    // disturbing the others.
    info->Missions = {Raid(0, 1, Metagame::HeroType::Alesha), Raid(2, 3, Metagame::HeroType::Ilya),
                      Raid(5, 2, Metagame::HeroType::Alesha)};
    controller->RaidsFill(info);
    EXPECT_EQ((std::vector<bool>{Shown(0), Shown(1), Shown(2), Shown(3), Shown(4)}),
              (std::vector<bool>{true, false, true, false, false}));
    // The template stays hidden; only its copies under the effects object are seen.
    EXPECT_FALSE(proto->sceneObject().activeSelf());

    UI::Map::RaidView* effect = Effect(2);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), effects);
    EXPECT_EQ((std::vector<bool>{Grade(effect, 1), Grade(effect, 2), Grade(effect, 3), Grade(effect, 4)}),
              (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(Base(effect));

    // The next fill hides the site of a used-up raid and keeps the effects made before.
    info = std::make_shared<RaidMissionsInfo>(*info);
    // Index 1 is the list position of the raid for site 2, not a site number. The record was
    // copied first, so the one passed to the first fill keeps its three raids.
    info->Missions = {info->Missions[1]};
    controller->RaidsFill(info);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(Effect(2), effect);
    // Two effects were made by the first fill, for sites 0 and 2. The count stays at 2, so hiding
    // site 0 does not destroy its effect and refilling site 2 makes no second one.
    EXPECT_EQ(effects->childCount(), 2);
}

TEST_F(RaidSitesTest, ATapOpensTheBattleWindowWithTheRaidRecordOnceTheLevelIsReady) {
    auto info = std::make_shared<RaidMissionsInfo>();
    info->HasEmptyChestSlotChecker = [] { return true; };
    info->Missions = {Raid(1, 4, Metagame::HeroType::Dobrynya)};
    controller->RaidsFill(info);
    // Queued answers settle each request at once: the first tap is refused and opens nothing, the
    // second is granted. Had the queue been empty, the request would have stayed pending until
    // Answer.
    provider->controller.answers = {false, true};
    sites[1]->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    scenario.Tick();
    EXPECT_TRUE(opened.empty());
    sites[1]->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    scenario.Tick();
    // An ASSERT rather than an EXPECT, because the next line reads the first element and must not
    // run on an empty list.
    ASSERT_EQ(opened.size(), 1u);
    const auto& record = *opened[0];
    EXPECT_EQ(record.ID, "raid_1");
    EXPECT_EQ(record.MissionType, Metagame::MissionType::Raid);
    // Raid() sets neither a level requirement nor a mission number, so the -1 in both comes from
    // the code that builds the battle record.
    EXPECT_EQ(record.PlayerLevelRequirement(), -1);
    EXPECT_EQ(record.Difficulty, 4);
    EXPECT_EQ(record.PlayerHelperChargeCount, 2);
    EXPECT_EQ(record.MissionNumber, -1);
    EXPECT_EQ(record.RewardInfo->TotalGold(), 120);
    EXPECT_EQ(record.RewardInfo->TotalExp, 30);
    // The chest check is set on the whole raid set, not on the single raid, and has to be carried
    // over into the reward of the opened record.
    EXPECT_TRUE(record.RewardInfo->HasEmptyChestSlotChecker());
    // The same path twice shows that a refusal is not remembered: the next tap asks again. It also
    // shows that filling the sites requests no level by itself.
    EXPECT_EQ(provider->controller.requested, (std::vector<std::string>{"Scenes/Raids/1", "Scenes/Raids/1"}));
}

TEST_F(RaidSitesTest, AStartingSetShowsItsBaseAfterTheAppearUnlessTheSiteIsDisabledFirst) {
    auto info = std::make_shared<RaidMissionsInfo>();
    info->State = RaidState::Start;
    info->Missions = {Raid(0, 1, Metagame::HeroType::Alesha), Raid(1, 1, Metagame::HeroType::Alesha)};
    controller->RaidsFill(info);
    EXPECT_FALSE(Base(Effect(0)));
    EXPECT_TRUE(Effect(1)->hasPendingRoutine());
    // Switching the effect off in the middle of its appearance must bring it to its end state at
    // once. Otherwise the base would stay hidden when the object is switched on again, as its
    // routine is gone.
    Effect(1)->sceneObject().SetActive(false);
    EXPECT_TRUE(Base(Effect(1)));
    EXPECT_FALSE(Effect(1)->hasPendingRoutine());
    // The appearance of site 0 is still running after 0.3 s and over by 0.5 s, so a change to its
    // length has to stay within these bounds or move them.
    scenario.Tick(0.3);
    EXPECT_FALSE(Base(Effect(0)));
    scenario.Tick(0.2);
    EXPECT_TRUE(Base(Effect(0)));

    // The same record object is filled again with only its state changed. The finish hides the
    // base straight away and starts a new routine.
    info->State = RaidState::Finish;
    controller->RaidsFill(info);
    EXPECT_FALSE(Base(Effect(0)));
    EXPECT_TRUE(Effect(0)->hasPendingRoutine());
}

TEST(SwitcherEntityViewTest, EveryEventStartsOffAndFollowsItsRecord) {
    using Metagame::MetagameTablesData::Events::GameEventType;
    // Before the scenario: the view's listeners still write here as the scenario's end destroys it.
    UI::Metagame::EntityRefresher registered;
    std::vector<std::pair<bool, GameEventType>> switched;
    Halvo::Testing::Scenario scenario;
    auto* view = Engine::SceneObject::Create("events")->AddComponent<UI::Map::SwitcherEntityView>();
    view->SetEntityType(Metagame::EntityType::Mine);
    // The operation is ignored, so whichever refresher came last is kept; during the test that is
    // the one from the view's registration.
    view->registrRefreshEvent().AddListener([&](UI::Metagame::OperationType, Metagame::EntityType,
                                                UI::Metagame::EntityRefresher refresher) { registered = refresher; });
    view->enableEvent().AddListener([&](GameEventType type) { switched.emplace_back(true, type); });
    view->disableEvent().AddListener([&](GameEventType type) { switched.emplace_back(false, type); });
    scenario.Tick();
    // The seven disable events come from the Tick alone, before any record. The first and last
    // types are checked as well, which fixes the ends of the order in which they are switched off.
    ASSERT_EQ(switched.size(), 7u);
    EXPECT_EQ(switched.front(), std::make_pair(false, GameEventType::BigRacing));
    EXPECT_EQ(switched.back(), std::make_pair(false, GameEventType::PupZemli));
    switched.clear();
    registered(std::make_shared<Metagame::SwitchRefreshInfo>(true, GameEventType::StealGoldGamumu));
    registered(std::make_shared<Metagame::SwitchRefreshInfo>(false, GameEventType::HorseOnThrone));
    // A plain base record carries no event type and has to be ignored, so the three calls leave
    // only two entries.
    registered(std::make_shared<Metagame::BaseRefreshInfo>());
    EXPECT_EQ(switched, (std::vector<std::pair<bool, GameEventType>>{{true, GameEventType::StealGoldGamumu},
                                                                     {false, GameEventType::HorseOnThrone}}));
}
