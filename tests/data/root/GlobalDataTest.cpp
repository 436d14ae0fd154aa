/*
 * Drives the game's root component through start-up, focus changes, saving, restoring and
 * destruction. The tests prepare the hero, the intro or the stored files, create the root, start
 * it, and then read the outcome from its getters, the captured log, the reported events or the
 * stored file. Start-up has to come first, since before it nothing is saved and parts of the data
 * are still null. Losing focus is what writes the state. Draining the events empties them, so
 * tests that count reports drain once beforehand to drop those of start-up.
 */
#include "tests/data/root/GlobalDataTestSupport.h"

#include "services/bundles/AssetBundleUtils.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Data {
namespace {

using Halvo::Testing::ReportedEvent;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

using GlobalDataTest = Testing::GlobalDataFixture;
using Testing::HeroSettingsDouble;

TEST_F(GlobalDataTest, InitBaseDataStartsTheSampleGameWithItsStepLogsAndSavesOnlyAfterStartUp) {
    using Value = IPlayerSettingsModel::ValueType;
    using Hit = IPlayerSettingsModel::HitType;
    // The numbers are placeholders: holding a key is what lets start-up fill it from the hero's
    // table row. BaseDamage is left out, so it must still be missing afterwards.
    hero->values = {{Value::HP, 1}, {Value::PercentSpread, 2}};
    hero->hits[Hit::Attack] = {};
    intro->ShowView = true;
    intro->Duration = 4.5f;
    GlobalData& data = Create();
    data.SaveGame();
    EXPECT_FALSE(Stored()) << "nothing is written before start-up";

    // Opened after Create, so the captured step messages are those of InitBaseData alone.
    const Runtime::LogCapture log;
    data.InitBaseData();

    std::vector<std::string> steps;
    for (const std::string& message : log.Messages())
        if (message.starts_with("InitBaseData step") || message.starts_with("InitServices step"))
            steps.push_back(message);
    const std::vector<std::string> expected = {"InitBaseData step1", "InitServices step1",  "InitServices step2",
                                               "InitServices step3", "InitServices step31", "InitServices step32",
                                               "InitServices step4", "InitServices step5",  "InitServices step6",
                                               "InitBaseData step2", "InitBaseData step3",  "InitBaseData step4"};
    std::vector<std::string> want = expected;
    // Without advertising, steps 31 and 32 do not run. "InitServices step3" is 18 characters long,
    // so the length test drops those two and keeps step3 itself.
    if (!data.GetMetagameData()->IsAdvertisingEnabled())
        std::erase_if(
            want, [](const std::string& step) { return step.starts_with("InitServices step3") && step.size() > 18; });
    EXPECT_EQ(steps, want);
    EXPECT_TRUE(data.InitedBaseData);

    // A new state completed and repaired: valid, with the inventory over it and the hero's table values.
    ASSERT_NE(data.GetGameProgress(), nullptr);
    ASSERT_NE(data.GetInventory(), nullptr);
    EXPECT_TRUE(data.saveLoad().GetSaveLoadData()->IsValid());
    const auto& heroRow = data.GetMetagameData()->Heroes.at(0);
    EXPECT_EQ(hero->FindSettingsValue(Value::HP), heroRow.HealPoint());
    EXPECT_EQ(hero->FindSettingsValue(Value::BaseDamage), std::nullopt) << "only held values";
    EXPECT_NE(hero->FindSettingsValue(Value::TotalSP), std::nullopt) << "stamina values are added";
    const HeroSettingsDouble::Damage attack{0, 0};
    EXPECT_EQ(hero->hits.at(Hit::Attack), attack) << "base damage 0 when not held, and so its largest hit";
    EXPECT_FALSE(hero->hits.contains(Hit::SuperAttack)) << "a missing hit is skipped";
    EXPECT_EQ(hero->skins, (std::vector<std::string>{"Weapon", "Boots"}));

    const std::vector<ReportedEvent> events = Drain();
    // The intro settings made before Create come out as a single event, with the Duration of 4.5
    // as its PlayTime.
    const auto introReport = Named(events, "intro_statistics");
    ASSERT_EQ(introReport.size(), 1u);
    EXPECT_FLOAT_EQ(introReport[0].Get<float>("PlayTime"), 4.5f);
    EXPECT_EQ(introReport[0].Get<std::int32_t>("Success"), 0);

    // The first loss of focus writes the state.
    data.OnApplicationFocus(false);
    EXPECT_TRUE(Stored());
    EXPECT_NE(data.GetLastSaveTime().Ticks(), 0);
}

// The spread is a percentage of the base damage: a base of 20 with a spread of 10 gives hits from
// 20 to 22.
TEST_F(GlobalDataTest, TheAttackHitSpansFromTheBaseDamageToItsSpreadAboveIt) {
    using Value = IPlayerSettingsModel::ValueType;
    using Hit = IPlayerSettingsModel::HitType;
    // Each value must be held for the table to fill it; the 1s are overwritten at start-up.
    hero->values = {{Value::BaseDamage, 1}, {Value::PercentSpread, 1}, {Value::DamageSuperAttack, 1}};
    hero->hits[Hit::Attack] = {};
    hero->hits[Hit::SuperAttack] = {};
    GlobalData& data = Create();
    data.InitBaseData();

    const auto& row = data.GetMetagameData()->Heroes.at(0);
    // With a base damage or a spread of 0 both ends of the range would be equal, and the test
    // would pass even if the spread were never applied.
    ASSERT_GT(row.BaseDamage(), 0.0f);
    ASSERT_GT(row.PercentSpread(), 0.0f);
    const HeroSettingsDouble::Damage attack{row.BaseDamage(),
                                            row.BaseDamage() + row.BaseDamage() * row.PercentSpread() / 100.0f};
    EXPECT_EQ(hero->hits.at(Hit::Attack), attack);
    // The super attack has no spread, so its smallest and largest hit are the same.
    const HeroSettingsDouble::Damage super{row.SuperAttackDamage(), row.SuperAttackDamage()};
    EXPECT_EQ(hero->hits.at(Hit::SuperAttack), super);
}

TEST_F(GlobalDataTest, TheSubscriptionRecommendationWaitsForTheUnlockMissionInTheCurrentSave) {
    GlobalData& data = Create();
    EXPECT_EQ(data.GetRecomrndationSubscriptionStatistics(), nullptr) << "before the game data";
    data.InitBaseData();
    const auto& unlocks = data.GetMetagameData()->StorylineUnlocks;
    const auto row = std::find_if(unlocks.begin(), unlocks.end(), [](const auto& unlock) {
        return unlock.GetEntityType() == Metagame::EntityType::SubscriptionsUnlock;
    });
    ASSERT_NE(row, unlocks.end()) << "the sample tables unlock the subscriptions";
    // Fetched once, before the save is replaced, and asked again afterwards. The same object must
    // look up the current save at each question and not hold on to the one it started with.
    auto* statistics = data.GetRecomrndationSubscriptionStatistics();
    ASSERT_NE(statistics, nullptr);
    using Game::Statistics::RecomendationType;
    EXPECT_FALSE(statistics->CheckShowSubscriptionRecomendation(RecomendationType::WinRecomendation));
    // Won in a save that a restore brings in place of the current one.
    SaveLoadData restored = *data.saveLoad().GetSaveLoadData();
    // The mission is the one named by the unlock row, so finishing it is what turns the answer
    // from false to true.
    restored.GetGameProgress()->AddFinishedMission(row->StoryMissionID());
    data.Reset(restored);
    EXPECT_TRUE(statistics->CheckShowSubscriptionRecomendation(RecomendationType::WinRecomendation));
}

TEST_F(GlobalDataTest, CreationResetsEachHerosEquipmentViewsAndWarnsOncePerSlotWithoutMaterial) {
    hero->slotsWithoutMaterial = 2;
    Engine::SceneObject* object = Engine::SceneObject::Create("GlobalData");
    // While the object is inactive the component does not start, which leaves time to fill its
    // settings and open the log capture. SetActive(true) then runs the creation steps.
    object->SetActive(false);
    GlobalData* data = object->AddComponent<GlobalData>();
    data->_playerSettingsModels.emplace_back(hero.get());
    // A null entry has to be skipped during creation, yet it keeps its place, so index 1 answers
    // null.
    data->_playerSettingsModels.emplace_back(nullptr);
    const Runtime::LogCapture log;
    object->SetActive(true);
    EXPECT_EQ(hero->equipmentResets, 1);
    std::size_t warnings = 0;
    // The comparison adds 1 for each matching message; two slots without material must give two
    // warnings.
    for (const std::string& message : log.Messages())
        warnings += message == "Wrong configuration HeroSkeleton equipments!";
    EXPECT_EQ(warnings, 2u);
    EXPECT_EQ(data->GetPlayerSettings(0), hero.get());
    EXPECT_EQ(data->GetPlayerSettings(1), nullptr) << "an unset entry";
}

TEST_F(GlobalDataTest, FocusLossReportsTheSessionCountsTheRunOnceAndSaves) {
    GlobalData& data = Create();
    data.InitBaseData();
    // Starting from 1, the first loss of focus raises the count to 2, and that is what reports the
    // second session.
    data.GetGameProgress()->SessionCount = 1;
    Drain();

    data.OnApplicationFocus(false);
    std::vector<ReportedEvent> first = Drain();
    ASSERT_EQ(Named(first, "session_paused").size(), 1u);
    EXPECT_EQ(Named(first, "session_paused")[0].Get<std::int32_t>("StartNewSession"), 1);
    EXPECT_EQ(Named(first, "start_second_session").size(), 1u);
    EXPECT_EQ(Named(first, "player_helper_statistics").size(), 1u);
    EXPECT_EQ(Named(first, "lottery_statistics").size(), 1u);
    EXPECT_EQ(data.GetGameProgress()->SessionCount, 2);
    const Runtime::DateTime firstSave = data.GetLastSaveTime();
    EXPECT_NE(firstSave.Ticks(), 0);

    scenario.Advance(Runtime::TimeSpan::FromMinutes(3));
    // Coming back after three minutes marks the session as checked, so the next pause reports
    // StartNewSession as 0 and not 1.
    data.OnApplicationFocus(true);
    EXPECT_EQ(data.StartNewSession, SessionState::Checked);
    scenario.Advance(Runtime::TimeSpan::FromMinutes(2));
    data.OnApplicationFocus(false);
    std::vector<ReportedEvent> second = Drain();
    const auto paused = Named(second, "session_paused");
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0].Get<std::int32_t>("StartNewSession"), 0);
    // Play time is in minutes and runs from the return to the game: 2, not the 5 that would
    // include the time away.
    EXPECT_FLOAT_EQ(paused[0].Get<float>("PlayTime"), 2.0f);
    EXPECT_EQ(paused[0].Get<std::string>("Version"), "0.0.8");
    EXPECT_TRUE(Named(second, "start_second_session").empty());
    // The run was counted at the first pause, so a second pause neither raises the count nor
    // reports the second session again.
    EXPECT_EQ(data.GetGameProgress()->SessionCount, 2);
    EXPECT_GT(data.GetLastSaveTime(), firstSave);
}

TEST_F(GlobalDataTest, AnInvalidStateIsNeverWrittenAndTheAttemptIsReported) {
    GlobalData& data = Create();
    data.InitBaseData();
    // Writes a valid state first, so that there is a file whose content can be compared at the
    // end.
    data.OnApplicationFocus(false);
    const std::optional<std::string> written = Stored();
    ASSERT_TRUE(written);
    Drain();

    // Only empty items: invalid. Neither a save nor the component's end touches the file.
    SaveLoadData empty;
    empty.GetInventory()->Items().push_back(std::make_shared<InventoryItem>("gold", 0));
    // Reset tries to save by itself: the one event below comes without any further call.
    data.Reset(empty);
    std::vector<ReportedEvent> events = Drain();
    const auto attempts = Named(events, "save_game");
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].Get<std::string>("ItemType"), "TrySaveInvalid");
    EXPECT_EQ(attempts[0].Get<std::int32_t>("ItemCount"), 1);
    EXPECT_EQ(attempts[0].Get<std::string>("PlayTime"), "0");
    // The end of the component is another moment at which a save could be written, so the file is
    // compared only after it.
    Engine::Object::DestroyImmediate(&data.sceneObject());
    EXPECT_EQ(Stored(), written);
}

TEST_F(GlobalDataTest, AnUnreadableUserFileIsKeptAsideAndReportedNotReplaced) {
    // Written before the root exists, so that the load during start-up meets this text.
    ASSERT_TRUE(Halvo::Users::Storage::HalvoStorage::defaultStorage()->Write("SaveLoadData", "not a save").Ok());
    std::vector<std::string> failures;
    // Declared after `failures` and therefore destroyed before it, so the handler never writes to
    // a vector that is gone.
    Runtime::ScopedSubscription subscription = Halvo::Users::HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
        [&failures](const Halvo::Users::HalvoUserModelExceptionArgs& e) { failures.push_back(e.FormatMessage()); });

    GlobalData& data = Create();
    data.InitBaseData();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Load"), std::string::npos) << failures[0];
    EXPECT_TRUE(data.saveLoad().GetSaveLoadData()->IsValid()) << "a new state takes over";

    data.OnApplicationFocus(false);
    // The copy's name holds a time down to the millisecond, so this lookup depends on the test
    // clock being fixed.
    auto kept = Halvo::Users::Storage::HalvoStorage::defaultStorage()->Read("SaveLoadData.20260101120000000.corrupt");
    ASSERT_TRUE(kept.Ok()) << kept.message();
    EXPECT_EQ(kept.value(), "not a save");
}

// The stored files, failing the reads of the saved state while `failReads` is above 0 (counting down) or
// `unreadable` is set.
class FlakyStorage final : public Halvo::Users::Storage::IStorage {
public:
    explicit FlakyStorage(std::shared_ptr<Halvo::Users::Storage::IStorage> files)
        : _files(std::move(files)) {}

    bool unreadable = false;
    // How many of the next reads of the saved state fail; at 1, the first read fails and the
    // second one passes.
    int failReads = 0;
    // Counts the attempts on the saved state, failed ones included, which is how the test sees the
    // retries.
    int reads = 0;

    Runtime::Result<bool, Halvo::Users::UserFileStatus> Exists(std::string_view file) override {
        return _files->Exists(file);
    }
    Runtime::Status<Halvo::Users::UserFileStatus> Delete(std::string_view file) override {
        return _files->Delete(file);
    }
    // Writes go through even while reads fail, so a save made over the unread file would really
    // change it and be noticed.
    Runtime::Status<Halvo::Users::UserFileStatus> Write(std::string_view file, std::string_view value) override {
        return _files->Write(file, value);
    }
    Runtime::Result<std::string, Halvo::Users::UserFileStatus> Read(std::string_view file) override {
        // Other files stay readable, so start-up meets just the one failure under test.
        if (file == "SaveLoadData") {
            ++reads;
            if (unreadable || failReads > 0) {
                // The lower bound keeps the counter at 0 when the read fails because of
                // `unreadable` alone.
                failReads = std::max(0, failReads - 1);
                return {Halvo::Users::UserFileStatus::StorageFailed, "cannot read SaveLoadData: I/O error"};
            }
        }
        return _files->Read(file);
    }

private:
    std::shared_ptr<Halvo::Users::Storage::IStorage> _files;
};

TEST_F(GlobalDataTest, AUserFileThatCannotBeReadSurvivesTheRunAndLoadsOnceItReads) {
    using Halvo::Users::Storage::HalvoStorage;
    // Kept for two uses: looking at the stored file past the failing wrapper, and putting the
    // default storage back at the end.
    const auto files = HalvoStorage::defaultStorage();
    auto storage = std::make_shared<FlakyStorage>(files);
    HalvoStorage::ExchangeDefaultStorage(storage);
    // Reads the wrapped storage directly, so it works while `unreadable` is set and does not add
    // to `reads`.
    const auto stored = [&files] { return files->Read("SaveLoadData").value(); };
    std::vector<std::string> failures;
    Runtime::ScopedSubscription subscription = Halvo::Users::HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
        [&failures](const Halvo::Users::HalvoUserModelExceptionArgs& e) { failures.push_back(e.FormatMessage()); });
    const auto finished = [](GlobalData& data) { return data.GetGameProgress()->StorylineFinishedMissions; };
    // One whole run of the game: create, start, play, lose focus, destroy. `play` is called
    // between start-up and the closing save, so its checks see the state as loaded. Destroying the
    // root makes the next run start again from the file.
    const auto run = [this](const std::function<void(GlobalData&)>& play) {
        GlobalData& data = Create();
        data.InitBaseData();
        play(data);
        data.OnApplicationFocus(false);
        Engine::Object::DestroyImmediate(&data.sceneObject());
    };

    run([](GlobalData& data) { data.GetGameProgress()->AddFinishedMission("01_001_Mission"); });
    ASSERT_FALSE(stored().empty());

    // A read that fails once is read again: the run goes on from the file, with nothing to report.
    storage->failReads = 1;
    // The first run has already read the file through this storage, so the count starts over.
    storage->reads = 0;
    run([&](GlobalData& data) {
        EXPECT_EQ(storage->reads, 2);
        EXPECT_EQ(finished(data), std::vector<std::string>{"01_001_Mission"});
    });
    EXPECT_TRUE(failures.empty()) << failures.front();
    // Taken again because the second run has saved too, and its file need not equal the first
    // one's.
    const std::string resaved = stored();

    // A file that never reads: reported once, a new state plays on, and neither the focus loss nor the end of the
    // run writes over the file or keeps any copy of it.
    storage->unreadable = true;
    storage->reads = 0;
    run([&](GlobalData& data) {
        // The load gives up after this fixed number of attempts and only then reports a failure.
        EXPECT_EQ(storage->reads, Halvo::Users::HalvoUserModel<SaveLoadData>::ReadAttempts);
        EXPECT_TRUE(finished(data).empty());
        EXPECT_TRUE(data.saveLoad().GetSaveLoadData()->IsValid());
        // Progress made in the replacement state. If it were saved, the stored file would differ
        // from `resaved`.
        data.GetGameProgress()->AddFinishedMission("new_game_mission");
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("methodName: Load"), std::string::npos) << failures[0];
    EXPECT_EQ(stored(), resaved);
    auto copies = files->Exists("SaveLoadData.corrupt.list");
    ASSERT_TRUE(copies.Ok());
    EXPECT_FALSE(copies.value()) << "no copy is set aside for a file that was never read";

    // A later start that reads it goes on from the player's progress.
    storage->unreadable = false;
    run([&](GlobalData& data) { EXPECT_EQ(finished(data), std::vector<std::string>{"01_001_Mission"}); });
    // Still the one failure of the unreadable run: the last start added none.
    EXPECT_EQ(failures.size(), 1u);
    // The default storage is shared by the process, so without this later tests would run on the
    // wrapper.
    HalvoStorage::ExchangeDefaultStorage(files);
}

TEST_F(GlobalDataTest, InstanceFindsAndStartsTheRootOnce) {
    EXPECT_EQ(GlobalData::instance(), nullptr);
    GlobalData& data = Create();
    EXPECT_EQ(GlobalData::instance(), &data);
    // InitBaseData is not called in this test: asking for the instance has started the root. The
    // second call returns the same object.
    EXPECT_TRUE(data.InitedBaseData);
    EXPECT_EQ(GlobalData::instance(), &data);
}

TEST_F(GlobalDataTest, StoryProgressBeyondTheBuiltInContentNeedsTheDownloadForGood) {
    GlobalData& data = Create();
    data.InitBaseData();
    auto& finished = data.GetGameProgress()->StorylineFinishedMissions;
    // Only the number of finished missions counts here, as the repeated name shows: 15 still fit
    // the built-in content, the 16th goes beyond it.
    finished.assign(15, "mission");
    EXPECT_FALSE(data.NeedLoadAssetBandles());
    finished.push_back("mission16");
    EXPECT_TRUE(data.NeedLoadAssetBandles());
    // Once the download has been needed the answer stays true, even with the list of finished
    // missions empty again.
    finished.clear();
    EXPECT_TRUE(data.NeedLoadAssetBandles());
}

TEST_F(GlobalDataTest, NarrativeVariablesAndTheFirstLoadReport) {
    GlobalData& data = Create();
    data.InitBaseData();
    const Runtime::LogCapture log;
    // An unknown name reads as 0 and logs a warning; it is no error.
    EXPECT_EQ(data.GetStorylineValue("met_the_smith"), 0);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "Hasnt value with name met_the_smith"));
    data.SetStorylineValue("met_the_smith", 2);
    EXPECT_EQ(data.GetStorylineValue("met_the_smith"), 2);
    // The fixture's root has one hero, so index 0 is the only valid one, and an index on either
    // side gives null.
    EXPECT_EQ(data.GetPlayerSettings(-1), nullptr);
    EXPECT_EQ(data.GetPlayerSettings(1), nullptr);
    Drain();

    scenario.Advance(Runtime::TimeSpan::FromSeconds(6));
    data.SendLoadingAnalytics();
    data.SendLoadingAnalytics();
    const auto loads = Named(Drain(), "first_load");
    ASSERT_EQ(loads.size(), 1u);
    // Here PlayTime is in seconds, unlike the minutes of session_paused. The second call has added
    // no event.
    EXPECT_FLOAT_EQ(loads[0].Get<float>("PlayTime"), 6.0f);
}

// A script from downloaded content writes the names it likes: the saved values stop growing at the cap, the names
// already saved still change, and the refusal is logged once.
TEST_F(GlobalDataTest, StorylineValuesStopAtTheirCapButKeepUpdatingKnownNames) {
    GlobalData& data = Create();
    data.InitBaseData();
    // Fills the values exactly up to the cap, with names counting from value_0.
    for (std::size_t i = 0; i < GlobalData::MaxStorylineValues; ++i)
        data.SetStorylineValue("value_" + std::to_string(i), 1);
    const Runtime::LogCapture log;
    data.SetStorylineValue("one_too_many", 5);
    data.SetStorylineValue("two_too_many", 6);
    data.SetStorylineValue("value_0", 7);
    // An update of a known name, provided the cap is at least 256; below that the name would be
    // refused and read as 0.
    data.SetStorylineValue("value_255", 8);

    EXPECT_EQ(data.saveLoad().GetSaveLoadData()->GetStorylineValues()->size(), GlobalData::MaxStorylineValues);
    EXPECT_EQ(data.GetStorylineValue("one_too_many"), 0);
    EXPECT_EQ(data.GetStorylineValue("two_too_many"), 0);
    EXPECT_EQ(data.GetStorylineValue("value_0"), 7);
    EXPECT_EQ(data.GetStorylineValue("value_255"), 8);
    // Two writes were refused, but only the first is logged, so the error names "one_too_many".
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "one_too_many"));
}

} // namespace
} // namespace Data
