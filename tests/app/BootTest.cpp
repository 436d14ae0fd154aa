/*
 * Boots the game through its start-up scenes and checks where the player lands and what was set up
 * on the way. The tests call Boot and then read shared state such as preferences, resources, the
 * active scene and the GlobalData instance. They follow a first run, a second run from a save, a
 * cloud upload on the switch to the map, and a failing save that gets reported. Order matters:
 * preferences and resource overrides are set before Boot, and a separate log capture opens just
 * before the step it watches.
 */
#include "data/global/IntroStatisticsModel.h"
#include "data/loading/LoadingWindow.h"
#include "data/loading/Registration.h"
#include "data/root/GlobalData.h"
#include "data/root/Registration.h"
#include "data/saves/HalvoUserModelEventsReporter.h"
#include "data/startup/Registration.h"
#include "game/Registration.h"
#include "game/player/Player.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/player/Registration.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/Registration.h"
#include "metagame/root/Registration.h"
#include "platform/audio/AudioClipAsset.h"

#include "LocalSite.h"
#include "tests/app/GameBoot.h"

#include "core/app/Registration.h"
#include "core/connectivity/CheckInternetConfig.h"
#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "services/auth/IdentityToken.h"
#include "services/bundles/AssetBundleUtils.h"
#include "services/cloud/AuthCloudSignIn.h"
#include "services/download/DownloadConfig.h"
#include "services/support/FeedbackSmtpConfig.h"
#include "services/support/SmtpPassword.h"
#include "services/users/HalvoStorage.h"
#include "tests/common/BuildPaths.h"
#include "ui/map/Registration.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/PriceUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/analytics/AppMetricaClient.h"
#include "platform/sdk/cloudstore/DocumentStore.h"
#include "tests/common/Scenario.h"
#include "tests/common/SmtpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using AppTesting::IsStartUpScene;

// Adds nothing to GameBoot but a suite name of its own; helpers such as Boot, quiet and scenario
// come from the base.
class BootTest : public AppTesting::GameBoot {};

TEST_F(BootTest, ANewPlayerWatchesTheIntroAndGoesStraightIntoTheFirstStoryMission) {
    EXPECT_EQ(Boot(), "Scenes/Levels/Level_01_001");

    // The run sets this flag itself here; the other tests set it beforehand to skip the intro.
    EXPECT_EQ(Engine::Preferences::GetInt("IntroShowed"), 1);
    const auto* intro = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    // ASSERT where the lines below dereference the pointer: a null ends the test here with a
    // message instead of a crash.
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->ShowView);
    EXPECT_TRUE(intro->FullView);
    EXPECT_NEAR(intro->Duration, 21.0f, 0.2f);
    Data::GlobalData* data = Data::GlobalData::instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->InitedBaseData);
    ASSERT_NE(data->GetGameSettings(), nullptr);
    EXPECT_EQ(data->GetGameSettings()->MissionID, "01_001_Mission");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByPath("Scenes/Loading/Loading").isLoaded())
        << "the loading scene stays beside the level";
    // The loading scene's root holds the three heroes' settings assets, with the hero table's health and the
    // stamina settings written into them.
    const float health[] = {320.0f, 380.0f, 450.0f};
    // The index pairs each hero with its entry in health: hero 0 has 320, hero 2 has 450.
    // SCOPED_TRACE adds the index to a failure's message, since the checks are the same for all
    // three.
    for (int hero = 0; hero < 3; ++hero) {
        SCOPED_TRACE(hero);
        // The cast gives null for a settings object of another type as well as for a missing one,
        // so the next check covers both.
        auto* settings = dynamic_cast<Game::Player::PlayerSettingsModel*>(data->GetPlayerSettings(hero));
        ASSERT_NE(settings, nullptr);
        EXPECT_FLOAT_EQ(settings->GetValue(Game::Player::PlayerSettingsValueType::HP, 0.0f), health[hero]);
        EXPECT_FLOAT_EQ(settings->GetValue(Game::Player::PlayerSettingsValueType::RollPerSP, 0.0f), 20.0f);
        EXPECT_EQ(settings->Skins, (std::vector<std::string>{"Weapon", "Boots"}));
        EXPECT_EQ(settings->EquipmentProtos.size(), 5u);
    }
    // One past the last hero: an index out of range has to give null.
    EXPECT_EQ(data->GetPlayerSettings(3), nullptr);
    // The loading window switched the music to the loading track of the settings, on the pool's source.
    auto* music = dynamic_cast<Sound::MusicManager*>(data->GetMusicManager());
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->audioSource(), nullptr);
    EXPECT_TRUE(music->audioSource()->isPlaying());
    EXPECT_EQ(music->audioSource()->clip()->name(), "music_loading");
    EXPECT_FALSE(music->audioSource()->clip()->data().empty()) << "its wave was found";
    // Nothing else went wrong on the way: the level's spawn point made the hero from the content.
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
    // Finding a Player shows that the hero was really made, which an error-free log alone would
    // not prove.
    EXPECT_NE(Engine::Object::FindObjectOfType<Game::Player::Player>(), nullptr);
    // The language is chosen among the shipped terms' languages, whatever the device says.
    using Engine::Localization::LocalizationManager;
    const std::vector<std::string> languages = LocalizationManager::Languages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), LocalizationManager::CurrentLanguage()), languages.end());
    EXPECT_FALSE(quiet.Contains(Runtime::LogLevel::Warning, "Localization:")) << Errors();
}

TEST_F(BootTest, AReturningPlayerSkipsTheIntroAndGoesToTheMap) {
    Engine::Preferences::SetInt("IntroShowed", 1);
    // Skipping the intro does not by itself lead to the map: with no mission finished, the boot
    // still ends in the first level.
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001");
    Data::GlobalData* first = Data::GlobalData::instance();
    ASSERT_NE(first, nullptr);
    first->GetGameProgress()->AddFinishedMission("01_001_Mission");
    // The finished mission has to be saved before NewRun, because the second boot is expected to
    // find it in the save. The pointer in first belongs to the old run and is not used after this.
    first->SaveGame();
    NewRun();

    EXPECT_EQ(Boot(), "Scenes/Map") << "the next run starts from the saved state" << Errors();
    const auto* intro = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    ASSERT_NE(intro, nullptr);
    // ShowView must be false here, where the first-run test expects true; the flag set at the top
    // makes the difference.
    EXPECT_FALSE(intro->ShowView);
}

// A player signed in to cloud saves: the switch to the map compares the device's save with the cloud copy in the
// local cloud store, finds the device's newer and uploads it, with nothing going wrong on the way.
TEST_F(BootTest, TheSwitchToTheMapSynchronisesTheCloudSaveWithTheCloudStore) {
    Engine::Preferences::SetInt("IntroShowed", 1);
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001");
    Data::GlobalData* data = Data::GlobalData::instance();
    ASSERT_NE(data, nullptr);
    Halvo::Cloud::UserCloudController* controller = data->_cloudController.Get();
    ASSERT_NE(controller, nullptr) << "the loading scene carries the cloud controller";
    // Online through a local site.
    const AppTesting::LocalSite site;
    Halvo::Core::CheckInternetConfig online(site.Url("/?ticks={0}"), 0); // it answers: no time-out
    data->_checkInternet = &online;
    const std::string identity = "em:player@example.net";
    // The same identity and token serve the sign-in and the direct reads of the store below, so
    // both look at the same player's document.
    const std::string token = Halvo::Auth::IdentityToken::Issue(identity);
    ASSERT_TRUE(controller->GetUserCloudConfig().SignIn(
        {Halvo::Cloud::CloudSignInStatus::Succeeded, identity, "player@example.net", token, {}}));
    // Opens the store afresh on each call and reads the save time out of the stored document, past
    // the controller's own view of things. A failed step or a missing document gives no value,
    // which lets PlayUntil poll it until the upload has arrived.
    const auto cloudSaveTime = [&]() -> std::optional<Runtime::DateTime> {
        auto store =
            Engine::Sdk::CloudStore::DocumentStore::Open(Engine::Sdk::CloudStore::DocumentStore::DefaultPath(),
                                                         std::make_shared<Halvo::Cloud::IdentityTokenVerifier>());
        if (!store.Ok())
            return std::nullopt;
        auto document = store.value()->Get({identity, token}, "Saves", identity);
        if (!document.Ok() || !document.value())
            return std::nullopt;
        auto dump = Halvo::Users::DumpModel::FromEncryptedString(document.value()->at("Content"));
        auto time = controller->_userSaveConfig->SaveTimeIn(dump.partial());
        // The time counts only if the whole dump decoded; partial() alone may hold less than was
        // saved.
        return dump.Ok() && time.Ok() ? time.value() : std::nullopt;
    };

    // A first cloud copy, then more progress on the device.
    data->SaveGame();
    controller->SaveSilent();
    // SaveSilent is not awaited, so frames are played until the first copy shows up in the store.
    // Without this wait the next line could read an empty optional.
    ASSERT_TRUE(PlayUntil([&] { return cloudSaveTime().has_value(); }));
    const Runtime::DateTime first = *cloudSaveTime();
    // Moves the game clock so that the second save is clearly later than the first; with equal
    // times there would be no newer side to upload.
    scenario.gameClock().Advance(Runtime::TimeSpan::FromMinutes(1));
    data->GetGameProgress()->AddFinishedMission("01_001_Mission");
    data->SaveGame();
    // Guards the scenario itself: if the device's save were not newer, the upload checked below
    // would prove nothing.
    ASSERT_GT(data->GetLastSaveTime(), first);
    // Copied now, because later saves move GetLastSaveTime on.
    const Runtime::DateTime progressed = data->GetLastSaveTime();

    // Opened only here, so that messages from the boot and the first upload don't count in the
    // checks below.
    const Runtime::LogCapture log;
    Data::LoadingWindow::instance()->CheckAssetBandlesAndLoadMap();
    // Waits for both: the map being the active scene does not yet mean that the loading window has
    // finished the switch.
    ASSERT_TRUE(PlayUntil([] {
        return Engine::SceneManager::GetActiveScene().path() == "Scenes/Map" &&
               !Data::LoadingWindow::instance()->isSwitching();
    }));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "LoadingWindow: synchronising the cloud save"));
    // The level saves once more as it goes, after the upload; the cloud holds at least the newer progress.
    ASSERT_TRUE(cloudSaveTime().has_value());
    EXPECT_GE(*cloudSaveTime(), progressed) << "the device's newer save went up";
    EXPECT_TRUE(controller->GetUserCloudConfig().isSync);
    EXPECT_EQ(AppTesting::GameErrors(log), 0u)
        << ::testing::PrintToString(log.Messages());
    // The map scene's root carries the UI controller with its popup service and the shipped texts.
    auto* ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->simpleDialog(), nullptr);
    EXPECT_EQ(ui->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::LoadData).term, "Popups/LoadData");
    ui->OpenPopup(UI::Metagame::MetagameTextSettingType::NotIntertetAccess);
    EXPECT_TRUE(ui->IsOpenedPopup());
}

// A save that fails while the game runs: the loading scene's reporter sends the failure to analytics and mails it
// with a dump of the user files through the shipped mailer.
TEST_F(BootTest, ASaveFailureIsReportedAndMailedByTheLoadingScenesReporter) {
    Halvo::Testing::SmtpServer mailbox;
    // In place before Boot so that the loading scene's reporter finds this configuration instead
    // of the shipped one. Its port is the one the local mail server listens on.
    auto* mailer =
        Engine::Resources::AddOverride("Halvo.Support/FeedbackSmtpConfig",
                                       std::make_unique<Halvo::Support::FeedbackSmtpConfig>(
                                           "feedback@example.org", "support@example.org", "127.0.0.1", mailbox.port()));
    // The exchange with the local test server runs without encryption.
    mailer->SetSecurity(Engine::Net::SmtpSecurity::None);
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Halvo::Support::SmtpPassword::SettingsFile(), "secret"));
    Engine::Preferences::SetInt("IntroShowed", 1);
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001");
    auto* reporter = Engine::Object::FindObjectOfType<Data::HalvoUserModelEventsReporter>();
    ASSERT_NE(reporter, nullptr) << "the loading scene carries the reporter";
    // Compares addresses: the reporter must hold this very override, or its mail would not go to
    // the local server.
    EXPECT_EQ(reporter->feedback(), mailer);
    EXPECT_EQ(reporter->mailsLimit(), 10);

    // The storage refuses the saved state from now on.
    class RefusingStorage final : public Halvo::Users::Storage::IStorage {
    public:
        // Keeps the real storage and passes everything on to it except writes of "SaveLoadData".
        // The other user files stay readable and writable, so the dump attached to the mail can
        // still be made.
        explicit RefusingStorage(std::shared_ptr<Halvo::Users::Storage::IStorage> files)
            : _files(std::move(files)) {}
        Runtime::Result<bool, Halvo::Users::UserFileStatus> Exists(std::string_view file) override {
            return _files->Exists(file);
        }
        Runtime::Status<Halvo::Users::UserFileStatus> Delete(std::string_view file) override {
            return _files->Delete(file);
        }
        Runtime::Status<Halvo::Users::UserFileStatus> Write(std::string_view file, std::string_view value) override {
            if (file == "SaveLoadData")
                return {Halvo::Users::UserFileStatus::StorageFailed, "cannot write SaveLoadData: disk full"};
            return _files->Write(file, value);
        }
        Runtime::Result<std::string, Halvo::Users::UserFileStatus> Read(std::string_view file) override {
            return _files->Read(file);
        }

    private:
        std::shared_ptr<Halvo::Users::Storage::IStorage> _files;
    };
    using Halvo::Users::Storage::HalvoStorage;
    // Held for two uses: the refusing storage forwards to it, and it becomes the default again
    // once the mail is done.
    const auto files = HalvoStorage::defaultStorage();
    HalvoStorage::ExchangeDefaultStorage(std::make_shared<RefusingStorage>(files));
    // Losing the focus is what makes the game save here; the test makes no direct call to
    // SaveGame.
    Data::GlobalData::instance()->OnApplicationFocus(false);
    // EXPECT and not ASSERT, because returning here would skip the line below and leave the
    // refusing storage as the default for later code.
    EXPECT_TRUE(PlayUntil([&] { return !reporter->isSending(); }));
    HalvoStorage::ExchangeDefaultStorage(files);

    // What reached the shipped analytics service's stand-in.
    std::vector<std::string> failures;
    // The recorded calls are of several kinds; get_if gives null for those that are not events,
    // and the name is tested only after that.
    for (const auto& call : Engine::Sdk::Analytics::AppMetrica::Instance().calls())
        if (const auto* event = std::get_if<Engine::Sdk::Analytics::AppMetricaEventCall>(&call);
            event && event->name == "halvo_user_model_exception")
            failures.push_back(std::get<std::string>(event->parameters.at("exception")));
    // Exactly one: a single failed save must not be reported twice. It is an ASSERT because the
    // next lines read failures[0].
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("methodName: Save"), std::string::npos) << failures[0];
    // This text comes from the refusal in Write above, so finding it shows that the cause
    // travelled from the storage to the report.
    EXPECT_NE(failures[0].find("disk full"), std::string::npos) << failures[0];
    const Halvo::Testing::SmtpServer::Dialogue mail = mailbox.dialogue();
    // The server records the recipient with the angle brackets of the SMTP command, so they are
    // part of the expected text.
    EXPECT_EQ(mail.recipients, std::vector<std::string>{"<support@example.org>"});
    EXPECT_NE(mail.data.find("automatic exception message"), std::string::npos);
    EXPECT_NE(mail.data.find("disk full"), std::string::npos);
    EXPECT_NE(mail.data.find(".dump"), std::string::npos) << "the dump of the user files is attached";
    // One mail counted, well under the limit of 10 checked above.
    EXPECT_EQ(reporter->mailsCount(), 1);
}

} // namespace
