#include "core/app/BuildInfoAsset.h"
#include "core/app/CoreAssets.h"
#include "core/connectivity/CheckInternetConfig.h"
#include "data/Registration.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr const char* StartScene = "Scenes/Start";
constexpr double StartTimeoutSeconds = 10.0;

// Drives the player loop from the wall clock, honouring the target frame rate, until `done` says so. The first
// frame runs at once; each later one once a frame time has passed since the one before.
template <class Done> bool RunFrames(Done done) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    bool first = true;
    while (!done()) {
        if (std::chrono::duration<double>(Clock::now() - started).count() > StartTimeoutSeconds)
            return false;
        if (!first) {
            const int rate = Engine::Time::targetFrameRate();
            const auto frame = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60));
            std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
        }
        first = false;
        const auto now = Clock::now();
        Engine::PlayerLoop::Tick(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

} // namespace

int main() {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Halvo::Core::App::RegisterCoreAssets();
    Halvo::Core::CheckInternetConfig::RegisterAssetType();
    Metagame::MetagameTablesData::RegisterTypes();
    const auto* build =
        Engine::Resources::Load<Halvo::Core::App::BuildInfoAsset>(Halvo::Core::App::BuildInfoAsset::resourcePath);
    if (!build)
        return 1; // Resources has logged what is missing
    const std::string version = build->GetFullVersionName();
    std::printf("Halvo %s\n", version.c_str());
    Engine::Application::SetVersion(version);
    Engine::PackagedContent::InstallSceneLoader();
    Engine::PackagedContent::InstallAssetResolver();

    // A single load is built and woken at the end of the first frame, which runs at once: the start scene is in
    // place a few milliseconds after launch. A scene that could not load leaves the empty one active.
    Engine::SceneManager::LoadScene(StartScene, Engine::LoadSceneMode::Single);
    if (!RunFrames([] { return Engine::Time::frameCount() > 0; }) ||
        Engine::SceneManager::GetActiveScene().path() != StartScene) {
        Runtime::Log::Error(std::string("cannot start: the scene '") + StartScene + "' did not load");
        return 1;
    }
    Runtime::Log::Info(std::string("started in scene '") + StartScene + "'");

    Engine::PlayerLoop::Quit();
    RunFrames([] { return Engine::PlayerLoop::isQuitting(); });
    return 0;
}
