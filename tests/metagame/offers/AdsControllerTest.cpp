/*
 * Runs adverts through the controller with a scripted network and checks what the player sees and
 * what is reported. An advert is started with ShowAd, answered by the script, and its promise
 * resolves once any message has been dismissed. The connectivity check is a separate path that
 * holds back only the closing analytics event. Each stage goes on in a later frame, so tests tick
 * the scenario between an answer and the checks that depend on it.
 */
#include "metagame/offers/AdsController.h"
#include "metagame/offers/Registration.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/ScriptedAds.h"
#include "tests/ui/metagame/DialogTestSupport.h"
#include "ui/dialogs/Fader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Halvo::Ads::AdsShowResult;
using Halvo::Core::Asyncs::Promise;

// The connectivity check, answered when the test says.
class HeldCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // Each call gets a source of its own, so several checks can wait together until the test
    // answers.
    Engine::Task<bool> CheckInternet() override { return _answers.emplace_back().Task(); }
    void Answer(bool online) {
        // One answer settles the checks asked for so far. The list is then emptied, so a later
        // check waits for the next answer, and answering with none waiting does nothing.
        for (const auto& answer : _answers)
            answer.TrySetResult(online);
        _answers.clear();
    }

private:
    std::vector<Engine::TaskCompletionSource<bool>> _answers;
};

// The advert runner over the scripted adverts network, the map's message dialog and fader, and a check the test
// answers.
class AdsControllerTest : public ::testing::Test {
protected:
    AdsControllerTest() {
        // The mediation state is static and outlives a fixture, so it is reset before each test as
        // well as after it.
        Engine::Sdk::Ads::Mediation::Reset();
        events = Halvo::Testing::RecordingBackEnd::Install();
        Metagame::Offers::RegisterTypes();
        fader = Engine::SceneObject::Create("Fader")->AddComponent<UI::Dialogs::Fader>();
        runner = Engine::SceneObject::Create("AdsController")->AddComponent<Metagame::Offers::AdsController>();
        runner->Inject(fader);
        runner->Inject(dialog.dialog);
        runner->SetCheckInternet(&check);
        // Title and text pairs in the order no internet, error, skipped.
        runner->SetMessages({"Test/NoInternetTitle", "Test/NoInternet"}, {"Test/ErrorTitle", "Test/Error"},
                            {"Test/SkippedTitle", "Test/Skipped"});
    }
    ~AdsControllerTest() override { Engine::Sdk::Ads::Mediation::Reset(); }

    // With nullopt the advert stays open until the test calls Answer, which lets a test look at
    // the time in between.
    Halvo::Testing::ScriptedAds& Ads(std::optional<AdsShowResult> result) {
        return Halvo::Testing::ScriptedAds::Install(journal, result);
    }
    // An empty result means that no dialog is open, which is how a case says that it expects no
    // message.
    std::string Shown() const { return dialog.dialog->IsOpenedSelf() ? dialog.text->term() : std::string(); }
    std::vector<Halvo::Testing::ReportedEvent> Named(const std::string& name) {
        // Events reach the recorder on a tick, so one is run before looking. Calling this
        // therefore moves the scenario on by a frame.
        scenario.Tick();
        return Halvo::Testing::EventsNamed(*events, name);
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    Halvo::Testing::AdsJournal journal;
    DialogTest::DialogParts dialog;
    HeldCheck check;
    UI::Dialogs::Fader* fader = nullptr;
    Metagame::Offers::AdsController* runner = nullptr;
};

TEST_F(AdsControllerTest, EachResultShowsItsMessageUnderTheFaderAndComesBackOnceDismissed) {
    struct Case {
        AdsShowResult result;
        std::string message;
    };
    // Only a finished advert ends without a message. Results other than the no-internet and
    // skipped ones share the error text.
    const std::vector<Case> cases{
        {AdsShowResult::Finished, ""},
        {AdsShowResult::NoInternet, "Test/NoInternet"},
        {AdsShowResult::Skipped, "Test/Skipped"},
        {AdsShowResult::Failed, "Test/Error"},
        {AdsShowResult::NotReady, "Test/Error"},
        {AdsShowResult::CloseOffer, "Test/Error"},
    };
    Halvo::Testing::ScriptedAds& ads = Ads(std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(Halvo::Ads::ToString(c.result));
        Promise<AdsShowResult> show = runner->ShowAd(Data::AdvertisingType::AdsOffer);
        scenario.Tick();
        EXPECT_TRUE(fader->isLocked()) << "the fader covers the advert";
        ASSERT_EQ(ads.Answer(c.result), 1);
        scenario.Tick();
        EXPECT_EQ(Shown(), c.message);
        if (!c.message.empty()) {
            // The caller must not get the result while the message is still open, or it could go
            // on underneath it.
            EXPECT_FALSE(DialogTest::IsDone(show)) << "the result waits for the message";
            EXPECT_TRUE(fader->isLocked()) << "and the fader stays over the message";
            EXPECT_EQ(dialog.title->term(), c.message == "Test/NoInternet" ? "Test/NoInternetTitle"
                                            : c.message == "Test/Skipped"  ? "Test/SkippedTitle"
                                                                           : "Test/ErrorTitle");
            dialog.dialog->Close();
            // The promise resolves and the fader unlocks in the frame after the dialog closes.
            scenario.Tick();
        }
        EXPECT_EQ(DialogTest::ResultOf(show), c.result);
        EXPECT_FALSE(fader->isLocked());
        // Answered only after the result has arrived, which shows that the caller does not wait
        // for the check. It also leaves no check waiting for the next case.
        check.Answer(true);
    }
}

TEST_F(AdsControllerTest, TheEndOfAnAdvertIsReportedWithItsResultAndPlayTimeOnceTheCheckHasAnswered) {
    Halvo::Testing::ScriptedAds& ads = Ads(std::nullopt);
    struct Case {
        AdsShowResult result;
        bool online;
        std::string name;
    };
    const std::vector<Case> cases{{AdsShowResult::Skipped, true, "Skipped"},
                                  {AdsShowResult::NoInternet, false, "NoInternet"},
                                  {AdsShowResult::Finished, true, "Finished"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events gathered in the case before would spoil the counts of one below.
        events->clear();
        Promise<AdsShowResult> show = runner->ShowAd(Data::AdvertisingType::AdsOffer);
        const auto started = Named("start_advertising");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].Get<std::string>("ItemType"), "AdsOffer");
        EXPECT_EQ(started[0].Get<std::string>("Version"), "0.0.8");
        // The time between start and answer is what PlayTime must report, here 30 seconds.
        scenario.Advance(Runtime::TimeSpan::FromSeconds(30));
        ASSERT_EQ(ads.Answer(c.result), 1);
        scenario.Tick();
        dialog.dialog->Close();
        // The advert is answered and its message closed, so the check is all that still holds the
        // event back.
        EXPECT_TRUE(Named("end_advertising").empty()) << "not before the check has answered";
        check.Answer(c.online);
        const auto ended = Named("end_advertising");
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].Get<std::string>("ItemType"), "AdsOffer");
        EXPECT_EQ(ended[0].Get<std::string>("Result"), c.name);
        // The flag comes from the check's answer, not from the advert's result.
        EXPECT_EQ(ended[0].Get<bool>("InternetParam"), c.online);
        EXPECT_FLOAT_EQ(ended[0].Get<float>("PlayTime"), 30.0f);
        EXPECT_EQ(ended[0].Get<std::string>("Version"), "0.0.8");
        scenario.Tick();
        EXPECT_EQ(DialogTest::ResultOf(show), c.result);
    }
}

} // namespace
