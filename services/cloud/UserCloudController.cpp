/*
 * Runs the cloud sync as coroutines. StartCloudAsync either goes through StartGame, which reads
 * the cloud copy and leaves the choice to ForceRemoteIfNeed and Decide, or now and then starts a
 * silent Save; SignInAsync puts the choice to the player. ApplyLocalDump carries a choice out by
 * uploading, ApplyRemoteDump by replacing the device state. Two times link the runs:
 * _lastSaveDateTime shows whether the device save changed since the last upload or apply,
 * _syncedCloudSaveTime whether the cloud copy did. Uploads queue up on _uploads.
 */
#include "services/cloud/UserCloudController.h"

#include "core/utils/DisposableCallback.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <utility>

namespace Halvo::Cloud {

namespace {

// Reports an unset field by name at its first use. Awake does not check _userSaveConfig and _host,
// which it cannot make itself.
template <class T> T& Required(const std::shared_ptr<T>& field, const char* name) {
    if (!field)
        throw std::logic_error(std::string("UserCloudController: ") + name + " is not set; set it in the scene");
    return *field;
}

// Releases the fade and the fader title on every path out of a sync, the title first.
struct FadeScope {
    std::unique_ptr<Core::IDisposable> fade;
    std::unique_ptr<Core::IDisposable> title;
    ~FadeScope() {
        if (title)
            title->Dispose();
        if (fade)
            fade->Dispose();
    }
};

} // namespace

// Holds the upload slot; the next upload starts when it is released.
class UserCloudController::UploadTurn {
public:
    // Completing in the destructor frees the queue on an early co_return or an exception as well.
    ~UploadTurn() { done.TrySetResult(); }
    Engine::TaskCompletionSource<> done;
};

void UserCloudController::Awake() {
    if (!_userCloudConfig)
        _userCloudConfig = std::make_shared<UserCloudConfig>();
    if (!_userCloudStatus)
        _userCloudStatus = std::make_shared<UserCloudStatusConfig>();
    // One new set can fill both fields, so reloads and dumps then work on the same models. It
    // starts as a copy of the scene's _userFiles and adds the two cloud models. A set given by
    // code is kept, and only the other field is filled.
    if (!_userFilesConfig || !_filesConfig) {
        auto files = std::make_shared<Users::UserFilesConfig>(_userFiles);
        files->configs.push_back(_userCloudConfig);
        files->configs.push_back(_userCloudStatus);
        if (!_userFilesConfig)
            _userFilesConfig = files;
        if (!_filesConfig)
            _filesConfig = files;
    }
    if (!_cloudSavesConfig) {
        _cloudSavesConfig = std::make_shared<CloudSavesConfig>(_cloudSaves);
        // Needs _filesConfig, so the file sets are made first.
        _cloudSavesConfig->_userFilesConfig = _filesConfig;
    }
    OpenLocalStore(*_cloudSavesConfig);
}

UserCloudConfig& UserCloudController::GetUserCloudConfig() const {
    return cloud();
}
UserCloudConfig& UserCloudController::cloud() const {
    return Required(_userCloudConfig, "_userCloudConfig");
}
ICloudSaveState& UserCloudController::saveState() const {
    return Required(_userSaveConfig, "_userSaveConfig");
}

Engine::Task<> UserCloudController::StartCloudAsync() {
    if (_saveIndex <= 0)
        throw std::logic_error("UserCloudController: _saveIndex must be at least 1");
    UserCloudConfig& config = cloud();
    config.Load();
    if (config.runtimeCloudMode == UserCloudMode::None || !config.isSignedIn())
        co_return;
    if (!config.isSync) {
        co_await StartGame();
        co_await Engine::Task<>::Delay(1000);
        config.isStarted = true;
        co_return;
    }
    // Reached when something other than this method set isSync, such as a sign-in before the first
    // map load. That sync counts as this run's start.
    if (!config.isStarted) {
        config.isStarted = true;
        co_return;
    }
    if (saveState().saveTime() == _lastSaveDateTime)
        co_return;
    // With _saveIndex 3, counts 0, 3 and 6 start an upload: the first, fourth and seventh load
    // that finds a changed save. Loads with nothing new return above and are not counted. The
    // check at the top keeps the divisor from being zero.
    if (_saveCount % _saveIndex == 0)
        SaveSilent();
    ++_saveCount;
    config.isStarted = true;
}

Engine::Task<> UserCloudController::StartGame() {
    if (!cloud().isSignedIn() || !HasFlag(cloud().runtimeCloudMode, UserCloudMode::Read))
        co_return;
    if (!co_await Required(_host, "_host").CheckInternet())
        co_return;
    std::optional<Remote> remote = co_await ReadRemote(false);
    if (!remote)
        co_return;
    // No cloud copy yet. MinValue records that, so a copy that appears later with a real save time
    // counts as changed elsewhere.
    if (remote->content.empty()) {
        MarkSynced(Runtime::DateTime::MinValue());
        co_return;
    }
    // The forced load goes before any comparison of the two saves. It gets copies of the text and
    // the dump because Decide still needs them when it returns false.
    if (co_await ForceRemoteIfNeed(remote->content, remote->dump)) {
        cloud().isSync = true;
        co_return;
    }
    co_await Decide(std::move(*remote));
    cloud().isSync = true;
}

Engine::Task<> UserCloudController::Decide(Remote remote) {
    // Must be worked out before _syncedCloudSaveTime is overwritten below; afterwards
    // ChangedElsewhere would compare the remote time with itself and always be false.
    const bool untrusted =
        IsUntrusted(saveState().saveTime()) || IsUntrusted(remote.saveTime) || ChangedElsewhere(remote);
    _syncedCloudSaveTime = remote.saveTime;
    auto comparer = saveState().CreateComparer();
    const ComparisonResult order =
        comparer->Compare(Required(_userFilesConfig, "_userFilesConfig"), LocalDump(), remote.dump);
    // A newer device copy is uploaded without asking only when the times can be trusted. A newer
    // cloud copy is put to the player in either case, and any other result leaves both copies
    // alone.
    if (order == ComparisonResult::LocalNewer && !untrusted) {
        co_await ApplyLocalDump();
    } else if (order == ComparisonResult::RemoteNewer || (order == ComparisonResult::LocalNewer && untrusted)) {
        co_await AskPlayer(remote, false);
    }
}

Engine::Task<> UserCloudController::AskPlayer(const Remote& remote, bool reloadMap) {
    ResolveSaveWindow* window = _resolveSaveWindow.Get();
    if (!window)
        throw std::logic_error("UserCloudController: _resolveSaveWindow is not set; set it in the scene");
    const std::string content = remote.content;
    ResolveDialogArgs args{LocalDump(), remote.dump}; // named: a temporary inside co_await is not safe here
    const ResolveDialogResult choice = co_await window->ShowDialog(std::move(args));
    // A dialog closed with None matches neither branch, so both copies stay as they are.
    if (choice == ResolveDialogResult::Local) {
        // With reloadMap, SignInAsync already shows the loading title; it changes to the saving
        // one for the upload.
        std::unique_ptr<Core::IDisposable> saving = reloadMap ? SetFaderTitle(_saveLocTitle) : nullptr;
        co_await ApplyLocalDump();
        if (saving)
            saving->Dispose();
    } else if (choice == ResolveDialogResult::Remote) {
        co_await ApplyRemoteDump(content, reloadMap);
    }
}

Engine::Task<bool> UserCloudController::ForceRemoteIfNeed(std::string remoteSave, Users::DumpModel remoteDump) {
    UserCloudStatusConfig& status = Required(_userCloudStatus, "_userCloudStatus");
    Runtime::Result<std::optional<UserCloudStatus>, Users::UserFileStatus> remoteStatus =
        status.DecodeFromDump(remoteDump);
    if (!remoteStatus.Ok() || !remoteStatus.value())
        co_return false;
    // The flag counts only for the user it names, so one written for another id does not force a
    // load here.
    if (!remoteStatus.value()->forceLoadFromCloud || remoteStatus.value()->userId != cloud().userId())
        co_return false;
    co_await ShowMessage(_forceRemote);
    if (!co_await ApplyRemoteDump(std::move(remoteSave), false))
        co_return false;
    // The flag is cleared on the device, the save gets a fresh time and the result is uploaded.
    // Otherwise the flag would stay in the cloud dump and force the same load at the next start.
    status.data() = UserCloudStatus{};
    status.Save();
    saveState().SetSaveTimeNow();
    saveState().Save();
    co_await ApplyLocalDump();
    co_return true;
}

// Uploads without reading the cloud copy first, unlike Save. Its callers here have just read that
// copy and settled on the device's.
Engine::Task<> UserCloudController::ApplyLocalDump() {
    if (!HasFlag(cloud().runtimeCloudMode, UserCloudMode::Write)) {
        Runtime::Log::Info("UserCloudController: cloud mode without Write, the device copy is not uploaded");
        co_return;
    }
    std::shared_ptr<UploadTurn> turn = co_await TakeUploadTurn();
    const SavingStatus status = co_await Upload();
    // Released before the message below, so a queued upload does not wait for the dialog.
    turn.reset();
    if (status == SavingStatus::Succeeded) {
        cloud().isSync = true;
    } else {
        co_await ShowMessage(_saveError);
    }
}

Engine::Task<bool> UserCloudController::ApplyRemoteDump(std::string remoteSave, bool reloadMap) {
    // The dump is checked before anything on the device is touched, which is what lets a refusal
    // leave the state unchanged.
    if (Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = ReadApplicableDump(remoteSave); !dump.Ok()) {
        Runtime::Log::Error("UserCloudController: the cloud save is refused, the device save is kept: " +
                            dump.message());
        co_await ShowMessage(_loadError);
        co_return false;
    }
    // Files may have been written by now, so a partial apply is logged and the game state is still
    // reloaded below. The result is true in that case too.
    if (Runtime::Status<Users::UserFileStatus> applied =
            Required(_cloudSavesConfig, "_cloudSavesConfig").ApplyRemoteSave(remoteSave);
        !applied.Ok())
        Runtime::Log::Error("UserCloudController: the cloud save was applied in part: " + applied.message());
    saveState().Load();
    ICloudGameHost& host = Required(_host, "_host");
    host.ResetSave();
    host.InitSave();
    // Both times are taken after Load, so they are those of the applied save and the next map load
    // finds nothing new to upload.
    MarkSynced(saveState().saveTime());
    _lastSaveDateTime = saveState().saveTime();
    Required(_userFilesConfig, "_userFilesConfig").LoadFiles();
    if (reloadMap)
        host.ReloadMap();
    co_return true;
}

Engine::Task<> UserCloudController::SignInAsync() {
    if (!HasFlag(cloud().runtimeCloudMode, UserCloudMode::Read))
        co_return;
    FadeScope scope;
    if (IFader* fader = _fader ? _fader.get() : _sceneFader.Get())
        scope.fade = fader->Fade();
    scope.title = SetFaderTitle(_loadLocTitle);
    _syncedCloudSaveTime.reset(); // a new user: nothing of this cloud document is known yet
    std::optional<Remote> remote = co_await ReadRemote(false);
    if (!remote)
        co_return;
    if (remote->content.empty()) {
        co_await ApplyLocalDump();
        co_return;
    }
    // Noted before the dialog: whatever the player picks, this copy counts as seen when a later
    // Save compares.
    _syncedCloudSaveTime = remote->saveTime;
    co_await AskPlayer(*remote, true);
}

Engine::Task<> UserCloudController::Save(bool silent) {
    if (!cloud().isSignedIn() || !HasFlag(cloud().runtimeCloudMode, UserCloudMode::Write))
        co_return;
    if (!co_await Required(_host, "_host").CheckInternet())
        co_return;
    // The turn is taken before the cloud copy is read, so no other upload of this run can come
    // between the check and the upload.
    std::shared_ptr<UploadTurn> turn = co_await TakeUploadTurn();
    std::optional<Remote> remote = co_await ReadRemote(true);
    SavingStatus status = SavingStatus::Failed;
    // If the last synced time is 10:00 and the cloud now says 10:30, the upload stops even for a
    // device save of 11:00. Equal device and cloud times go ahead.
    if (remote && (ChangedElsewhere(*remote) || remote->saveTime > saveState().saveTime())) {
        Runtime::Log::Warning("UserCloudController: not uploaded, the cloud save is newer or changed elsewhere; "
                              "the next map load syncs it");
        // Clearing isSync sends the next StartCloudAsync through StartGame again, where the player
        // can be asked.
        cloud().isSync = false;
        co_return;
    }
    // When the cloud copy could not be read, the status stays Failed and nothing is overwritten.
    if (remote)
        status = co_await Upload();
    turn.reset();
    if (status != SavingStatus::Succeeded && !silent)
        co_await ShowMessage(_saveError);
}

void UserCloudController::SaveSilent() {
    Engine::Forget(Save(true));
}

// Each caller puts its own task into _uploads before it waits for the one it took out, so a third
// caller waits for the second, not the first. The caller must hold the returned turn until its
// upload has ended.
Engine::Task<std::shared_ptr<UserCloudController::UploadTurn>> UserCloudController::TakeUploadTurn() {
    auto turn = std::make_shared<UploadTurn>();
    Engine::Task<> previous = std::exchange(_uploads, turn->done.Task());
    co_await previous;
    co_return turn;
}

Engine::Task<SavingStatus> UserCloudController::Upload() {
    // Read before the wait: if the game saves again during the upload, the newer time differs from
    // _lastSaveDateTime and a later load still sees a change.
    const Runtime::DateTime uploaded = saveState().saveTime();
    CloudArgs args = Args();
    const SavingStatus status = co_await Required(_cloudSavesConfig, "_cloudSavesConfig").Save(std::move(args));
    if (status == SavingStatus::Succeeded) {
        _lastSaveDateTime = uploaded;
        _syncedCloudSaveTime = uploaded;
    } else {
        Runtime::Log::Warning("UserCloudController: the upload failed");
    }
    co_return status;
}

// An empty content is a success and means there is no cloud copy, so callers test for it apart
// from nullopt.
Engine::Task<std::optional<UserCloudController::Remote>> UserCloudController::ReadRemote(bool silent) {
    CloudArgs args = Args();
    const LoadResponse response = co_await Required(_cloudSavesConfig, "_cloudSavesConfig").Load(std::move(args));
    std::string error;
    Remote remote{response.text(), {}, Runtime::DateTime::MinValue()};
    if (response.status != LoadingStatus::Succeeded) {
        error = "the cloud save could not be loaded";
    } else if (!remote.content.empty()) {
        Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = ReadApplicableDump(remote.content);
        Runtime::Result<std::optional<Runtime::DateTime>, Users::UserFileStatus> time =
            saveState().SaveTimeIn(dump.partial());
        if (!dump.Ok() || !time.Ok()) {
            error = "the cloud save does not read, the device save is kept: " +
                    (dump.Ok() ? time.message() : dump.message());
        } else {
            remote.dump = std::move(dump).value();
            remote.saveTime = time.value().value_or(Runtime::DateTime::MinValue());
        }
    }
    if (error.empty())
        co_return remote;
    Runtime::Log::Warning("UserCloudController: " + error);
    if (!silent)
        co_await ShowMessage(_loadError);
    co_return std::nullopt;
}

// With the default tolerance and a clock at 12:00, a save time of 12:05 still passes and 12:06
// does not.
bool UserCloudController::IsUntrusted(Runtime::DateTime saveTime) const {
    return saveTime > Runtime::DateTime::Now() + _clockSkewTolerance;
}

// False until a first sync gives something to compare with. After that any difference counts, an
// earlier time included.
bool UserCloudController::ChangedElsewhere(const Remote& remote) const {
    return _syncedCloudSaveTime && remote.saveTime != *_syncedCloudSaveTime;
}

void UserCloudController::MarkSynced(Runtime::DateTime cloudSaveTime) {
    _syncedCloudSaveTime = cloudSaveTime;
    cloud().isSync = true;
}

// With neither window set it returns at once and the sync goes on without a message.
Engine::Task<> UserCloudController::ShowMessage(const DialogMessage& message) {
    auto given = _messageTextWindow; // kept for the wait
    if (IMessageDialog* window = given ? given.get() : _sceneMessageTextWindow.Get())
        co_await window->ShowDialog(message);
}

CloudArgs UserCloudController::Args() const {
    CloudArgs args(cloud().userId());
    args.token = cloud().token();
    return args;
}

// An incomplete dump is logged and its partial result is still used for the comparison and the
// preview.
Users::DumpModel UserCloudController::LocalDump() const {
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = Required(_filesConfig, "_filesConfig").CreateDump();
    if (!dump.Ok())
        Runtime::Log::Warning("UserCloudController: the device dump is incomplete: " + dump.message());
    return std::move(dump).partial();
}

std::unique_ptr<Core::IDisposable> UserCloudController::SetFaderTitle(const std::string& title) {
    if (Engine::UI::LocalizedText* label = _faderTitle.Get()) {
        label->SetTerm(title);
        label->sceneObject().SetActive(true);
    }
    // The handle is returned even without a label. It refers to this controller, so it must be
    // disposed of while the controller lives.
    return std::make_unique<Core::DisposableCallback>([this] { HideFaderTitle(); });
}

// Calling it twice gives the same result, as happens when AskPlayer's saving title and
// SignInAsync's loading title are both disposed of.
void UserCloudController::HideFaderTitle() {
    Engine::UI::LocalizedText* label = _faderTitle.Get();
    if (!label)
        return;
    label->SetTerm(std::string());
    label->Localize();
    label->sceneObject().SetActive(false);
}

} // namespace Halvo::Cloud
