/*
 * Sets up the process-wide state the game needs before its first scene loads. It sets the content
 * paths first, then registers the types of each game area, and last installs the scene loader and
 * asset resolver that work with them.
 */
#include "tests/app/GameContent.h"

#include "data/loading/Registration.h"
#include "game/Registration.h"
#include "game/buffs/Registration.h"
#include "game/level/traps/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/Registration.h"
#include "game/sources/utilites/LayerCollisions.h"
#include "game/tutorial/Registration.h"
#include "game/units/enemies/Registration.h"
#include "metagame/root/Registration.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/net/NetworkInit.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/map/Registration.h"
#include "ui/utils/PriceUtils.h"

namespace AppTesting {

// GameBoot's constructor calls this for every test, so each step has to bear being repeated in one
// process.
void InstallGame(const std::filesystem::path& sourceDir, const std::filesystem::path& streamingDir,
                 const std::filesystem::path& placeholderDir) {
    // As the program does at its start.
    Engine::Net::InitializeNetwork();
    Engine::Application::SetContentPath(sourceDir / "content");
    Engine::Application::SetStreamingAssetsPath(streamingDir);
    // Bundles and a path resolver left by an earlier test are dropped before anything is loaded
    // from the new paths.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    // The sample clips' waves are made at build time.
    Engine::Audio::AudioClipAsset::SetFallbackFolder(placeholderDir);
    // Scenes refer to these types, so the registrations have to be complete before the first scene
    // is loaded.
    Data::Loading::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Presentation::RegisterTypes();
    // The level scenes' mission controller, enemies, traps, helpers' abilities and tutorial.
    Game::Mission::RegisterTypes();
    Game::Units::Enemies::RegisterTypes();
    Game::Traps::RegisterTypes();
    Game::Buffs::RegisterTypes();
    Game::Tutorial::RegisterTypes();
    UI::Map::RegisterTypes();
    Metagame::Root::RegisterTypes();
    UI::Utils::InstallPriceParsers();
    Assets::Sources::Game::Utilites::LayerCollisions::Apply();
    // These two connect packed scenes and assets to the engine. NewRun repeats the second one
    // after it resets the resources.
    Engine::PackagedContent::InstallSceneLoader();
    Engine::PackagedContent::InstallAssetResolver();
}

} // namespace AppTesting
