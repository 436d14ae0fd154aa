/*
 * Prepares the game before the loading scene: Start makes sure there is a migration controller and
 * launches PreLoad, which awaits the ordered steps of RunPreLoad and logs a standard exception
 * that ends them. A failed migration is just logged, while an exception from the content start
 * keeps the next scene from loading.
 */
#include "data/loading/PreLoadingWindow.h"

#include "core/asyncs/TaskExtension.h"
#include "core/scenes/LocalizationUtils.h"
#include "core/scenes/SceneManagerProxy.h"
#include "platform/engine/Screen.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

#include <exception>

namespace Data {

void PreLoadingWindow::Start() {
    // A controller given through SetMigrationController is kept; the editor settings are used only
    // without one.
    if (!_migrationController) {
        _migrationConfig = std::make_shared<const Halvo::Users::UserFilesConfig>(_migrationFiles);
        _migrationController = std::make_shared<const Halvo::Users::UserFilesMigrationController>(
            _migrationConfig, _migrationSources, _migrationTarget);
    }
    Halvo::Core::TaskExtension::Forget(PreLoad());
}

Engine::Task<> PreLoadingWindow::PreLoad() {
    try {
        auto steps = RunPreLoad();
        co_await steps;
    } catch (const std::exception& e) {
        // Nothing can run without the content: the app stays on the pre-loading screen.
        Runtime::Log::Error(std::string("PreLoadingWindow: the start-up stopped: ") + e.what());
    }
}

Engine::Task<> PreLoadingWindow::RunPreLoad() {
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    // The terms come before Init, which chooses the language among theirs.
    if (const Engine::TextAsset* terms = _terms.Get())
        Engine::Localization::LocalizationManager::LoadTermsFromJson(terms->text(), terms->name());
    Utils::LocalizationUtils::Init(_rusLocales);
    if (_migrationController) {
        const auto migrated = _migrationController->Migrate();
        if (!migrated.Ok())
            Runtime::Log::Error("PreLoadingWindow: user files not migrated: " + migrated.message());
    }
    if (!_downloadController)
        throw std::logic_error("set the pre-loading scene's download controller");
    // Copied before the first wait, so no member is read once the window might be gone.
    const std::string next = _nextScenePath;
    auto content = _downloadController->StartWithBuildInBundles();
    co_await content;
    auto loaded = Utils::SceneManagerProxy::defaultInstance().LoadSingle(next);
    co_await loaded;
}

} // namespace Data
