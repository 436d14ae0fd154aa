#pragma once

#include "services/cloud/CloudControllerHost.h"
#include "services/cloud/CloudSavesConfig.h"
#include "services/cloud/ResolveSaveWindow.h"
#include "services/cloud/UserCloudConfig.h"

#include "core/utils/IDisposable.h"
#include "services/users/UserFilesConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <memory>
#include <optional>
#include <string>

namespace Halvo::Cloud {

// Decides, when the map loads and right after a sign-in, whether the cloud copy or the device copy of the save
// wins; uploads, applies and asks the player when it can't decide alone.
//
// Beyond the plain save-time order it never replaces a cloud copy it has not seen: an upload first reads the cloud
// copy and goes ahead only when that is the one this run last synced (or there is none) and not newer than the
// device's. A save time in the future of this device's clock can't be trusted, so the player is asked. Uploads run
// one at a time, and only with Write in runtimeCloudMode. A cloud dump that doesn't read is never applied nor
// overwritten; the device state stays.
//
// The coroutines it starts refer to it: keep it alive while a sync may run (it lives with the start-up scene).
//
// A scene sets its messages, titles and period, the user-file set of its dumps and the cloud-save settings; when it
// awakes it makes what code has not set from them: the cloud models, the user files, and the cloud saves over the
// document store on this machine (Firestore: DocumentStore::DefaultPath, checked with sign-in's identity tokens).
// The game around it (its save state and host) is set by the global data root.
class UserCloudController : public Engine::Component {
public:
    HALVO_FIELDS(UserCloudController, HALVO_FIELD(_userFiles, "_userFiles"),
                 HALVO_FIELD(_cloudSaves, "_cloudSavesConfig"), HALVO_FIELD(_faderTitle, "_faderTitle"),
                 HALVO_FIELD(_resolveSaveWindow, "_resolveSaveWindow"), HALVO_FIELD(_loadError, "_loadError"),
                 HALVO_FIELD(_saveError, "_saveError"), HALVO_FIELD(_forceRemote, "_forceRemote"),
                 HALVO_FIELD(_loadLocTitle, "_loadLocTitle"), HALVO_FIELD(_saveLocTitle, "_saveLocTitle"),
                 HALVO_FIELD(_saveIndex, "_saveIndex"), HALVO_FIELD(_sceneFader, "_fader"),
                 HALVO_FIELD(_sceneMessageTextWindow, "_messageTextWindow"))

    // Shared models and adapters of the game around it; made in Awake from the scene's settings when unset.
    std::shared_ptr<UserCloudConfig> _userCloudConfig;
    std::shared_ptr<CloudSavesConfig> _cloudSavesConfig;
    std::shared_ptr<ICloudSaveState> _userSaveConfig;
    std::shared_ptr<UserCloudStatusConfig> _userCloudStatus;
    std::shared_ptr<Users::UserFilesConfig> _userFilesConfig; // reload and comparison
    std::shared_ptr<Users::UserFilesConfig> _filesConfig;     // the local dumps
    std::shared_ptr<ICloudGameHost> _host;
    std::shared_ptr<IFader> _fader;
    Engine::ObjectRef<Engine::UI::LocalizedText> _faderTitle;
    Engine::ObjectRef<ResolveSaveWindow> _resolveSaveWindow;
    std::shared_ptr<IMessageDialog> _messageTextWindow;
    DialogMessage _loadError, _saveError, _forceRemote;
    std::string _loadLocTitle = "Загрузка сохранения..";
    std::string _saveLocTitle = "Cохранение.."; // the first letter is the Latin C
    int _saveIndex = 3;
    // The scene's fader and message window, used where code has set none.
    Engine::ObjectRef<IFader> _sceneFader;
    Engine::ObjectRef<IMessageDialog> _sceneMessageTextWindow;
    // Save times this far ahead of the device clock are treated as untrustworthy.
    Runtime::TimeSpan _clockSkewTolerance = Runtime::TimeSpan::FromMinutes(5);
    // The scene's settings of what Awake makes: the user-file set of the dumps and the cloud saves' provider.
    Users::UserFilesConfig _userFiles;
    CloudSavesConfig _cloudSaves;

    // The sync on each load of the map.
    Engine::Task<> StartCloudAsync();
    // The sync right after a sign-in stored the new user.
    Engine::Task<> SignInAsync();
    UserCloudConfig& GetUserCloudConfig() const;

    // Steps, public for the game's debug tools and tests.
    Engine::Task<> StartGame();
    Engine::Task<bool> ForceRemoteIfNeed(std::string remoteSave, Users::DumpModel remoteDump);
    Engine::Task<> ApplyLocalDump();
    // False when the dump was refused; the device state is then unchanged.
    Engine::Task<bool> ApplyRemoteDump(std::string remoteSave, bool reloadMap);
    Engine::Task<> Save(bool silent);
    void SaveSilent();
    std::unique_ptr<Core::IDisposable> SetFaderTitle(const std::string& title);
    void HideFaderTitle();

protected:
    void Awake() override;

private:
    // A remote copy read for a decision: its text, its dump and its save time (MinValue when it has none).
    struct Remote {
        std::string content;
        Users::DumpModel dump;
        Runtime::DateTime saveTime;
    };
    class UploadTurn;

    Engine::Task<std::shared_ptr<UploadTurn>> TakeUploadTurn();
    Engine::Task<SavingStatus> Upload();
    // Reads the cloud copy; none after a failed load or a dump that doesn't read (error shown unless silent).
    Engine::Task<std::optional<Remote>> ReadRemote(bool silent);
    Engine::Task<> Decide(Remote remote);
    Engine::Task<> AskPlayer(const Remote& remote, bool reloadMap);
    bool IsUntrusted(Runtime::DateTime saveTime) const;
    bool ChangedElsewhere(const Remote& remote) const;
    void MarkSynced(Runtime::DateTime cloudSaveTime);
    Engine::Task<> ShowMessage(const DialogMessage& message);
    CloudArgs Args() const;
    Users::DumpModel LocalDump() const;
    UserCloudConfig& cloud() const;
    ICloudSaveState& saveState() const;

    Runtime::DateTime _lastSaveDateTime;
    int _saveCount = 0;
    // The save time of the cloud copy as this run last synced it; none before the first sync.
    std::optional<Runtime::DateTime> _syncedCloudSaveTime;
    Engine::Task<> _uploads = Engine::Task<>::CompletedTask();
};

} // namespace Halvo::Cloud
