/*
 * Runs content downloads together with the questions, messages and analytics around them.
 * AskAndDownload loops over the question and LoadBundlesAsync, which makes the attempts, shows a
 * message on failure and either retries or returns to the loop. The download service pushes
 * progress through a subscription that lasts until the controller is destroyed or given another
 * configuration. The coroutines keep a reference to the controller and test it after waits, since
 * the scene may be gone by then. StartWithBuildInBundles is a separate path that installs the
 * scenes manager PrepareRunScene consults.
 */
#include "data/startup/DownloadController.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/bundles/AssetBundleLoader.h"
#include "services/bundles/AssetBundleRuntimePathResolver.h"
#include "services/bundles/AssetBundleUtils.h"
#include "services/bundles/AssetBundlesBroker.h"

#include "core/app/BuildInfoAsset.h"
#include "core/asyncs/TaskExtension.h"
#include "core/connectivity/CheckInternetConfig.h"
#include "core/scenes/AssetsBundlesScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace Data {

namespace {

using Halvo::Download::LoadingAssetsResponse;
using Halvo::Download::LoadingAssetsStatus;

constexpr std::int64_t BytesPerMiB = 1'048'576;
constexpr int RetryDelayMilliseconds = 2000;

std::string Name(std::string_view name) {
    return std::string(name);
}

// Drops the fader lock it holds when it goes.
class FaderScope {
public:
    // Takes ownership of the lock; null is allowed and means there was no fader to lock.
    explicit FaderScope(std::unique_ptr<Halvo::Core::IDisposable> lock)
        : _lock(std::move(lock)) {}
    ~FaderScope() {
        if (_lock)
            _lock->Dispose();
    }
    FaderScope(const FaderScope&) = delete;
    FaderScope& operator=(const FaderScope&) = delete;

private:
    std::unique_ptr<Halvo::Core::IDisposable> _lock;
};

// The shipped connectivity check, held weakly: the resources own the asset.
class SharedInternetCheck final : public Halvo::Core::IInternetCheck {
public:
    explicit SharedInternetCheck(Halvo::Core::CheckInternetConfig* check)
        : _check(check) {}
    // With the asset missing or gone the answer is an already finished false, so callers see it as
    // being offline.
    Engine::Task<bool> CheckInternet() override {
        return _check ? _check->CheckInternet() : Engine::Task<bool>::FromResult(false);
    }
    std::string ToLogText() const override { return _check ? _check->ToLogText() : "no internet check"; }

private:
    Engine::ObjectRef<Halvo::Core::CheckInternetConfig> _check;
};

// The reference and the path are taken by value, so the coroutine holds its own copies during the
// wait and does not depend on the caller's string.
Engine::Task<bool> PrepareRunSceneTask(Engine::ObjectRef<DownloadController> self, std::string scenePath) {
    if (Utils::SceneManagerProxy::defaultInstance().IsSceneAvailable(scenePath))
        co_return true;
    auto asked = self->ShowDownloadDialog();
    co_return (co_await asked) == DownloadController::DialogResult::Ok;
}

} // namespace

// Covers a configuration named in the scene; one given in code is wired by SetDownloadConfig.
void DownloadController::Awake() {
    WireDownloadConfig();
}

void DownloadController::SetDownloadConfig(Halvo::Download::DownloadConfig* config) {
    _downloadConfig = config;
    WireDownloadConfig();
}

// The download service asks the build, the connectivity check and the bundle loader of its owner; the scene only
// names the asset.
void DownloadController::WireDownloadConfig() {
    // Dropped before anything else, so a replaced configuration stops reporting here, and a null
    // one leaves no subscription behind.
    _progress.Reset();
    if (!_downloadConfig)
        return;
    if (const auto* build =
            Engine::Resources::Load<Halvo::Core::App::BuildInfoAsset>(Halvo::Core::App::BuildInfoAsset::resourcePath))
        _downloadConfig->SetBuildInfo(*build);
    _downloadConfig->SetInternetCheck(std::make_shared<SharedInternetCheck>(
        Engine::Resources::Load<Halvo::Core::CheckInternetConfig>(Halvo::Core::CheckInternetConfig::resourcePath)));
    _downloadConfig->SetBundleLoader(std::make_shared<Halvo::Download::AssetBundleRuntime::AssetBundleLoader>());
    // The delegate is bound to this object, so the subscription must not outlive it; OnDestroy
    // resets it.
    _progress = _downloadConfig->progress.SubscribeScoped(
        Runtime::Delegate<void(const Halvo::Download::ProgressArgs&)>::Bind(this, &DownloadController::OnProgress));
}

void DownloadController::SetDialogs(std::shared_ptr<Halvo::Cloud::IFader> fader,
                                    std::shared_ptr<Halvo::Support::IMessageDialog> message,
                                    std::shared_ptr<IDialogText> dialogText) {
    _givenFader = std::move(fader);
    _givenMessage = std::move(message);
    _givenDialogText = std::move(dialogText);
}

void DownloadController::SetMessages(Halvo::Support::DialogMessage downloadContent,
                                     Halvo::Support::DialogMessage noInternet, Halvo::Support::DialogMessage updateApp,
                                     Halvo::Support::DialogMessage downloadError) {
    _downloadContent = std::move(downloadContent);
    _noInternet = std::move(noInternet);
    _updateApp = std::move(updateApp);
    _downloadError = std::move(downloadError);
}

void DownloadController::OnDestroy() {
    // Progress is cut off first, so nothing the clean-up does can reach OnProgress. The fader
    // locks go last, so a destroyed controller does not keep the fader held.
    _progress.Reset();
    if (_downloadConfig)
        _downloadConfig->Cleanup();
    CloseFader();
}

void DownloadController::OnApplicationQuit() {
    // ReportQuit listens only while LoadBundlesAsync runs, so quitting at another time sends no
    // download events from here.
    quit.Raise();
}

bool DownloadController::IsLoadedAssetBundles() {
    return _downloadConfig && _downloadConfig->IsLoadedAssetbundles();
}

Halvo::Core::Asyncs::Promise<bool> DownloadController::PrepareRunScene(const std::string& scenePath) {
    return Halvo::Core::Asyncs::TaskExtension::ToPromise(PrepareRunSceneTask(this, scenePath));
}

std::unique_ptr<Halvo::Core::IDisposable> DownloadController::LockFader() {
    // A fader given in code wins over the scene's. With neither the result is null, which
    // FaderScope and the lock list both accept.
    Halvo::Cloud::IFader* fader = _givenFader ? _givenFader.get() : _fader.Get();
    return fader ? fader->Fade() : nullptr;
}

void DownloadController::OnProgress(const Halvo::Download::ProgressArgs& args) {
    // Shown again on each progress call, because LoadBundlesAsync hides it after every attempt;
    // this brings the bar back for a retry.
    if (_visibleAnimator)
        _visibleAnimator->SetVisible(true);
    if (_sliderView)
        _sliderView->ReportProgress(args);
}

std::int32_t DownloadController::DownloadTime() const {
    // Counts from the start of LoadBundlesAsync, so retries, pauses and the time messages stay
    // open are included.
    const double seconds = (Runtime::DateTime::Now() - _startDownload).TotalSeconds();
    // In the default rounding mode halves go to the even number: 2.5 s gives 2 and 3.5 s gives 4.
    return static_cast<std::int32_t>(std::nearbyint(seconds));
}

void DownloadController::ReportQuit() {
    auto& analytics = Halvo::Analytics::HalvoAnalytics::facade();
    analytics.Report(Name(TarvexAnalytics::DownloadAssetsBreakEvent))
        ->AddParam(TarvexAnalytics::DownloadTime, DownloadTime());
    // Sends the same status event as a finished attempt, with a fixed status text and an empty
    // code, as there is no response to quote.
    analytics.Report(Name(TarvexAnalytics::DownloadResponseStatusEvent))
        ->AddParam(TarvexAnalytics::DownloadResponseStatus, "exit application")
        .AddParam(TarvexAnalytics::DownloadResponseCode, "");
}

Engine::Task<> DownloadController::ShowMessage(Halvo::Support::DialogMessage message) {
    Engine::ObjectRef<DownloadController> self(this);
    // Held by the coroutine's frame, so the fader stays locked until the message closes or the
    // method returns early.
    FaderScope fade(LockFader());
    auto given = _givenMessage; // kept for the wait, whatever happens to the controller
    Halvo::Support::IMessageDialog* window = given ? given.get() : _message.Get();
    // Without a window the method returns at once and the caller goes on as if the message had
    // been closed.
    if (!window) {
        Runtime::Log::Error("DownloadController: no message window to show '" + message.text + "'");
        co_return;
    }
    auto shown = window->ShowDialog(message);
    co_await shown;
}

Engine::Task<LoadingAssetsResponse> DownloadController::LoadBundlesAsync(bool returnOnError) {
    Engine::ObjectRef<DownloadController> self(this);
    if (!_downloadConfig)
        throw std::logic_error("DownloadController::LoadBundlesAsync: set the download configuration first");
    if (_sliderView) {
        _sliderView->Clear();
        _sliderView->SetTextVisible(true);
    }
    // Listeners hear true once per call, before the first attempt, and false after each attempt
    // that ends while the controller exists.
    _activator.Raise(true);
    Halvo::Analytics::HalvoAnalytics::facade().Report(Name(TarvexAnalytics::DownloadAssetsStartEvent));
    // Set once, outside the loop, so DownloadTime measures the whole call and not the last
    // attempt.
    _startDownload = Runtime::DateTime::Now();
    // Kept in a local, so every way out of the coroutine ends the subscription.
    auto quitReport = quit.SubscribeScoped(Runtime::Delegate<void()>::Bind(this, &DownloadController::ReportQuit));

    LoadingAssetsResponse response(LoadingAssetsStatus::None);
    while (true) {
        auto attempt = _downloadConfig->DownloadAssetBundles();
        response = co_await attempt;
        // The controller may have been destroyed during the download; the response is a local and
        // can still be returned, but members can't be used.
        if (!self)
            co_return response;
        _activator.Raise(false);
        if (_visibleAnimator)
            _visibleAnimator->SetVisible(false);
        Halvo::Analytics::HalvoAnalytics::facade()
            .Report(Name(TarvexAnalytics::DownloadResponseStatusEvent))
            ->AddParam(TarvexAnalytics::DownloadResponseStatus, response.responseStatusString)
            .AddParam(TarvexAnalytics::DownloadResponseCode, response.responseCodeString);

        const LoadingAssetsStatus status = response.status();
        if (status == LoadingAssetsStatus::Ok)
            break;
        if (status == LoadingAssetsStatus::UpdateApp) {
            auto shown = ShowMessage(_updateApp);
            co_await shown;
            if (!self)
                co_return response;
            if (_appUrls)
                Engine::Application::OpenURL(_appUrls->androidUrl());
            // The server refuses this app version: asking again can only be refused again.
            break;
        }
        // Covers every status other than Ok and UpdateApp; anything but NoInternet gets the
        // general download error.
        auto shown = ShowMessage(status == LoadingAssetsStatus::NoInternet ? _noInternet : _downloadError);
        co_await shown;
        // With returnOnError the message is still shown, but the decision to try again is left to
        // the caller. Breaking out, not returning, lets a living controller clear its slider
        // below.
        if (!self || returnOnError)
            break;
        auto pause = Engine::Task<>::Delay(RetryDelayMilliseconds);
        co_await pause;
        if (!self)
            co_return response;
    }

    // From here on quitting no longer counts as breaking off a download.
    quitReport.Reset();
    Runtime::Log::Info(response.responseStatusString);
    if (self) {
        // The loop also ends on a refused version or a returned failure, so the done event needs
        // its own test.
        if (response.status() == LoadingAssetsStatus::Ok)
            Halvo::Analytics::HalvoAnalytics::facade()
                .Report(Name(TarvexAnalytics::DownloadAssetsDoneEvent))
                ->AddParam(TarvexAnalytics::DownloadTime, DownloadTime());
        if (_sliderView) {
            _sliderView->SetTextVisible(false);
            _sliderView->Clear();
        }
    }
    co_return response;
}

// Needs a configuration, which AskAndDownload checks before calling. The size is worked out anew
// for each question, so it is current after a failed attempt.
Engine::Task<DownloadController::DialogResult> DownloadController::AskDownload() {
    auto bytes = _downloadConfig->CalcDownloadBundlesSize();
    // Whole division rounds down: 5,767,168 bytes (5.5 MiB) are shown as "5", and anything under 1
    // MiB as "0".
    const std::int64_t size = (co_await bytes) / BytesPerMiB;
    auto given = _givenDialogText; // kept for the wait, whatever happens to the controller
    IDialogText* dialog = given ? given.get() : _dialogText.Get();
    if (!dialog) {
        Runtime::Log::Error("DownloadController: no question dialog to ask for the download; taken as Cancel");
        co_return DialogResult::Cancel;
    }
    auto answer = dialog->ShowDialog(_downloadContent, {std::to_string(size)});
    co_return co_await answer;
}

// For Download one fader lock covers the whole loop. For UpdateContent it is dropped during each
// download: a failed attempt followed by Cancel goes lock, question, unlock, download, lock,
// question, unlock.
Engine::Task<DownloadController::DialogResult> DownloadController::AskAndDownload(Question question) {
    Engine::ObjectRef<DownloadController> self(this);
    if (!_downloadConfig)
        throw std::logic_error("DownloadController: set the download configuration before asking for a download");
    _faderLocks.push_back(LockFader());
    DialogResult result = DialogResult::None;
    bool downloaded = false;
    while (!downloaded) {
        auto asked = AskDownload();
        result = co_await asked;
        if (!self)
            co_return result;
        if (result != DialogResult::Ok)
            break;
        // The update shows its progress on the loading screen, so the fader has to be out of the
        // way before the download starts.
        if (question == Question::UpdateContent)
            CloseFader();
        // Passing true brings a failure back here after its message, so the player is asked again
        // instead of the download repeating by itself.
        auto download = LoadBundlesAsync(true);
        const LoadingAssetsResponse response = co_await download;
        if (!self)
            co_return result;
        downloaded = response.status() == LoadingAssetsStatus::Ok;
        // Takes the lock back for the next question; after a success the loop ends and no lock is
        // needed.
        if (!downloaded && question == Question::UpdateContent)
            _faderLocks.push_back(LockFader());
    }
    // Reached after a completed download and after a refusal alike, so neither leaves a lock
    // behind.
    CloseFader();
    // Only a completed download has loaded the content: a declined question leaves the content marked missing.
    if (question == Question::Download && downloaded && _assetBundleFinishLoadAction)
        _assetBundleFinishLoadAction();
    co_return result;
}

Engine::Task<DownloadController::DialogResult> DownloadController::ShowDownloadDialog() {
    return AskAndDownload(Question::Download);
}

Engine::Task<DownloadController::DialogResult> DownloadController::ShowUpdateContentDialog() {
    return AskAndDownload(Question::UpdateContent);
}

Engine::Task<DownloadController::DialogResult> DownloadController::ReloadAssetBundles() {
    Engine::ObjectRef<DownloadController> self(this);
    if (!_downloadConfig)
        throw std::logic_error("DownloadController::ReloadAssetBundles: set the download configuration first");
    // Comes before the question, so the deletion stands even when the answer is Cancel.
    _downloadConfig->DeletOldDownloadContent();
    if (_sliderView)
        _sliderView->HideHintShowText(true);
    auto asked = ShowUpdateContentDialog();
    const DialogResult result = co_await asked;
    // The hint is switched back whatever the answer was, provided the controller and its view
    // still exist after the wait.
    if (self && _sliderView)
        _sliderView->HideHintShowText(false);
    co_return result;
}

Engine::Task<> DownloadController::StartWithBuildInBundles() {
    using namespace Halvo::Download::AssetBundleRuntime;
    if (!_downloadConfig)
        throw std::logic_error("DownloadController::StartWithBuildInBundles: set the download configuration first");
    // Held locally, so the steps after the waits do not read the controller's own member.
    Engine::ObjectRef<Halvo::Download::DownloadConfig> config = _downloadConfig;
    config->ValidateDownloadContent();
    auto buildIn = config->LoadBuildInAssetBundles();
    const Halvo::Download::DownloadManifest manifest = co_await buildIn;
    auto order = config->LoadOrder();
    co_await order;
    // Built only after the manifest and the load order are in, as the manifest is one of its
    // inputs.
    auto resolver = std::make_shared<AssetBundleRuntimePathResolver>(
        manifest, *config, config->bundlesBuildInPath(), Halvo::Download::DownloadConfig::bundlesDownloadPath());
    auto broker = std::make_shared<AssetBundlesBroker>(manifest, resolver);
    // Replaces the default manager, so later scene checks in PrepareRunScene go to the
    // bundle-backed one. The broker and AssetBundleUtils are given the same resolver and so work
    // from the same bundle paths.
    Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::AssetsBundlesScenesManager>(broker));
    AssetBundles::AssetBundleUtils::SetPathResolver(resolver);
}

} // namespace Data
