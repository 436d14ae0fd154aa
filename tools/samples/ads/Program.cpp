// The adverts facade in use over the SDK stand-in, headless: a log view and a screen whose button shows a
// rewarded video. Plays one video to the end and skips another, then checks the screen's messages and the log
// view's lines; exits non-zero when one is wrong.

#include "HalvoAdsExample.h"
#include "PoorManLogger.h"

#include "services/ads/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/ads/MediationSdk.h"

#include <cstdio>
#include <string>

namespace {

bool Check(bool holds, const std::string& what) {
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    return holds;
}

void Frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine::PlayerLoop::Tick(0.02);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvo_sample_ads <content folder>\n");
        return 2;
    }
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Engine::Application::SetContentPath(argv[1]);
    Halvo::Ads::RegisterTypes();
    Engine::Sdk::Ads::MediationSdk& sdk = Engine::Sdk::Ads::Mediation::Instance();

    Engine::SceneObject* logView = Engine::SceneObject::Create("PoorManLogger");
    auto* logText = logView->AddComponent<Engine::UI::Text>();
    logView->AddComponent<PoorManLogger>(logText);

    Engine::SceneObject* screen = Engine::SceneObject::Create("HalvoAdsExample");
    auto* button = screen->AddComponent<Engine::UI::Button>();
    auto* message = screen->AddComponent<Engine::UI::Text>();
    screen->AddComponent<HalvoAdsExample>(button, message);

    bool ok = true;
    // The video is there, so no connectivity probe leaves the machine.
    sdk.SetRewardedVideoAvailable(true);
    button->onClick().Invoke();
    ok &= Check(message->text().empty(), "the message is cleared while the video plays");
    sdk.RaiseRewarded();
    Frames(3);
    ok &= Check(message->text() == "User complete watching ads. Please reward him",
                "a finished video: " + message->text());

    sdk.SetRewardedVideoAvailable(true);
    button->onClick().Invoke();
    sdk.RaiseRewardedClosed();
    Frames(3);
    ok &= Check(message->text() == "User did not complete watching ads. Please punish him",
                "a skipped video: " + message->text());

    Runtime::Log::Info(std::string(2500, 'x'));
    Frames(1);
    const std::string& lines = logText->text();
    ok &= Check(lines.find("HalvoAdsFacade step1") != std::string::npos, "the log view has the facade's start");
    ok &= Check(lines.find("\n" + std::string(2000, 'x') + "...\n") != std::string::npos,
                "a long message is cut to 2000 characters");
    ok &= Check(lines.find(std::string(2001, 'x')) == std::string::npos, "and no more");

    Engine::Object::DestroyImmediate(logView);
    return ok ? 0 : 1;
}
