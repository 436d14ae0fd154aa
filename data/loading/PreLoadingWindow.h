#pragma once

#include "data/startup/DownloadController.h"

#include "core/scenes/LocaleInfo.h"
#include "services/users/StorageType.h"
#include "services/users/UserFilesConfig.h"
#include "services/users/UserFilesMigrationController.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// The pre-loading scene: when it starts it keeps the screen awake, loads the game's localisation terms and chooses
// the language among theirs, migrates the user files of older versions, starts with the shipped content packages
// (which installs the bundle-backed scenes manager) and then loads the loading scene as the only scene.
class PreLoadingWindow : public Engine::Component {
public:
    // The pre-loading steps; a failure that escapes them is logged and ends them.
    Engine::Task<> PreLoad();

    void SetDownloadController(DownloadController* controller) { _downloadController = controller; }
    void SetMigrationController(std::shared_ptr<const Halvo::Users::UserFilesMigrationController> controller) {
        _migrationController = std::move(controller);
    }
    void SetRusLocales(std::vector<Utils::LocaleInfo> locales) { _rusLocales = std::move(locales); }
    void SetNextScenePath(std::string path) { _nextScenePath = std::move(path); }
    // The terms file (the localisation's JSON terms) whose languages the language is chosen from.
    void SetTerms(Engine::TextAsset* terms) { _terms = terms; }

    HALVO_FIELDS(PreLoadingWindow, HALVO_FIELD(_nextScenePath, "_nextScenePath"),
                 HALVO_FIELD(_downloadController, "_downloadController"), HALVO_FIELD(_rusLocales, "_rusLocales"),
                 HALVO_FIELD(_migrationFiles, "_migrationFiles"), HALVO_FIELD(_migrationSources, "_migrationSources"),
                 HALVO_FIELD(_migrationTarget, "_migrationTarget"), HALVO_FIELD(_terms, "_terms"))

protected:
    void Start() override;

private:
    Engine::Task<> RunPreLoad();

    std::string _nextScenePath = "Scenes/Loading/Loading";
    Engine::ObjectRef<DownloadController> _downloadController;
    std::vector<Utils::LocaleInfo> _rusLocales;
    // The migration controller's editor settings: the user-file set, the storages to move from and the one to use.
    Halvo::Users::UserFilesConfig _migrationFiles;
    std::vector<Halvo::Users::Storage::StorageType> _migrationSources;
    Halvo::Users::Storage::StorageType _migrationTarget = Halvo::Users::Storage::StorageType::None;
    Engine::ObjectRef<Engine::TextAsset> _terms;
    std::shared_ptr<const Halvo::Users::UserFilesConfig> _migrationConfig;
    std::shared_ptr<const Halvo::Users::UserFilesMigrationController> _migrationController;
};

} // namespace Data
