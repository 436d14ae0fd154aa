#include "core/app/BuildInfoAsset.h"
#include "core/extensions/Registration.h"
#include "data/loading/Registration.h"
#include "game/Registration.h"
#include "game/buffs/Registration.h"
#include "game/level/traps/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/Registration.h"
#include "game/presentation/lighting/ScreenLightMapConfig.h"
#include "game/sources/utilites/LayerCollisions.h"
#include "game/tutorial/Registration.h"
#include "game/units/enemies/Registration.h"
#include "metagame/root/Registration.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioOutput.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkInit.h"
#include "platform/runtime/Log.h"
#include "platform/window/GameWindow.h"
#include "ui/effects/Registration.h"
#include "ui/elements/Registration.h"
#include "ui/map/Registration.h"
#include "ui/utils/PriceUtils.h"
#include "ui/windows/Registration.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr const char* DefaultScene = "Scenes/Loading/Intro";
constexpr double StartTimeoutSeconds = 10.0;
// The intro alone may take 21 s on a first launch.
constexpr double BootTimeoutSeconds = 60.0;

struct Options {
    bool headless = false;
    std::string scene = DefaultScene;
    std::string screenshot;
    // Frames to run before stopping; none: until the window closes (headless: the start frame only).
    std::optional<int> frames;
};

constexpr const char* Usage = "usage: halvo_game [--headless] [--scene NAME] [--screenshot FILE] [--frames N]\n"
                              "  --headless         no window, even with a display\n"
                              "  --scene NAME       start in that scene (default Scenes/Loading/Intro)\n"
                              "  --screenshot FILE  write the last frame as PNG (off-screen when headless)\n"
                              "  --frames N         run N frames, then quit (1 with --screenshot)\n"
                              "Headless without --frames, a start in a start-up scene runs until it reaches the map\n"
                              "or a level scene.\n";

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--scene" && i + 1 < argc) {
            options.scene = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            const char* text = argv[++i];
            int frames = 0;
            auto [end, error] = std::from_chars(text, text + std::strlen(text), frames);
            if (error != std::errc() || *end != '\0' || frames < 1) {
                std::fprintf(stderr, "halvo_game: --frames needs a whole number of at least 1, not '%s'\n", text);
                return std::nullopt;
            }
            options.frames = frames;
        } else {
            std::fprintf(stderr, "halvo_game: unknown or incomplete option '%s'\n%s", arg.c_str(), Usage);
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && !options.frames)
        options.frames = 1;
    return options;
}

// Drives the player loop from the wall clock, honouring the target frame rate, until `done` says so or, with a
// time-out, that many seconds have passed (false). The first frame runs at once; each later one once a frame
// time has passed since the one before.
template <class Done> bool RunFrames(Done done, std::optional<double> timeoutSeconds = std::nullopt) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    bool first = true;
    while (!done()) {
        if (timeoutSeconds && std::chrono::duration<double>(Clock::now() - started).count() > *timeoutSeconds)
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

// A window when a display is there and not refused, an off-screen surface when only a screenshot needs one.
std::unique_ptr<Engine::Window::GameWindow> OpenWindow(const Options& options, bool& failed) {
    Engine::Window::WindowOptions settings;
    settings.title = "Halvo " + Engine::Application::version();
    settings.fallbackImages = HALVO_PLACEHOLDER_DIR;
    if (!options.headless) {
        auto opened = Engine::Window::GameWindow::Open(settings);
        if (opened.Ok())
            return std::move(opened).value();
        Runtime::Log::Info("running headless: " + opened.message());
    }
    if (options.screenshot.empty())
        return nullptr;
    auto offscreen = Engine::Window::GameWindow::OpenOffscreen(settings);
    if (!offscreen.Ok()) {
        Runtime::Log::Error("cannot draw the screenshot: " + offscreen.message());
        failed = true;
        return nullptr;
    }
    return std::move(offscreen).value();
}

// The scenes of the start-up itself; the first other scene to become active is where the start-up led.
bool IsStartUpScene(const std::string& path) {
    return path == DefaultScene || path == "Scenes/Loading/Preloading" || path == "Scenes/Loading/Loading";
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options)
        return 2;
    Engine::MainThreadContext::Main().BindToCurrentThread();
    // Before other threads start, and off the first frame that checks the connection.
    Engine::Net::InitializeNetwork();
    // The packages packed with the build, such as the map's parts ("global_map").
    Engine::Application::SetStreamingAssetsPath(HALVO_STREAMING_DIR);
    // The start-up scenes with the heroes' settings they hold, and the map scene, with every type of the libraries
    // below them.
    Data::Loading::RegisterTypes();
    Game::Player::RegisterTypes();
    // The sound and music players the loading scene holds, and the battle HUD.
    Game::Presentation::RegisterTypes();
    // The enemies the level scenes spawn.
    Game::Units::Enemies::RegisterTypes();
    // The level scenes' traps, doors and door activators.
    Game::Traps::RegisterTypes();
    // The player helpers' abilities and their effect settings.
    Game::Buffs::RegisterTypes();
    // The level scenes' mission controller and reward effects.
    Game::Mission::RegisterTypes();
    // The tutorial managers and steps that map and level scenes place.
    Game::Tutorial::RegisterTypes();
    UI::Map::RegisterTypes();
    // The map scene's root.
    Metagame::Root::RegisterTypes();
    UI::Effects::RegisterTypes();
    UI::Elements::RegisterTypes();
    UI::Windows::RegisterTypes();
    // The screen-fitting components that level scenes place.
    Halvo::Core::Extensions::RegisterTypes();
    // Before any configuration table is read: its rows read item prices through this reader.
    UI::Utils::InstallPriceParsers();
    // Which of the levels' layers touch.
    Assets::Sources::Game::Utilites::LayerCollisions::Apply();
    const auto* build =
        Engine::Resources::Load<Halvo::Core::App::BuildInfoAsset>(Halvo::Core::App::BuildInfoAsset::resourcePath);
    if (!build)
        return 1; // Resources has logged what is missing
    const std::string version = build->GetFullVersionName();
    std::printf("Halvo %s\n", version.c_str());
    Engine::Application::SetVersion(version);
    Engine::PackagedContent::InstallSceneLoader();
    Engine::PackagedContent::InstallAssetResolver();

    bool failed = false;
    std::unique_ptr<Engine::Window::GameWindow> window = OpenWindow(*options, failed);
    if (failed)
        return 1;
    if (window) {
        window->AttachToPlayerLoop();
        window->KeepFrames(!options->screenshot.empty());
        // The level scenes' light camera publishes the light map that lights their world.
        window->SetLightMapName(HalvoLighting::ScreenLightMapConfig::defaultShaderParameterLightMap);
    }
    // Sound is heard with a window; headless and off-screen the sources stay silent state.
    Engine::Audio::AudioClipAsset::SetFallbackFolder(HALVO_PLACEHOLDER_DIR);
    std::unique_ptr<Engine::Audio::AudioOutput> audio;
    if (window && !window->offscreen()) {
        auto opened = Engine::Audio::AudioOutput::Open();
        if (opened.Ok()) {
            audio = std::move(opened).value();
            audio->AttachToPlayerLoop();
        } else {
            Runtime::Log::Warning("running without sound: " + opened.message());
        }
    }

    // A single load is built and woken at the end of the first frame, which runs at once: the start scene is in
    // place a few milliseconds after launch. A scene that could not load leaves the empty one active.
    const std::string& scene = options->scene;
    bool started = false;
    std::string reached;
    const Engine::Subscription startWatch = Engine::SceneManager::sceneLoaded().Connect(
        [&](Engine::Scene loaded, Engine::LoadSceneMode) { started = started || loaded.path() == scene; });
    const Engine::Subscription reachWatch =
        Engine::SceneManager::activeSceneChanged().Connect([&](Engine::Scene, Engine::Scene next) {
            if (!reached.empty() || IsStartUpScene(next.path()))
                return;
            reached = next.path();
            std::printf("reached scene '%s'\n", reached.c_str());
            std::fflush(stdout);
        });
    Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single);
    if (!RunFrames([&] { return started && Engine::Time::frameCount() > 0; }, StartTimeoutSeconds)) {
        Runtime::Log::Error("cannot start: the scene '" + scene + "' did not load");
        return 1;
    }
    Runtime::Log::Info("started in scene '" + scene + "'");

    int status = 0;
    const bool boot = IsStartUpScene(scene);
    if (options->frames || (window && !window->offscreen())) {
        // A window runs until it is closed, the game quits or the frames are done.
        RunFrames([&] {
            return (window && window->closeRequested()) || Engine::Application::QuitRequested() ||
                   Engine::PlayerLoop::isQuitting() ||
                   (options->frames && Engine::Time::frameCount() >= *options->frames);
        });
    } else if (boot &&
               !RunFrames([&] { return !reached.empty() || Engine::PlayerLoop::isQuitting(); }, BootTimeoutSeconds)) {
        // Headless, the start-up runs to the map or the first mission, then the run ends.
        Runtime::Log::Error("the start-up reached neither the map nor a level scene");
        status = 1;
    }
    if (!options->screenshot.empty()) {
        auto written = window->WriteScreenshot(options->screenshot);
        if (written.Ok()) {
            Runtime::Log::Info("screenshot written to " + options->screenshot);
        } else {
            Runtime::Log::Error("cannot write the screenshot: " + written.message());
            status = 1;
        }
    }

    Engine::PlayerLoop::Quit();
    RunFrames([] { return Engine::PlayerLoop::isQuitting(); });
    return status;
}
